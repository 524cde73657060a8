#pragma once
// TScrollingText: a text that scrolls upwards endlessly, like credits. Every tick of its timer
// draws the lines in view into an off-screen picture, which the control shows while it is active.
// A line beginning with "#" is bold, without the "#"; a line beginning with "http://" or
// "https://" is a link: blue, red and underlined under the pointer, opened by a click. The first
// line is never a link. Lines are drawn in the canvas font, whatever the control's font is. A
// screen reader reads the whole text as the control's description, as the moving picture says
// nothing to it.
//
// GUI thread only.
#include <functional>
#include <optional>

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TScrollingText : public QWidget
{
    Q_OBJECT

public:
    explicit TScrollingText(QWidget* parent = nullptr);

    // Scrolling on or off. Switched on for the first time, the text starts just below the
    // visible area; switched on again, it goes on from where it stopped.
    bool Active() const { return m_active; }
    void SetActive(bool active);
    const QStringList& Lines() const { return m_lines; }
    void SetLines(const QStringList& lines);
    // Background of the text area.
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; }
    // Colour of the lines that are neither bold nor links.
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    // Milliseconds between two ticks; 0 or less gives 30.
    int Interval() const { return m_timer.interval(); }
    void SetInterval(int milliseconds);

    // Painting: set to the routine that shows the picture while the control is active.
    std::function<void(TScrollingText* sender)> OnPaint;
    // The pointer enters or leaves the control while it is enabled.
    std::function<void(TScrollingText* sender)> OnMouseEnter;
    std::function<void(TScrollingText* sender)> OnMouseLeave;

    // Pixels from one line to the next: the height of "X" in the canvas font.
    int LineHeight() const { return m_lineHeight; }
    // The widest line as it is drawn: trimmed, bold lines bold and without their "#".
    int WidestLineWidth() const;
    // One step of the scroll; the timer runs it while the control is active.
    void Tick();
    // Opens the address in the user's browser; true when the desktop took it. An empty text or
    // one that is no valid address opens nothing.
    virtual bool OpenLink(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Pixels the text moves per tick.
    static constexpr int Step = 1;

    // A line as it is drawn: trimmed, without its "#" when bold.
    struct TDrawnLine
    {
        QString Text;
        bool Bold = false;
    };
    TDrawnLine DrawnLine(int index) const;
    bool IsLinkLine(int index) const;
    void Prepare();
    void DrawLines(int firstLine, int lastLine);
    void PointAt(QPoint at);
    void ShowPicture();

    bool m_active = false;
    QStringList m_lines;
    QColor m_color{154, 123, 31};
    QColor m_textColor{0, 0, 128};
    QTimer m_timer;
    QPixmap m_picture;
    int m_lineHeight;
    int m_visibleLines = 0;
    // Where line 0 stands on the picture; none before the first preparation.
    std::optional<int> m_offset;
    // The line under the pointer; -1 for none.
    int m_hoverLine = -1;
    // Where the pointer stands on the control while it is over it: the text moves beneath a
    // pointer at rest, and the line under it changes.
    std::optional<QPoint> m_pointer;
};
