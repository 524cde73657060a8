/*
 * Exercises the board's computer opponent and its callbacks on the offscreen board from
 * TBoardFixture. A user move is made by pressing and releasing the mouse over two square centres.
 * TBoardEngine records each move reported through OnLegalMove as a from-to name such as "E2E4",
 * and it also checks that the sender is the board and that the callback runs on the GUI thread.
 * Engine replies arrive asynchronously, so the tests wait with WaitFor, which keeps pumping GUI
 * events. The cases cover an animated reply and its paint events, withdrawing a reply that has not
 * yet been played, self-play to the end, polling an outside engine, draw handling and destroying
 * the board mid-search.
 */
#include "BoardFixture.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QThread>

using namespace std::chrono_literals;

namespace
{
// Runs the GUI thread's events until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    // Unlike the audio helper, this one checks the deadline only after done() fails, so a
    // condition that is true at the deadline still wins; it returns false only on timeout.
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Each round handles queued events for at most 20 ms, which is how results posted by the
        // engine reach the board.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

class TBoardEngine : public TBoardFixture
{
protected:
    void SetUp() override
    {
        TBoardFixture::SetUp();
        // Only the two squares are kept; the four flags and five strings the callback receives are
        // ignored.
        Board->OnLegalMove = [this](TChessBrd* sender, Square from, Square to, bool, bool, bool,
                                    bool, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&)
        {
            EXPECT_EQ(sender, Board);
            // The engine searches off the GUI thread, but its move must be reported on the GUI
            // thread.
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            Moves.push_back(SquareName(from) + SquareName(to));
        };
    }

    void Drop(Square from, Square to)
    {
        // No mouse move between the press and the release; the press and release alone make the
        // drop.
        QTest::mousePress(Board, Qt::LeftButton, {}, CentreOf(from));
        QTest::mouseRelease(Board, Qt::LeftButton, {}, CentreOf(to));
    }

    std::vector<std::string> Moves;
};
} // namespace

TEST_F(TBoardEngine, EngineAnswersTheUsersDropInTheGuiThread)
{
    std::vector<std::string> events;
    Board->OnPaint = [&](TChessBrd*) { events.push_back("paint"); };
    Board->OnCapture = [&](TChessBrd*, Square, Square, char) { events.push_back("capture"); };
    Board->SetAnimateMoves(true);
    Board->SetSearchDepth(2);
    Board->Game().NewGame();
    Board->SetComputerPlaysBlack(true);
    // Paints caused by the setup calls are cleared, so only the two moves' events are compared.
    events.clear();

    Drop(Square::E2, Square::E4);
    // The user's move is reported at once, before the engine has answered.
    ASSERT_EQ(Moves, std::vector<std::string>{"E2E4"});
    ASSERT_TRUE(WaitFor([&] { return Board->WhiteToMove() && !Board->Thinking(); }, 30s));
    ASSERT_EQ(Moves.size(), 2U);
    // Moves[1] has the form "E7E5", so substr(2) is the name of the target square.
    const Square to = SquareFromName(Moves[1].substr(2));
    EXPECT_EQ(Board->Game().PieceColour(to), 0) << Moves[1];
    // Each move ends with its paint event; the engine's move was glided and then drawn.
    EXPECT_EQ(events, (std::vector<std::string>{"paint", "paint"}));
    // The target square's centre must no longer show the bare silver or gray, which proves the
    // engine's piece was drawn there after the glide.
    EXPECT_NE(Shot().pixelColor(CentreOf(to)),
              TChessBrd::IsLightSquare(to) ? QColor(192, 192, 192) : QColor(128, 128, 128));
}

TEST_F(TBoardEngine, StopWithdrawsAMoveNotYetPerformed)
{
    Board->SetSearchDepth(1);
    Board->Game().NewGame();
    Board->SetComputerPlaysBlack(true);
    Drop(Square::E2, Square::E4);
    // The engine finds its move at once and hands it over; the GUI thread has not run it yet.
    std::this_thread::sleep_for(200ms);
    // The sleep blocked the GUI thread, so the depth-1 reply is still queued; turning the computer
    // off must drop it, leaving only the user's move and Black still to move.
    Board->SetComputerPlaysBlack(false);
    EXPECT_FALSE(Board->Thinking());
    WaitFor([] { return false; }, 300ms);
    EXPECT_EQ(Moves, std::vector<std::string>{"E2E4"});
    EXPECT_FALSE(Board->WhiteToMove());
}

