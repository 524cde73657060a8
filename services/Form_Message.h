#pragma once
// TForm_Message: the program's own message window for every notice and yes/no question. It is
// borderless and slightly transparent, sizes itself to its text and is dragged by its bottom
// panel. Callers use MessageWindow, or ShowNotice and AskYesNo from Services.h. GUI thread only.
#include "services/PanelDialog.h"

class QLabel;
class TGlassButton;

class TForm_Message : public TPanelDialog
{
    Q_OBJECT

public:
    // Bits of the button mask.
    static constexpr int ButtonYes = 1;   // "&Ja"
    static constexpr int ButtonNo = 2;    // "&Nein"
    static constexpr int ButtonClose = 4; // "&Schließen"

    // Shows a new window modally with the text and the buttons of the mask, under the caption
    // when it is not blank; answers true only for "&Ja" or "&Schließen". Esc, Enter and closing
    // the window answer false.
    static bool MessageWindow(const QString& text, int buttons, const QString& caption);

    TForm_Message();

    bool Answer = false;

    QLabel* StaticText1;
    TGlassButton* btn_ok;
    TGlassButton* btn_yes;
    TGlassButton* btn_no;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Prepare(const QString& text, int buttons, const QString& caption);
    void btn_Click(TGlassButton* sender);
};
