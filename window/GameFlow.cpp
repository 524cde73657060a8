/*
 * Carries the window's choices to the board and the board's events back to the window. A new game
 * starts through btnStartClick, which stops the old game, resets the counters and clocks and
 * announces white's move. The board's legal-move, capture and click handlers fill the status line
 * and the capture counters, and leave the labels as they are in replay mode.
 */
#include "window/GameFlow.h"

#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "widgets/TrackBar.h"
#include "window/MoveList.h"
#include "window/ZorvChessForm.h"
#include "window/ZorvChessFormLook.h"

#include <cctype>
#include <string_view>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace ZorvLook;

namespace
{
// Picture numbers of the board's piece set: white pawn ... king, then black pawn ... king.
constexpr int WhiteKingPicture = 5;
constexpr int BlackKingPicture = 11;
// The start button's king: the designed 40-pixel picture less 15.
constexpr int KingGlyphBox = 25;
// Eleven blanks indent the second line of a two-line status under the first one's text.
const QString StatusIndent = QStringLiteral("           ");

// Shows the busy cursor for as long as it lives.
class TBusyCursor
{
public:
    // Each object pushes the cursor onto the application's override stack and its destructor pops
    // it, so the cursor comes back however the owning scope ends; copying is deleted so one push
    // is never popped twice.
    explicit TBusyCursor(const QCursor& cursor) { QApplication::setOverrideCursor(cursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
} // namespace

TGameFlow::TGameFlow(TZorvChessForm& form)
    : m_form(form)
    , m_random(std::random_device{}())
{
    connect(form.btnStart, &TGlassButton::clicked, this, &TGameFlow::btnStartClick);
    connect(form.bt_neu, &QPushButton::clicked, this, &TGameFlow::btnStartClick);
    connect(form.rgComputer, &TRadioGroup::Click, this, &TGameFlow::rgComputerClick);
    connect(form.rgWhiteOnTop, &TRadioGroup::Click, this, &TGameFlow::rgWhiteOnTopClick);
    connect(form.tbDepth, &TTrackBar::valueChanged, this, &TGameFlow::tbDepthChange);
}

void TGameFlow::SetStatus(const QString& text)
{
    // In replay mode the label keeps what it shows, yet StatusText still takes the new text.
    if (!m_form.Brett->Game().ReplayMode)
        m_form.lbAmZug->setText(QStringLiteral("Status: %1").arg(text));
    m_form.StatusText = text;
}

void TGameFlow::ApplyWhoPlays(int index)
{
    // The computer may start thinking here: on the game's position, not on an earlier one the
    // player is looking at.
    m_form.MoveList().ShowLastLine();
    TChessBrd& board = *m_form.Brett;
    // Index 0 lets the computer play white, 1 black, 3 both sides, and 2 neither.
    const bool computerBlack = index == 1 || index == 3;
    const bool computerWhite = index == 0 || index == 3;
    board.SetComputerPlaysBlack(computerBlack);
    board.SetComputerPlaysWhite(computerWhite);
    {
        // Selecting the entry must not run the group's click handler again.
        const QSignalBlocker quiet(m_form.rgComputer);
        m_form.rgComputer->SetItemIndex(index);
    }
    const bool running = board.Game().GameRunning;
    // With the computer on white (0 or 3) the start button shows the black king, with it on black
    // alone the white king, and with neither side no glyph; the status adds that white begins only
    // when the computer is not on white.
    if (computerWhite)
    {
        if (!running)
            SetStatus(QStringLiteral("klick \"Neues Spiel\""));
        m_form.btnStart->SetGlyph(ReducedPiecePicture(board, BlackKingPicture, KingGlyphBox));
        return;
    }
    if (!running)
        SetStatus(QStringLiteral("klick \"Neues Spiel\"!\n           weiß beginnt"));
    m_form.btnStart->SetGlyph(
        computerBlack ? ReducedPiecePicture(board, WhiteKingPicture, KingGlyphBox) : QPixmap());
}

void TGameFlow::ApplyOrientation(int index)
{
    // Only index 1 puts white on top; every other index, -1 included, puts white at the bottom.
    m_form.Brett->SetWhiteOnTop(index == 1);
}

void TGameFlow::ResetCaptureCounters()
{
    // Counters are held as texts, so each one of both colours is set to "0" before the labels are
    // refreshed.
    for (auto& colour : m_form.CaptureCounts)
        colour.fill(QStringLiteral("0"));
    ShowCaptureCounters();
}

void TGameFlow::CountCapture(char piece)
{
    // The piece letter's position in Kinds selects the counter: for 'Q', tolower gives 'q', index
    // 4; a king or any other letter returns without counting.
    constexpr std::string_view Kinds = "pnbrq";
    const auto kind =
        Kinds.find(static_cast<char>(std::tolower(static_cast<unsigned char>(piece))));
    if (kind == std::string_view::npos)
        return;
    // A piece whose colour name is "schwarz" counts in row 1, any other piece in row 0.
    const std::size_t colour = TChessGame::ColourName(piece) == "schwarz" ? 1 : 0;
    QString& count = m_form.CaptureCounts[colour][kind];
    count = QString::number(count.toInt() + 1);
    // In replay mode the count grows but the labels keep their old values until
    // ShowCaptureCounters runs.
    if (!m_form.Brett->Game().ReplayMode)
        ShowCaptureCounters();
}

void TGameFlow::ShowCaptureCounters()
{
    for (std::size_t colour = 0; colour < 2; ++colour)
    {
        for (std::size_t kind = 0; kind < 5; ++kind)
            m_form.CaptureLabels[colour][kind]->setText(m_form.CaptureCounts[colour][kind]);
    }
}

void TGameFlow::btnStartClick()
{
    m_form.HideMenuAndBalloons();
    TChessGame& game = m_form.Brett->Game();
    if (game.SetupMode)
    {
        ShowNotice(QStringLiteral("Beende erst die Schachaufgabe!"));
        return;
    }
    PrepareNewGame();
    m_form.ResetClockLabels();
    m_form.RegularGame = true;
    game.NextMoveColor = "weiß";
    const int index = m_form.rgComputer->ItemIndex();
    // The start is announced only for indices 0 to 2; with the computer on both sides (3) no
    // status is set and nothing is spoken.
    if (index >= 0 && index <= 2)
    {
        SetStatus(QStringLiteral("weiß ist am Zug!"));
        m_form.Brett->SpeakClip("weiß");
        m_form.Brett->SpeakClip("Zug");
    }
    m_form.UpdateListBox();
}

void TGameFlow::PrepareNewGame()
{
    TChessBrd& board = *m_form.Brett;
    TChessGame& game = board.Game();
    game.StopGame();
    SetHint(&board, QString());
    // From now on the built-in engine plays the computer's moves.
    board.SetCustomEngine(false);
    board.SetComputerPlaysBlack(m_form.rgComputer->ItemIndex() == 1);
    board.SetComputerPlaysWhite(m_form.rgComputer->ItemIndex() == 0);
    ResetCaptureCounters();
    game.NewGame();
}

void TGameFlow::rgComputerClick()
{
    ApplyWhoPlays(m_form.rgComputer->ItemIndex());
}

void TGameFlow::rgWhiteOnTopClick()
{
    ApplyOrientation(m_form.rgWhiteOnTop->ItemIndex());
}

void TGameFlow::tbDepthChange()
{
    m_form.Brett->SetSearchDepth(m_form.tbDepth->value());
}

void TGameFlow::BrettLegalMove(bool isGardez, bool isSchach, bool isMatt, bool isRemis,
                               const std::string& nextMoveColor, const std::string& gardezFrom,
                               const std::string& schachFrom)
{
    TChessGame& game = m_form.Brett->Game();
    // The move list is refreshed only outside replay mode; the busy cursor then stays until the
    // method returns.
    if (!game.ReplayMode)
        m_form.UpdateListBox();
    const TBusyCursor busy(m_form.HourglassCursor);
    const QString next = QString::fromStdString(nextMoveColor);
    QString status;
    // The checks run in this order: a Gardez counts only without Schach, a Schach only without
    // mate, and mate or a draw also stops the game.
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

void TGameFlow::BrettCapture(char capturedPiece)
{
    CountCapture(capturedPiece);
}

void TGameFlow::BrettCalculateMove(Square& oldsq, Square& newsq)
{
    SetStatus(QStringLiteral("Bitte warten..."));
    // Drawing both squares anew until the pair is legal makes every legal move equally likely.
    // The board asks only while a game runs, and a running game has a legal move; should it
    // ask without one, the squares stay as they are rather than the search never ending.
    if (!m_form.Brett->Game().HasLegalMove())
        return;
    std::uniform_int_distribution<int> anySquare(0, 64);
    while (!m_form.Brett->IsLegalMove(oldsq, newsq))
    {
        oldsq = static_cast<Square>(anySquare(m_random));
        newsq = static_cast<Square>(anySquare(m_random));
    }
}

void TGameFlow::BrettClick()
{
    if (m_form.Brett->Game().GameRunning)
        return;
    // Only a click while no game runs asks to start one; a non-empty board hint goes before the
    // question, and a yes clicks the start button as the player would.
    const QString hint = Hint(m_form.Brett);
    const QString question =
        !hint.isEmpty()
            ? hint + QStringLiteral("\n\nJetzt neues Spiel beginnen?")
            : QStringLiteral("Du kannst einen neues Spiel beginnen!\nJetzt neues Spiel beginnen?");
    if (AskYesNo(question))
        m_form.btnStart->click();
}
