// The game flow of the window: who plays, new games, status texts, capture counters, the
// computer's random move and the board's new-game question.
#include "window/GameFlow.h"

#include "FormFixture.h"
#include "chess/Fen.h"
#include "services/Services.h"
#include "widgets/HintService.h"
#include "widgets/TrackBar.h"
#include "widgets/WallPaper.h"

#include <array>
#include <set>
#include <utility>

namespace
{
// Takes the board's bitmap for a piece picture number and scales it to 25 by 25, as the start
// button's glyph is expected to be, so the two can be compared pixel for pixel as images.
QImage KingGlyph(TZorvChessForm& form, int picture)
{
    QPixmap king;
    form.Brett->GetPieceBitmap(picture, &king);
    return ScaledBitmap(king, 25, 25).toImage();
}
} // namespace

using GameFlow = FormFixture;

// Checks the window's state before any game: the depth slider's 3 is also the board's search
// depth, and the animation slider's 1 shows up on the board as a delay of 4. The white-on-top
// group's index 0 leaves the board's WhiteOnTop false, and the start button carries picture 11,
// the same king as the "computer plays white" row below.
TEST_F(GameFlow, FirstStartInvitesToANewGameWithTheComputerPlayingWhite)
{
    EXPECT_EQ(Status(), QStringLiteral("Status: klick \"Neues Spiel\""));
    EXPECT_EQ(form->rgComputer->ItemIndex(), 0);
    EXPECT_EQ(form->rgComputer->Items().at(0), QStringLiteral("Computer spielt weiß"));
    EXPECT_EQ(form->btnStart->Glyph().toImage(), KingGlyph(*form, 11));
    EXPECT_EQ(form->tbDepth->value(), 3);
    EXPECT_EQ(form->Brett->SearchDepth(), 3);
    EXPECT_EQ(form->tbAnimationDelay->value(), 1);
    EXPECT_EQ(form->Brett->AnimationDelay(), 4);
    EXPECT_EQ(form->rgWhiteOnTop->ItemIndex(), 0);
    EXPECT_FALSE(form->Brett->WhiteOnTop());
    EXPECT_EQ(form->StatusText, QStringLiteral("klick \"Neues Spiel\""));
    for (QLabel* clock : {form->lbTimeWeiss, form->lbTimeSchwarz})
        EXPECT_EQ(clock->text(), QStringLiteral("00:00:00"));
    // The expected place comes from the same function tested next, fed with the screen's available
    // geometry, so this holds on any test screen size.
    EXPECT_EQ(form->pos(), TZorvChessForm::FirstStartPosition(form->screen()->availableGeometry()));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Once on screen the board drags with the gripping hand.
    EXPECT_EQ(form->Brett->DragCursor.hotSpot(), QPoint(16, 16));
    EXPECT_EQ(form->Brett->DragCursor.pixmap().toImage(),
              QPixmap(QStringLiteral(":/CR_GRIFF")).toImage());
}

// The expected points fit a window of 868 by 567: the designed place (611, 275) reaches exactly x
// 1479 and y 842. When the area is smaller, the window is centred and halves are rounded down. For
// example, (1478 − 868) / 2 = 305 and (842 − 567) / 2 = 137.5, which gives 137. On the area
// starting at y 24, y is 24 + (744 − 567) / 2 = 112.5, which gives 112.
TEST(FirstStartPosition, IsTheDesignedPlaceWhereTheScreenHasRoomElseTheCentre)
{
    EXPECT_EQ(TZorvChessForm::FirstStartPosition(QRect(0, 0, 1920, 1080)), QPoint(611, 275));
    EXPECT_EQ(TZorvChessForm::FirstStartPosition(QRect(0, 0, 1479, 842)), QPoint(611, 275));
    // One pixel short on either side: centred, so nothing lies off the screen.
    EXPECT_EQ(TZorvChessForm::FirstStartPosition(QRect(0, 0, 1478, 842)), QPoint(305, 137));
    EXPECT_EQ(TZorvChessForm::FirstStartPosition(QRect(0, 0, 1280, 1024)), QPoint(206, 228));
    EXPECT_EQ(TZorvChessForm::FirstStartPosition(QRect(0, 24, 1366, 744)), QPoint(249, 112));
}

// One radio item of the who-plays group together with the board flags, status text and
// start-button king it must produce.
struct WhoPlaysRow
{
    const char* name;
    int index;
    bool computerWhite;
    bool computerBlack;
    int kingPicture; // -1: no picture on the start button
};

class WhoPlays : public FormFixture, public ::testing::WithParamInterface<WhoPlaysRow>
{
};