TEST_F(TBoardEngine, ComputerPlaysAWholeGameAgainstItself)
{
    Board->SetSearchDepth(1);
    Board->SetComputerPlaysWhite(true);
    Board->SetComputerPlaysBlack(true);
    Board->Game().NewGame();
    // Self-play at depth 1 is allowed up to 240 s; on failure, the message reports how far the
    // game got.
    ASSERT_TRUE(WaitFor([&] { return !Board->Game().GameRunning; }, 240s))
        << Moves.size() << " moves made";
    EXPECT_TRUE(Board->Game().GameOver);
    EXPECT_GT(Moves.size(), 4U);
    // After the game ends, the search must also wind down.
    EXPECT_TRUE(WaitFor([&] { return !Board->Thinking(); }, 10s));
}

TEST_F(TBoardEngine, WithoutAHandlerTheOutsideEngineIsNeverAsked)
{
    bool failed = false;
    Board->OnCalculationFailed = [&](TChessBrd*, Square, Square) { failed = true; };
    Board->Game().NewGame();
    // The outside engine is chosen, but OnCalculateMove is unset; during 700 ms of events, no
    // reply comes and OnCalculationFailed is not raised.
    Board->SetCustomEngine(true);
    Board->SetComputerPlaysBlack(true);
    Drop(Square::E2, Square::E4);
    WaitFor([] { return false; }, 700ms);
    EXPECT_EQ(Moves, std::vector<std::string>{"E2E4"});
    EXPECT_FALSE(failed);

    // The handler always answers e7-e5. Nothing else happens after it is set, so the second move
    // can only come from the board's own repeated asking.
    Board->OnCalculateMove = [](TChessBrd*, Square& from, Square& to)
    {
        from = Square::E7;
        to = Square::E5;
    };
    // The poll asks again without any other event.
    EXPECT_TRUE(WaitFor([&] { return Moves.size() == 2; }, 5s));
    EXPECT_FALSE(failed);
}

TEST_F(TBoardFixture, OnlyADrawHandlerEndsTheGameOnMaterial)
{
    // King and bishop against king: a draw by material, which ends the game only for a listener.
    std::string board(64, ' ');
    // The position string is indexed from 0 while SquareIndex counts from 1 here, hence the -1 on
    // each index.
    board[SquareIndex(Square::A8) - 1] = 'k';
    board[SquareIndex(Square::H1) - 1] = 'K';
    board[SquareIndex(Square::C1) - 1] = 'B';
    for (const bool listening : {false, true})
    {
        SCOPED_TRACE(listening ? "with a handler" : "without a handler");
        int draws = 0;
        // In the first round the handler is cleared to nullptr, so the draw must then leave
        // GameOver false.
        Board->OnDraw =
            listening ? std::function<void(TChessBrd*)>([&](TChessBrd*) { ++draws; }) : nullptr;
        Board->Game().NewGame();
        Board->SetPosition(board);
        // A king step that keeps king and bishop against king, so the material draw is detected
        // right after this move.
        ASSERT_TRUE(Board->PlayMove(Square::H1, Square::G1, false));
        EXPECT_EQ(Board->Game().GameOver, listening);
        EXPECT_EQ(draws, listening ? 1 : 0);
    }
}

TEST_F(TBoardEngine, DestroyingTheBoardEndsASearch)
{
    // Depth 8 keeps the search running past the assertion below and into the window's destruction.
    Board->SetSearchDepth(8);
    Board->Game().NewGame();
    Board->SetComputerPlaysBlack(true);
    Drop(Square::E2, Square::E4);
    ASSERT_TRUE(Board->Thinking());
    // The window owns the board, so this destroys the board while its search is still running.
    Window.reset();
    // Whatever the engine posted went with the board.
    WaitFor([] { return false; }, 200ms);
    EXPECT_EQ(Moves, std::vector<std::string>{"E2E4"});
}
