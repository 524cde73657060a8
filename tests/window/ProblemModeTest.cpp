// Setting up a chess problem in the window: the panel, the set-up by mouse, a refused "fertig",
// the game from the problem for either side, the computer joining in, and "Abbruch".
#include "window/ProblemMode.h"

#include "FormFixture.h"
#include "widgets/TrackBar.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"
#include "window/HeaderTimer.h"

#include <chrono>

#include <QPushButton>

namespace
{
// Reads every row of the form's move list, top to bottom, into one list, so a test can compare the
// whole listing in one check; an empty move list gives an empty QStringList.
QStringList ListedMoves(const TZorvChessForm& form)
{
    QStringList lines;
    for (int i = 0; i < form.lstMove->count(); ++i)
        lines << form.lstMove->item(i)->text();
    return lines;
}

// Checks every top-level widget for a TBalloon that is visible right now; a balloon that exists
// but is hidden does not count.
bool AnyBalloonShown()
{
    for (QWidget* topLevel : QApplication::topLevelWidgets())
    {
        if (qobject_cast<TBalloon*>(topLevel) != nullptr && topLevel->isVisible())
            return true;
    }
    return false;
}
} // namespace

// Adds mouse helpers that act on square centres, and two state checks that together tell the
// problem set-up apart from the window's normal state.
class ProblemMode : public FormFixture
{
protected:
    // Aims at the pixel centre of the named square, so a click or drag lands well inside that
    // square whatever size the board has.
    QPoint CentreOf(const char* square) const
    {
        return form->Brett->SquareRect(SquareFromName(square)).center();
    }

    // The board sees a drag only through press, move and release, in that order and on the same
    // widget; a press followed by a release on the same spot would be a plain click.
    void Drag(const char* from, const char* to)
    {
        QTest::mousePress(form->Brett, Qt::LeftButton, {}, CentreOf(from));
        QTest::mouseMove(form->Brett, CentreOf(to));
        QTest::mouseRelease(form->Brett, Qt::LeftButton, {}, CentreOf(to));
    }

    void RightClick(const char* square)
    {
        QTest::mouseClick(form->Brett, Qt::RightButton, {}, CentreOf(square));
    }

    // Clicks the board and answers a question with "Nein"; the question's text, or empty.
    QString ClickBoard()
    {
        // Cleared first, so a click that asks nothing returns empty rather than the text of an
        // earlier message.
        messageText.clear();
        // The answer is registered before the click because the question would be shown from
        // inside the click's handling.
        AnswerNextMessage([](TForm_Message& window) { window.close(); });
        QTest::mouseClick(form->Brett, Qt::LeftButton, {}, CentreOf("e4"));
        // The short wait lets a question raised by the click be shown and answered before its text
        // is read.
        QTest::qWait(50);
        return messageText;
    }

    bool InSetup() const
    {
        // All five conditions must hold at once: the game flag, the panel shown in place of the
        // display, and the menu and download buttons disabled; a single one out of step makes this
        // false.
        return Game().SetupMode && form->WP_SA->isVisible() && form->Display->isHidden() &&
               !form->btnMenue->isEnabled() && !form->btnDownload->isEnabled();
    }

    bool Normal() const
    {
        // Each condition is the exact opposite of one in InSetup, so a half-left set-up fails both
        // checks.
        return !Game().SetupMode && form->WP_SA->isHidden() && form->Display->isVisible() &&
               form->btnMenue->isEnabled() && form->btnDownload->isEnabled();
    }

    // A const accessor that hides the fixture's Game; the using-declaration brings the fixture's
    // non-const overloads back, which the tests need for ClockTick.
    const TChessGame& Game() const { return form->Brett->Game(); }
    using FormFixture::Game;
};