// Only the radio index is set and no game is started. Index 0 keeps the plain invitation, while
// the other two indices add that white begins.
TEST_P(WhoPlays, SetsTheBoardTheStatusAndTheStartButtonsKing)
{
    const WhoPlaysRow& row = GetParam();
    form->rgComputer->SetItemIndex(row.index);
    EXPECT_EQ(form->Brett->ComputerPlaysWhite(), row.computerWhite);
    EXPECT_EQ(form->Brett->ComputerPlaysBlack(), row.computerBlack);
    EXPECT_EQ(Status(),
              row.index == 0
                  ? QStringLiteral("Status: klick \"Neues Spiel\"")
                  : QStringLiteral("Status: klick \"Neues Spiel\"!\n           weiß beginnt"));
    if (row.kingPicture < 0)
    {
        EXPECT_TRUE(form->btnStart->Glyph().isNull());
    }
    else
    {
        EXPECT_EQ(form->btnStart->Glyph().toImage(), KingGlyph(*form, row.kingPicture));
    }
}

// The row name becomes the test name suffix, so it uses letters and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Rows, WhoPlays,
    ::testing::Values(WhoPlaysRow{"computer_white_player_has_black", 0, true, false, 11},
                      WhoPlaysRow{"computer_black_player_has_white", 1, false, true, 5},
                      WhoPlaysRow{"two_players_no_king", 2, false, false, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// ApplyWhoPlays(3) gives both colours to the computer, but the group's index shows 2, the last
// index used in the rows above.
TEST_F(GameFlow, BothSidesForTheComputerIsAllowedBelowTheGroup)
{
    form->ApplyWhoPlays(3);
    EXPECT_TRUE(form->Brett->ComputerPlaysWhite());
    EXPECT_TRUE(form->Brett->ComputerPlaysBlack());
    EXPECT_EQ(form->rgComputer->ItemIndex(), 2);
}

// Depth 1 keeps the engine's search short. After the click, the status and flags are read at once,
// before the engine's move arrives.
TEST_F(GameFlow, NewGameWithTheComputerAsWhiteLetsTheEngineMoveFirst)
{
    form->tbDepth->setValue(1);
    form->btnStart->click();
    EXPECT_EQ(Status(), QStringLiteral("Status: weiß ist am Zug!"));
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_FALSE(form->Brett->CustomEngine());
    EXPECT_TRUE(Hint(form->Brett).isEmpty());

    // qWaitFor keeps the event loop running, so the engine's result can be delivered. Up to 30
    // seconds are allowed for the single half-move entry to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->lstMove->count() == 1; }, 30000));
    EXPECT_FALSE(Game().WhiteToMove());
    EXPECT_EQ(Status(), QStringLiteral("Status: schwarz ist am Zug!"));
    EXPECT_TRUE(form->lstMove->item(0)->text().contains(QStringLiteral("weiß")));
    EXPECT_EQ(form->lstMove->currentRow(), 0);
}

// After e2e4 black is to move. Handing black to the computer with index 1 starts the engine
// without a new game, and a second list entry follows.
TEST_F(GameFlow, ComputerTakingTheSideToMoveMovesAtOnce)
{
    form->tbDepth->setValue(1);
    StartTwoPlayerGame();
    Play({"e2e4"});
    form->rgComputer->SetItemIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->lstMove->count() == 2; }, 30000));
    EXPECT_TRUE(Game().WhiteToMove());
    EXPECT_EQ(Status(), QStringLiteral("Status: weiß ist am Zug!"));
    // A running game keeps its status when the sides change.
    form->rgComputer->SetItemIndex(2);
    EXPECT_EQ(Status(), QStringLiteral("Status: weiß ist am Zug!"));
}

// BeginSetup puts the game into problem setup. The start button then only shows the warning, which
// the handler closes, and setup mode stays on with no game running.
TEST_F(GameFlow, NewGameDuringProblemSetupOnlyWarns)
{
    Game().BeginSetup();
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    form->btnStart->click();
    EXPECT_EQ(messageText, QStringLiteral("Beende erst die Schachaufgabe!"));
    EXPECT_TRUE(Game().SetupMode);
    EXPECT_FALSE(Game().GameRunning);
}

// One sequence of moves and the ten counter values expected after it.
struct CaptureRow
{
    const char* name;
    std::vector<std::string> moves;
    // Expected counters: [0] captured white pieces, [1] captured black pieces; pawn ... queen.
    std::array<std::array<int, 5>, 2> counts;
};

class CaptureCounters : public FormFixture, public ::testing::WithParamInterface<CaptureRow>
{
};

