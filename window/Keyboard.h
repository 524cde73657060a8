#pragma once
// TKeyboard: the game window's keys. It sees each key pressed in the game window or one of its
// controls before that control does (the program's other windows keep their keys): function keys
// for the menu, closing and the information window, shortcuts, and moves typed as their two
// squares ("e2e4"). A key it acts on reaches no control, and neither does any Ctrl combination;
// Alt combinations other than Alt+F4 are left to the buttons' underlined letters.
//
// GUI thread only.
#include <functional>

#include <QObject>
#include <QString>

class QKeyEvent;
class TZorvChessForm;

class TKeyboard : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboard(TZorvChessForm& form);
    ~TKeyboard() override;

    // Runs the window's command for the key; true when the key is used up.
    bool FormKeyDown(const QKeyEvent& key);
    // Carries out the move typed so far and starts a new one.
    void PlayTypedMove();
    // Shows the program's information text in the information window.
    void ShowProgramInformation();
    // What the program is, what it offers, tips, the terms of use and the maker's addresses.
    static QString ProgramInformationText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using TCommand = std::function<void()>;
    // What the key does in the window now; none when it is left to the focused control.
    TCommand CommandFor(const QKeyEvent& key);
    TCommand PlainKeyCommand(const QKeyEvent& key);
    TCommand CtrlAltCommand(int key);
    void TypeCharacter(QChar character);

    TZorvChessForm& m_form;
};
