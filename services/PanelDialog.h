#pragma once
// TPanelDialog: the frame of the program's own secondary windows. No system frame: a 2-pixel
// border in the window colour around the content, and a gradient panel at the bottom that
// carries the glass buttons and moves the window while it is pressed. The content's context menu
// has one item that closes the window as Esc does; a glass button shines lime under the pointer
// and white again over the window or the panel; the window fades out as it closes.
//
// GUI thread only.
#include "widgets/WindowDrag.h"

#include <vector>

#include <QColor>
#include <QDialog>

class QMenu;
class TGlassButton;
class TShader;

class TPanelDialog : public QDialog
{
    Q_OBJECT

public:
    TShader* PanBottom;
    QMenu* PopupMenu;

public slots:
    void done(int result) override;

protected:
    static constexpr int ButtonTop = 7;

    // The window colour fills the border and starts the panel's gradient. A window with an owner
    // stays above it.
    explicit TPanelDialog(const QColor& windowColor, QWidget* owner = nullptr);

    // The control that fills the window above the panel; it offers the context menu.
    void SetContent(QWidget* content);
    // A glass button on the panel, width × 25 pixels at x on the panel's button row.
    TGlassButton* AddButton(const QString& caption, int left, int width);

    // Places the content and the panel; a hidden window learns its new size only when shown.
    void LayOut();

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormMouseMove(QObject* sender);
    bool PanBottomMouse(QEvent* event);

    QWidget* m_content = nullptr;
    std::vector<TGlassButton*> m_buttons;
    TWindowDrag m_drag;
};