// The label text and the stored CaptureCounts string are both compared, so what is shown and what
// is kept must match for every colour and kind.
TEST_P(CaptureCounters, RaiseTheCounterOfTheCapturedPiecesColumn)
{
    StartTwoPlayerGame();
    Play(GetParam().moves);
    for (std::size_t colour = 0; colour < 2; ++colour)
    {
        for (std::size_t kind = 0; kind < 5; ++kind)
        {
            const QString expected = QString::number(GetParam().counts[colour][kind]);
            // The streamed indices name the failing cell in the failure message.
            EXPECT_EQ(form->CaptureLabels[colour][kind]->text(), expected)
                << "colour " << colour << " kind " << kind;
            EXPECT_EQ(form->CaptureCounts[colour][kind], expected);
        }
    }
    // The white column is the right-hand one.
    EXPECT_EQ(form->CaptureLabels[0][0]->parentWidget(),
              static_cast<QWidget*>(form->WPPanBrettRight));
    EXPECT_EQ(form->CaptureLabels[1][0]->parentWidget(),
              static_cast<QWidget*>(form->WPPanBrettLeft));

    // A new game starts counting from zero.
    form->btnStart->click();
    for (const auto& colour : form->CaptureLabels)
    {
        for (QLabel* label : colour)
            EXPECT_EQ(label->text(), QStringLiteral("0"));
    }
}

// First row: Nxd5 takes a black pawn, which gives counts[1][0] = 1. Then Qxd5 takes the white
// knight, which gives counts[0][1] = 1. Second row: Qh5xg5 takes the black queen, which gives
// counts[1][4] = 1, the last kind.
INSTANTIATE_TEST_SUITE_P(Rows, CaptureCounters,
                         ::testing::Values(CaptureRow{"white_knight_and_black_pawn",
                                                      {"b1c3", "d7d5", "c3d5", "d8d5"},
                                                      {{{0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}}}},
                                           CaptureRow{"black_queen",
                                                      {"e2e4", "e7e5", "d1h5", "d8g5", "h5g5"},
                                                      {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}}}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The moves of one game, the status text expected after them without its "Status: " prefix, and
// the expected GameRunning and IsGardez flags.
struct StatusRow
{
    const char* name;
    std::vector<std::string> moves;
    const char* status;
    bool running;
    bool queenAttacked;
};

class StatusAfterMove : public FormFixture, public ::testing::WithParamInterface<StatusRow>
{
};

// Besides the status, each half-move must add exactly one entry to the move list.
TEST_P(StatusAfterMove, FollowsTheFirstRuleThatApplies)
{
    StartTwoPlayerGame();
    Play(GetParam().moves);
    EXPECT_EQ(Status(), QStringLiteral("Status: ") + QString::fromUtf8(GetParam().status));
    EXPECT_EQ(Game().GameRunning, GetParam().running);
    EXPECT_EQ(Game().IsGardez, GetParam().queenAttacked);
    EXPECT_EQ(form->lstMove->count(), static_cast<int>(GetParam().moves.size()));
}

// In "queen_attacked", the knight on d4 attacks the queen on e6 without giving check, so "Gardez"
// is named from D4. In the check row, the knight on c7 attacks both e8 and e6. The check text
// wins, yet IsGardez is still set. The last row is the quickest mate, and it ends the game.
INSTANTIATE_TEST_SUITE_P(
    Rows, StatusAfterMove,
    ::testing::Values(StatusRow{"quiet_move", {"e2e4"}, "schwarz ist am Zug!", true, false},
                      StatusRow{"queen_attacked",
                                {"b1c3", "e7e5", "c3b5", "d8e7", "a2a3", "e7e6", "b5d4"},
                                "Gardez von D4,\n           schwarz ist am Zug!",
                                true,
                                true},
                      StatusRow{"check_and_queen_attacked_is_check",
                                {"b1c3", "e7e5", "c3b5", "d8e7", "a2a3", "e7e6", "b5c7"},
                                "Schach von C7,\n           schwarz ist am Zug!",
                                true,
                                true},
                      StatusRow{
                          "mate", {"f2f3", "e7e5", "g2g4", "d8h4"}, "Schachmatt", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

// ClockTick is called by hand after the mate. It must leave the timer disabled and move neither
// side's time.
TEST_F(GameFlow, MateStopsTheClocks)
{
    StartTwoPlayerGame();
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    ASSERT_TRUE(Game().IsMatt);
    const auto white = Game().WhiteTime;
    const auto black = Game().BlackTime;
    Game().ClockTick();
    EXPECT_FALSE(Game().ClockTimer.Enabled);
    EXPECT_EQ(Game().WhiteTime, white);
    EXPECT_EQ(Game().BlackTime, black);
}

// The computer plays white by default. Replacing the position and calling StartEngineIfDue makes
// the engine search from the loaded position. The last wait checks that the board's thinking flag
// clears once the game has ended.
TEST_F(GameFlow, EngineMateEndsTheGameFromInsideItsOwnMove)
{
    form->tbDepth->setValue(2);
    form->btnStart->click();
    // White mates with Ra8; the window stops the game while the engine's move is performed.
    Game().LoadSnapshot(*ParseFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
    Game().StartEngineIfDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game().IsMatt; }, 30000));
    EXPECT_EQ(Status(), QStringLiteral("Status: Schachmatt"));
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Game().ClockTimer.Enabled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Brett->Thinking(); }, 5000));
}

