// The game flow of the window: new games, the three game choices and the board's events.
#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "widgets/TrackBar.h"
#include "window/ZorvChessForm.h"

#include <QApplication>

namespace
{
// Eleven blanks indent the second line of a two-line status under the first one's text.
const QString StatusIndent = QStringLiteral("           ");

// Shows the busy cursor for as long as it lives.
class TBusyCursor
{
public:
    explicit TBusyCursor(const QCursor& cursor) { QApplication::setOverrideCursor(cursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
} // namespace

void TZorvChessForm::BindBoardEvents()
{
    Brett->OnLegalMove = [this](TChessBrd*, Square, Square, bool isGardez, bool isSchach,
                                bool isMatt, bool isRemis, const std::string& nextMoveColor,
                                const std::string&, const std::string&,
                                const std::string& gardezFrom, const std::string& schachFrom)
    { BrettLegalMove(isGardez, isSchach, isMatt, isRemis, nextMoveColor, gardezFrom, schachFrom); };
    Brett->OnCapture = [this](TChessBrd*, Square, Square, char capturedPiece)
    { BrettCapture(capturedPiece); };
    Brett->OnCalculateMove = [this](TChessBrd*, Square& oldsq, Square& newsq)
    { BrettCalculateMove(oldsq, newsq); };
    // A failed calculation needs no answer from the window.
    Brett->OnCalculationFailed = [](TChessBrd*, Square, Square) {};
    Brett->OnClick = [this](TChessBrd*) { BrettClick(); };
}

void TZorvChessForm::btnStartClick()
{
    HideMenuAndBalloons();
    TChessGame& game = Brett->Game();
    if (game.SetupMode)
    {
        ShowNotice(QStringLiteral("Beende erst die Schachaufgabe!"));
        return;
    }
    PrepareNewGame();
    ResetClockLabels();
    RegularGame = true;
    game.NextMoveColor = "weiß";
    const int index = rgComputer->ItemIndex();
    if (index >= 0 && index <= 2)
    {
        SetStatus(QStringLiteral("weiß ist am Zug!"));
        Brett->SpeakClip("weiß");
        Brett->SpeakClip("Zug");
    }
    UpdateListBox();
}

void TZorvChessForm::PrepareNewGame()
{
    TChessGame& game = Brett->Game();
    game.StopGame();
    SetHint(Brett, QString());
    // From now on the built-in engine plays the computer's moves.
    Brett->SetCustomEngine(false);
    Brett->SetComputerPlaysBlack(rgComputer->ItemIndex() == 1);
    Brett->SetComputerPlaysWhite(rgComputer->ItemIndex() == 0);
    ResetCaptureCounters();
    game.NewGame();
}

void TZorvChessForm::rgComputerClick()
{
    ApplyWhoPlays(rgComputer->ItemIndex());
}

void TZorvChessForm::rgWhiteOnTopClick()
{
    ApplyOrientation(rgWhiteOnTop->ItemIndex());
}

void TZorvChessForm::tbDepthChange()
{
    Brett->SetSearchDepth(tbDepth->value());
}

void TZorvChessForm::BrettLegalMove(bool isGardez, bool isSchach, bool isMatt, bool isRemis,
                                    const std::string& nextMoveColor, const std::string& gardezFrom,
                                    const std::string& schachFrom)
{
    TChessGame& game = Brett->Game();
    if (!game.ReplayMode)
        UpdateListBox();
    const TBusyCursor busy(HourglassCursor);
    const QString next = QString::fromStdString(nextMoveColor);
    QString status;
    if (isGardez && !isSchach)
        status = QStringLiteral("Gardez von %1,\n%2%3 ist am Zug!")
                     .arg(QString::fromStdString(gardezFrom), StatusIndent, next);
    else if (isSchach && !isMatt)
        status = QStringLiteral("Schach von %1,\n%2%3 ist am Zug!")
                     .arg(QString::fromStdString(schachFrom), StatusIndent, next);
    else if (isMatt)
    {
        status = QStringLiteral("Schachmatt");
        game.StopGame();
    }
    else if (isRemis)
    {
        status = QStringLiteral("Remis");
        game.StopGame();
    }
    else
        status = QStringLiteral("%1 ist am Zug!").arg(next);
    SetStatus(status);
}

void TZorvChessForm::BrettCapture(char capturedPiece)
{
    CountCapture(capturedPiece);
}

void TZorvChessForm::BrettCalculateMove(Square& oldsq, Square& newsq)
{
    SetStatus(QStringLiteral("Bitte warten..."));
    // Drawing both squares anew until the pair is legal makes every legal move equally likely.
    // The board asks only while a game runs, and a running game has a legal move; should it
    // ask without one, the squares stay as they are rather than the search never ending.
    if (!Brett->Game().HasLegalMove())
        return;
    std::uniform_int_distribution<int> anySquare(0, 64);
    while (!Brett->IsLegalMove(oldsq, newsq))
    {
        oldsq = static_cast<Square>(anySquare(m_random));
        newsq = static_cast<Square>(anySquare(m_random));
    }
}

void TZorvChessForm::BrettClick()
{
    if (Brett->Game().GameRunning)
        return;
    const QString hint = Hint(Brett);
    const QString question =
        !hint.isEmpty()
            ? hint + QStringLiteral("\n\nJetzt neues Spiel beginnen?")
            : QStringLiteral("Du kannst einen neues Spiel beginnen!\nJetzt neues Spiel beginnen?");
    if (AskYesNo(question))
        btnStart->click();
}
