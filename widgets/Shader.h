#pragma once
// TShader: a panel filled with a colour gradient of 128 bands, optionally split into two mirrored
// halves, with its caption on one line on top. Setters repaint only when the value changes.
#include <QColor>
#include <QFrame>
#include <QString>

class TShader : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Bands = 128;

    explicit TShader(QWidget* parent = nullptr);

    QColor FromColor() const { return m_fromColor; }
    void SetFromColor(const QColor& color);
    QColor ToColor() const { return m_toColor; }
    void SetToColor(const QColor& color);
    // An invalid colour (the default) means no mirror: one gradient over the whole panel.
    QColor FromColorMirror() const { return m_fromColorMirror; }
    void SetFromColorMirror(const QColor& color);
    QColor ToColorMirror() const { return m_toColorMirror; }
    void SetToColorMirror(const QColor& color);
    // Kept for the panel's settings only; the drawing always uses Bands.
    quint16 Steps() const { return m_steps; }
    void SetSteps(quint16 steps);
    // True: the gradient runs left to right; false: top to bottom.
    bool Direction() const { return m_direction; }
    void SetDirection(bool leftToRight);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Horizontal placement of the caption: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);
    QString Version() const { return QStringLiteral("1.4.0.0"); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T> void Change(T& field, const T& value);
    void PaintGradient(QPainter& painter, const QRect& area, const QColor& from,
                       const QColor& to) const;

    QColor m_fromColor{0, 0, 255};
    QColor m_toColor{0, 0, 0};
    QColor m_fromColorMirror;
    QColor m_toColorMirror;
    quint16 m_steps = 20;
    bool m_direction = false;
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
};
