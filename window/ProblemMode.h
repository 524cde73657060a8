#pragma once
// TProblemMode: setting up a chess problem and playing it out. While the player builds the
// position, the problem panel takes the display column's place, the board takes any move of any
// piece, and no hint balloon, menu or new-game question gets in the way; "fertig" starts the game
// from that position with the side chosen, "Abbruch" returns to the start position. It uses the
// problem panel, the board, the who-plays group and the menu and update images.
//
// GUI thread only.
#include <functional>

#include <QObject>
#include <QString>

class TChessBrd;
class TZorvChessForm;

class TProblemMode : public QObject
{
    Q_OBJECT

public:
    explicit TProblemMode(TZorvChessForm& form);

    // The player's instructions: the panel's text and the board's hint while setting up.
    static QString InstructionText();

    void SA_BeginClick();
    void SA_CancelClick();
    void SA_FertigClick();
    // Puts the window back into its normal state; outside set-up it changes nothing.
    void LeaveProblemSetup();

private:
    TZorvChessForm& m_form;
    // The board's click handler, parked while a problem is set up: a click offers no new game.
    std::function<void(TChessBrd*)> m_brettClick;
};
