#pragma once
// TForm_Message: the program's own message window for every notice and yes/no question. It is
// borderless and slightly transparent, sizes itself to its text and is dragged by its bottom
// panel. Callers use MessageWindow, or ShowNotice and AskYesNo from Services.h. GUI thread only.
#include <QDialog>

class QLabel;
class QMenu;
class TGlassButton;
class TShader;

class TForm_Message : public QDialog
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
    TShader* PanBottom;
    TGlassButton* btn_ok;
    TGlassButton* btn_yes;
    TGlassButton* btn_no;
    QMenu* PopupMenu;

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void Prepare(const QString& text, int buttons, const QString& caption);
    void btn_Click(TGlassButton* sender);
    void FormMouseMove(QObject* sender);
    void Pan_MouseDown(Qt::MouseButton button);
};