TEST_F(ProblemMode, BeginningAbandonsAGameAgainstTheComputer)
{
    StartTwoPlayerGame();
    Play({"e2e4", "d7d5", "e4d5"});
    // The counter reads 1 after the pawn exchange, so the later check for 0 shows that entering
    // set-up resets it.
    ASSERT_EQ(form->CaptureLabels[1][0]->text(), QStringLiteral("1"));
    // Three ticks put time on the clocks, so the later check for zero shows a reset and not clocks
    // that were never started.
    for (int i = 0; i < 3; ++i)
        Game().ClockTick();
    // The computer takes Black and starts thinking at once.
    form->rgComputer->SetItemIndex(1);

    form->bt_Schachaufgabe->click();
    EXPECT_FALSE(Game().Thinking());
    EXPECT_TRUE(InSetup());
    // The set-up panel takes the display's exact place: same rectangle, same parent.
    EXPECT_EQ(form->WP_SA->geometry(), form->Display->geometry());
    EXPECT_EQ(form->WP_SA->parentWidget(), form->PanDisplay);
    EXPECT_FALSE(form->RegularGame);
    // Item 2 is the choice in which the computer plays neither side, so the computer picked just
    // before is dropped.
    EXPECT_EQ(form->rgComputer->ItemIndex(), 2);
    EXPECT_FALSE(form->Brett->ComputerPlaysBlack());
    EXPECT_EQ(form->Brett->Position(), std::string(StartBoardText));
    EXPECT_TRUE(ListedMoves(*form).isEmpty());
    EXPECT_EQ(form->CaptureLabels[1][0]->text(), QStringLiteral("0"));
    // The label shows the instruction with CRLF line ends turned into LF, while the board's hint
    // at the next check keeps the text unchanged.
    EXPECT_EQ(form->LB_SA->text(), TProblemMode::InstructionText().replace(QStringLiteral("\r\n"),
                                                                           QStringLiteral("\n")));
    EXPECT_EQ(Hint(form->Brett), TProblemMode::InstructionText());
    EXPECT_EQ(form->SA_AmZug->Items(), (QStringList{QStringLiteral("weiß ist am Zug"),
                                                    QStringLiteral("schwarz ist am Zug")}));

    // Clocks at zero and standing, and nothing moves while the engine had a search under way.
    QTest::qWait(300);
    // After 300 ms any late engine move or clock step would have arrived; a tick now must leave
    // both clocks at zero.
    Game().ClockTick();
    // A sum of zero proves both clocks are zero, since neither time can be negative after a reset.
    EXPECT_EQ(Game().WhiteTime + Game().BlackTime, std::chrono::seconds{0});
    for (QLabel* clock : {form->lbTimeWeiss, form->lbTimeSchwarz})
        EXPECT_EQ(clock->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(Game().MoveCount(), 0);

    // No balloon, no menu, no new-game question.
    SetApplicationHint(QStringLiteral("Bauer weiß auf E2"));
    EXPECT_FALSE(AnyBalloonShown());
    form->btnMenueClick();
    EXPECT_FALSE(form->p_menue->isVisible());
    // An empty result means a click on the board raised no question at all.
    EXPECT_EQ(ClickBoard(), QString());
}

TEST_F(ProblemMode, PiecesAreSetUpByDragAndRemovedByTheRightButton)
{
    form->bt_Schachaufgabe->click();
    // Moves the white queen from d1 to d4; in set-up a drag places a piece wherever it is dropped.
    Drag("d1", "d4");
    // A right click on e7 removes the black pawn; the right click on e8 hits the black king, which
    // stays, and adds no line to the listing.
    RightClick("e7");
    RightClick("e8");
    // A king's square takes no piece.
    Drag("d4", "e8");
    // The first 16 characters are ranks 8 and 7 of the board text: only e7 is empty, and e8 still
    // holds the king after the refused drag.
    EXPECT_EQ(form->Brett->Position().substr(0, 16), std::string("rnbqkbnrpppp ppp"));
    EXPECT_EQ(Game().Cells()[SquareIndex(SquareFromName("d4"))], 'Q');
    // The drag is listed as D1-D4 and the removal as E7-E7, a move from a square to itself; the
    // refused drag and the right click on the king add no line.
    EXPECT_EQ(ListedMoves(*form), (QStringList{QStringLiteral("1. D1-D4 Dame weiß   "),
                                               QStringLiteral("1. E7-E7 Bauer schwarz   ")}));
    // The removed black pawn is counted as a capture, as if it had been taken in play.
    EXPECT_EQ(form->CaptureLabels[1][0]->text(), QStringLiteral("1"));
    EXPECT_TRUE(InSetup());
}

TEST_F(ProblemMode, UnplayablePositionIsRefusedAndStaysOpenForEditing)
{
    form->bt_Schachaufgabe->click();
    // A black queen on e2 gives check to the white king on e1; with Black chosen to move, the
    // position is refused.
    Drag("d8", "e2");
    form->SA_AmZug->SetItemIndex(1);
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    form->btn_SAFertig->click();
    EXPECT_EQ(messageText,
              QStringLiteral("Diese Stellung ist nicht spielbar:\nDer weiße König steht "
                             "im Schach,\naber schwarz ist am Zug.\nKorrigiere die "
                             "Aufstellung oder wähle,\nwelche Farbe am Zug ist!"));
    EXPECT_TRUE(InSetup());
    EXPECT_FALSE(form->RegularGame);
    // The set-up drag still counts as one move: the refusal resets nothing.
    EXPECT_EQ(Game().MoveCount(), 1);
    // The chosen side is kept, so the user only has to correct what the message names.
    EXPECT_EQ(form->SA_AmZug->ItemIndex(), 1);

    // The set-up goes on: the queen steps out of line with the king, and the problem starts.
    Drag("e2", "a5");
    form->btn_SAFertig->click();
    EXPECT_TRUE(Normal());
    EXPECT_TRUE(Game().GameRunning);
}

// One set-up with its expected outcome; Drags holds from/to squares in pairs, and NextMove is
// empty when no game is expected to run.
struct TFinishRow
{
    const char* Name;
    std::vector<const char*> Drags;
    int SideChosen; // 0 White, 1 Black
    const char* Status;
    bool Running;
    bool WhiteToMove;
    QStringList Lines; // after one more move when a game runs
    const char* NextMove;
};

// Runs the same finish test for each TFinishRow, on top of the mouse helpers.
class ProblemFinish : public ProblemMode, public testing::WithParamInterface<TFinishRow>
{
};

TEST_P(ProblemFinish, StartsFromTheProblemForTheSideChosen)
{
    const TFinishRow& row = GetParam();
    form->bt_Schachaufgabe->click();
    // Takes the squares two at a time; the i + 1 bound drops a trailing square without a partner,
    // so eight entries make four drags.
    for (std::size_t i = 0; i + 1 < row.Drags.size(); i += 2)
        Drag(row.Drags[i], row.Drags[i + 1]);
    form->SA_AmZug->SetItemIndex(row.SideChosen);
    form->btn_SAFertig->click();

    EXPECT_TRUE(Normal());
    EXPECT_EQ(Status(), QStringLiteral("Status: ") + QString::fromUtf8(row.Status));
    EXPECT_EQ(Game().GameRunning, row.Running);
    EXPECT_EQ(Game().WhiteToMove(), row.WhiteToMove);
    EXPECT_FALSE(form->RegularGame);
    EXPECT_TRUE(Hint(form->Brett).isEmpty());
    // Only a running game accepts a move, so the move, clock and take-back checks apply only
    // there.
    if (row.Running)
    {
        const auto move = MoveFromText(row.NextMove);
        ASSERT_TRUE(form->Brett->PlayMove(move->From, move->To, false));
        // The side that moved waits now: its clock stands, the other one runs.
        const auto white = Game().WhiteTime;
        const auto black = Game().BlackTime;
        Game().ClockTick();
        // One tick after the move advances only the clock of the side now to move; for example,
        // when White was due, White moves, Black's clock gains 1 and White's gains 0.
        EXPECT_EQ((Game().WhiteTime - white).count(), row.WhiteToMove ? 0 : 1);
        EXPECT_EQ((Game().BlackTime - black).count(), row.WhiteToMove ? 1 : 0);
        // A problem offers no take-back, whatever the header timer finds.
        form->HeaderTimer().Kopf_TimerTimer();
        EXPECT_TRUE(form->btnUndo->isHidden());
    }
    EXPECT_EQ(ListedMoves(*form), row.Lines);
}

// Rows: White chosen after White's set-up move lists the next move as "2."; Black chosen lets
// Black reply as "1."; without any set-up move White moves even though Black was chosen; the
// fool's mate position with White to move is mate, so no game starts and NextMove is never used.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProblemFinish,
    testing::Values(TFinishRow{"white_where_black_was_due",
                               {"e2", "e4"},
                               0,
                               "Weiß ist am Zug",
                               true,
                               true,
                               {QStringLiteral("1. E2-E4 Bauer weiß   "),
                                QStringLiteral("2. D2-D4 Bauer weiß   ")},
                               "d2d4"},
                    TFinishRow{"black_where_black_was_due",
                               {"e2", "e4"},
                               1,
                               "Schwarz ist am Zug",
                               true,
                               false,
                               {QStringLiteral("1. E2-E4 Bauer weiß   "),
                                QStringLiteral("1. E7-E5 Bauer schwarz   ")},
                               "e7e5"},
                    TFinishRow{"no_setup_move_plays_white_whatever_was_chosen",
                               {},
                               1,
                               "Weiß ist am Zug",
                               true,
                               true,
                               {QStringLiteral("1. E2-E4 Bauer weiß   ")},
                               "e2e4"},
                    TFinishRow{"mate_for_the_side_chosen_starts_no_game",
                               {"f2", "f3", "e7", "e5", "g2", "g4", "d8", "h4"},
                               0,
                               "Schachmatt",
                               false,
                               true,
                               {QStringLiteral("1. F2-F3 Bauer weiß   "),
                                QStringLiteral("1. E7-E5 Bauer schwarz   "),
                                QStringLiteral("2. G2-G4 Bauer weiß   "),
                                QStringLiteral("2. D8-H4 Dame schwarz , Schachmatt  ")},
                               ""}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(ProblemMode, ComputerTakingTheSideToMoveMovesAtOnce)
{
    // A depth of 1 keeps the engine's search short, so the wait below ends quickly.
    form->tbDepth->setValue(1);
    form->bt_Schachaufgabe->click();
    Drag("e2", "e4");
    form->SA_AmZug->SetItemIndex(1);
    form->btn_SAFertig->click();
    ASSERT_TRUE(Game().GameRunning);
    EXPECT_EQ(form->rgComputer->ItemIndex(), 2) << "the computer plays neither side by itself";

    // Item 1 gives Black to the computer; Black is to move, so it starts searching at once without
    // another click.
    form->rgComputer->SetItemIndex(1);
    // Waits up to 30 s for a second listing line: the set-up move plus the computer's reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->lstMove->count() == 2; }, 30000));
    EXPECT_TRUE(Game().WhiteToMove());
    // The number "1." and the word "schwarz" show that the reply is Black's first move, counted
    // from the problem.
    EXPECT_TRUE(form->lstMove->item(1)->text().startsWith(QStringLiteral("1. ")));
    EXPECT_TRUE(form->lstMove->item(1)->text().contains(QStringLiteral("schwarz")));
}

TEST_F(ProblemMode, CancelReturnsToTheStartPositionWithoutAGame)
{
    const QString guidance = Hint(form->Brett);
    // Outside set-up, leaving it changes nothing.
    form->LeaveProblemSetup();
    EXPECT_EQ(Hint(form->Brett), guidance);
    EXPECT_TRUE(Normal());

    form->bt_Schachaufgabe->click();
    Drag("d1", "d5");
    RightClick("b8");
    form->btn_SACancel->click();
    EXPECT_TRUE(Normal());
    EXPECT_TRUE(form->RegularGame);
    EXPECT_FALSE(Game().GameRunning);
    // Cancelling drops both the queen drag and the removal from b8: the board, the listing and the
    // counter return to the start of a new game.
    EXPECT_EQ(form->Brett->Position(), std::string(StartBoardText));
    EXPECT_TRUE(ListedMoves(*form).isEmpty());
    EXPECT_EQ(form->CaptureLabels[1][1]->text(), QStringLiteral("0"));
    EXPECT_EQ(Status(), QStringLiteral("Status: klick \"Neues Spiel\"!\n           weiß beginnt"));
    EXPECT_TRUE(Hint(form->Brett).isEmpty());
    // With no game running, a click on the board offers a new one; ClickBoard answers no, so no
    // game starts.
    EXPECT_EQ(ClickBoard(),
              QStringLiteral("Du kannst einen neues Spiel beginnen!\nJetzt neues Spiel beginnen?"));
    EXPECT_FALSE(Game().GameRunning);
}