// Index 2 hands neither side to the computer, so BrettCalculateMove is driven directly. Each of
// the 400 calls must yield a legal pair, and the distinct pairs are collected.
TEST_F(GameFlow, ComputedMovesAreLegalAndCoverEveryMove)
{
    form->rgComputer->SetItemIndex(2);
    Game().NewGame();
    std::set<std::pair<Square, Square>> seen;
    for (int i = 0; i < 400; ++i)
    {
        Square from = Square::None;
        Square to = Square::None;
        form->GameFlow().BrettCalculateMove(from, to);
        ASSERT_TRUE(form->Brett->IsLegalMove(from, to));
        seen.insert({from, to});
    }
    // The start position has 20 moves; 400 fair draws miss one of them with a chance of 1e-8.
    EXPECT_EQ(seen.size(), 20U);
    // The calculation leaves the waiting status behind, since nothing here performs the move.
    EXPECT_EQ(Status(), QStringLiteral("Status: Bitte warten..."));
}

// Whether a mate comes before the click, and whether the new-game question is answered yes (Alt+J)
// or no (Escape).
struct QuestionRow
{
    const char* name;
    bool afterMate;
    bool answerYes;
};

class BoardClickBetweenGames : public FormFixture, public ::testing::WithParamInterface<QuestionRow>
{
};

// The board's hint is read before the click because the question repeats it. An empty hint gets a
// fixed lead-in instead. On first start the hint is not empty: it begins with the choice prompt
// checked below.
TEST_P(BoardClickBetweenGames, AsksAboutANewGame)
{
    const QuestionRow& row = GetParam();
    if (row.afterMate)
    {
        StartTwoPlayerGame();
        Play({"f2f3", "e7e5", "g2g4", "d8h4"});
        // The pointer has not rested on a piece: the board's hint is empty.
    }
    const QString hint = Hint(form->Brett);
    AnswerNextMessage(
        [&](TForm_Message& window)
        {
            if (row.answerYes)
                QTest::keyClick(&window, Qt::Key_J, Qt::AltModifier);
            else
                QTest::keyClick(&window, Qt::Key_Escape);
        });
    const QRect e4 = form->Brett->SquareRect(SquareFromName("e4"));
    QTest::mouseClick(form->Brett, Qt::LeftButton, Qt::NoModifier, e4.center());
    EXPECT_EQ(messageText, hint.isEmpty()
                               ? QStringLiteral("Du kannst einen neues Spiel beginnen!\n"
                                                "Jetzt neues Spiel beginnen?")
                               : hint + QStringLiteral("\n\nJetzt neues Spiel beginnen?"));
    // Only without a played game does the hint offer the choice, so this check is limited to the
    // first-start rows.
    if (!row.afterMate)
    {
        EXPECT_TRUE(messageText.startsWith(QStringLiteral("Bitte wähle aus:\n")));
    }
    // A yes starts a new game with an empty move list. A no leaves no game running.
    EXPECT_EQ(Game().GameRunning, row.answerYes);
    if (row.answerYes)
    {
        EXPECT_EQ(form->lstMove->count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardClickBetweenGames,
                         ::testing::Values(QuestionRow{"first_start_yes", false, true},
                                           QuestionRow{"first_start_no", false, false},
                                           QuestionRow{"after_mate_yes", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The handler is registered only so that a message would be closed. The 50 ms wait gives a queued
// dialog the chance to open, and none must open.
TEST_F(GameFlow, ClickOnTheBoardDuringAGameAsksNothing)
{
    StartTwoPlayerGame();
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    const QRect e4 = form->Brett->SquareRect(SquareFromName("e4"));
    QTest::mouseClick(form->Brett, Qt::LeftButton, Qt::NoModifier, e4.center());
    QTest::qWait(50);
    EXPECT_TRUE(messageText.isEmpty());
    EXPECT_TRUE(Game().GameRunning);
}
