/*
 * Lets the player set up a chess problem on the board and then play it. Beginning disables the
 * menu and download images, makes the computer play neither side, parks the board's OnClick in
 * m_brettClick, puts the game in set-up mode, clears counters, list and clocks, and shows WP_SA
 * with the instructions where Display was. Finishing asks the game to accept the position for the
 * chosen side and reports its status; cancelling starts a new game and applies the who-plays
 * choice again. Both end through LeaveProblemSetup, which puts OnClick, the hint handler, Display
 * and the images back; once WP_SA is hidden it returns at once, so a second call changes nothing.
 */
#include "window/ProblemMode.h"

#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"
#include "window/ZorvChessForm.h"

#include <utility>

#include <QLabel>
#include <QPushButton>

namespace
{
// The who-plays entry "Computer spielt nicht" and the problem's entry "weiß ist am Zug".
constexpr int NobodyComputer = 2;
constexpr int WhiteToMoveEntry = 0;
} // namespace

TProblemMode::TProblemMode(TZorvChessForm& form)
    : m_form(form)
{
    connect(form.bt_Schachaufgabe, &QPushButton::clicked, this, &TProblemMode::SA_BeginClick);
    connect(form.btn_SACancel, &TGlassButton::clicked, this, &TProblemMode::SA_CancelClick);
    connect(form.btn_SAFertig, &TGlassButton::clicked, this, &TProblemMode::SA_FertigClick);
}

QString TProblemMode::InstructionText()
{
    return QStringLiteral("Schachaufgabe erstellen:\r\nVerschiebe die Schachfiguren auf dem\r\n"
                          "Schachfeld an die Positionen gemäß\r\nder Schachaufgabe. Durch Klicken "
                          "der\r\nrechten Maustaste auf eine Figur des\r\nSchachfeldes oder durch "
                          "Schieben einer Figur\r\nauf eine andere kannst du die\r\nbetreffende "
                          "Figur löschen.\r\nSind alle Figuren platziert und die\r\nFarbe, welche "
                          "am Zug ist, gewählt,\r\nklicke auf fertig!\r\nKlicke auf Abbruch,\r\num "
                          "den Vorgang abzubrechen!");
}

void TProblemMode::SA_BeginClick()
{
    TZorvChessForm& form = m_form;
    TChessBrd& board = *form.Brett;
    form.HideMenuAndBalloons();
    // Hints no longer open balloons during the set-up; LeaveProblemSetup sets the balloon handler
    // back.
    SetHintHandler({});
    form.btnMenue->setEnabled(false);
    form.btnDownload->setEnabled(false);
    // Set-up moves are no game: nothing may take them back.
    form.RegularGame = false;
    form.ApplyWhoPlays(NobodyComputer);
    // The click handler is parked only when the board has one, and the board is left without one
    // during the set-up.
    if (board.OnClick)
        m_brettClick = std::exchange(board.OnClick, nullptr);
    board.Game().BeginSetup();
    // The abandoned game's captures, moves and times go with it.
    form.ResetCaptureCounters();
    form.UpdateListBox();
    form.ResetClockLabels();

    // The set-up panel takes exactly the display's place.
    form.WP_SA->setGeometry(form.Display->geometry());
    form.Display->hide();
    form.WP_SA->show();
    form.WP_SA->raise();
    const QString text = InstructionText();
    // The label shows plain line breaks, while the board's hint keeps the text as written.
    form.LB_SA->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    SetHint(&board, text);
}

void TProblemMode::SA_CancelClick()
{
    TZorvChessForm& form = m_form;
    TChessGame& game = form.Brett->Game();
    // The set-up panel closes before the new game replaces the set-up position.
    LeaveProblemSetup();
    game.SetupMode = false;
    game.NewGame();
    game.GameRunning = false;
    // No history is left to take back, and the set-up's removals are no captures of a game.
    form.RegularGame = true;
    form.UpdateListBox();
    form.ResetCaptureCounters();
    // The who-plays entry selected in rgComputer applies again, undoing the nobody setting of the
    // set-up.
    form.ApplyWhoPlays(form.rgComputer->ItemIndex());
}

void TProblemMode::SA_FertigClick()
{
    TZorvChessForm& form = m_form;
    TChessGame& game = form.Brett->Game();
    // A game that counts no move always starts with white to move, whatever was chosen.
    if (game.MoveCount() == 0)
        form.SA_AmZug->SetItemIndex(WhiteToMoveEntry);
    const bool white = form.SA_AmZug->ItemIndex() == WhiteToMoveEntry;
    // With white chosen, the notice names the black king as in check while white is to move; the
    // set-up stays open so the player can correct it.
    if (!game.FinishSetup(white))
    {
        ShowNotice(QStringLiteral("Diese Stellung ist nicht spielbar:\r\nDer %1 König steht im "
                                  "Schach,\r\naber %2 ist am Zug.\r\nKorrigiere die Aufstellung "
                                  "oder wähle,\r\nwelche Farbe am Zug ist!")
                       .arg(white ? QStringLiteral("schwarze") : QStringLiteral("weiße"),
                            white ? QStringLiteral("weiß") : QStringLiteral("schwarz")));
        return;
    }
    form.RegularGame = false;
    // The set-up panel closes before the status of the new position is shown.
    LeaveProblemSetup();
    // The status follows the position as judged for the side chosen.
    if (game.IsRemis)
        form.SetStatus(QStringLiteral("Remis"));
    else if (game.IsMatt)
        form.SetStatus(QStringLiteral("Schachmatt"));
    else
        form.SetStatus(white ? QStringLiteral("Weiß ist am Zug")
                             : QStringLiteral("Schwarz ist am Zug"));
}

void TProblemMode::LeaveProblemSetup()
{
    TZorvChessForm& form = m_form;
    // Already out of the set-up: nothing is restored a second time.
    if (form.WP_SA->isHidden())
        return;
    if (m_brettClick)
        form.Brett->OnClick = std::exchange(m_brettClick, nullptr);
    SetHint(form.Brett, QString());
    form.WP_SA->hide();
    form.Display->show();
    // Hints show as the form's balloon again.
    SetHintHandler([&form](const QString& hint) { form.ShowHintBalloon(hint); });
    form.btnMenue->setEnabled(true);
    form.btnDownload->setEnabled(true);
}
