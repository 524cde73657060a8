#pragma once
// TForm_Ueber: the information window. A longer text scrolls upwards in it endlessly, with links
// that open in the browser. Its button, Esc and its context menu close it, and it fades out.
// While it is open the hints have its light colour. GUI thread only.
#include "services/PanelDialog.h"

class TGlassButton;
class TScrollingText;

// Shows the text, broken into lines at CR LF or LF, in a new information window over the owner,
// modally, and destroys the window afterwards. A blank text shows nothing. Without a visible
// owner the window is centred on the screen.
void ShowInfoWindow(const QString& text, QWidget* owner = nullptr);

class TForm_Ueber : public TPanelDialog
{
    Q_OBJECT

public:
    explicit TForm_Ueber(QWidget* owner = nullptr);
    ~TForm_Ueber() override;

    TScrollingText* ScrollingText;
    TGlassButton* btn_ende;

    // Sets the lines and makes the window as wide as the widest of them, within the screen.
    void SetText(const QStringList& lines);

protected:
    bool event(QEvent* event) override;

private:
    QColor m_hintColorBefore;
};
