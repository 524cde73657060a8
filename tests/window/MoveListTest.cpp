// The move list: each line shows the position its half-move made, moves are refused while an
// earlier position is shown, the computer goes on once the last line is shown again, and the
// take-back of the last move pair.
#include "window/MoveList.h"

#include "FormFixture.h"
#include "board/DragPicture.h"
#include "widgets/TrackBar.h"
#include "window/ClickImage.h"

#include <array>
#include <string>
#include <vector>

namespace
{
// What the window shows after a half-move.
struct TShownState
{
    std::string Position;
    bool WhiteToMove = true;
    int CurrentMove = 1;
    QString Status;
    std::array<std::array<QString, 5>, 2> Counters;
};

class MoveList : public FormFixture
{
protected:
    THintList& List() { return *form->lstMove; }

    QPoint CentreOf(Square square) const { return form->Brett->SquareRect(square).center(); }

    void ClickLine(int row)
    {
        QListWidgetItem* line = List().item(row);
        ASSERT_NE(line, nullptr) << row;
        List().scrollToItem(line);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                          List().visualItemRect(line).center());
    }

    int SelectedRow()
    {
        const QList<QListWidgetItem*> selected = List().selectedItems();
        return selected.isEmpty() ? -1 : List().row(selected.first());
    }

    TShownState Shown()
    {
        TShownState state{
            form->Brett->Position(), Game().WhiteToMove(), Game().CurrentMove(), Status(), {}};
        for (std::size_t colour = 0; colour < 2; ++colour)
            for (std::size_t kind = 0; kind < 5; ++kind)
                state.Counters[colour][kind] = form->CaptureLabels[colour][kind]->text();
        return state;
    }

    // Plays the moves one by one and notes the position after each.
    std::vector<std::string> PlayNoting(const std::vector<std::string>& moves)
    {
        std::vector<std::string> positions;
        for (const std::string& move : moves)
        {
            Play({move});
            positions.push_back(form->Brett->Position());
        }
        return positions;
    }

    // Closes every message window that opens while it lives and keeps its text.
    class TMessageCloser
    {
    public:
        TMessageCloser()
        {
            QObject::connect(&m_poll, &QTimer::timeout, &m_poll,
                             [this]
                             {
                                 auto* window = qobject_cast<TForm_Message*>(
                                     QApplication::activeModalWidget());
                                 if (window == nullptr || !window->isVisible())
                                     return;
                                 Texts << window->StaticText1->text().trimmed();
                                 window->close();
                             });
            m_poll.start(10);
        }
        QStringList Texts;

    private:
        QTimer m_poll;
    };
};

// ---- Each line shows its half-move's position ----

struct TLineRow
{
    const char* Name;
    std::vector<std::string> SetupMoves; // empty: a normal game
    bool WhiteToMoveAfterSetup = true;
    std::vector<std::string> GameMoves;
    // For each line, the half-move (counted over set-up and game moves) whose position it shows.
    std::vector<int> ShownHalfMove;
};

class LineShowsItsPosition : public MoveList, public testing::WithParamInterface<TLineRow>
{
};

TEST_P(LineShowsItsPosition, WhenClicked)
{
    const TLineRow& row = GetParam();
    StartTwoPlayerGame();
    std::vector<std::string> positions;
    if (!row.SetupMoves.empty())
    {
        Game().BeginSetup();
        positions = PlayNoting(row.SetupMoves);
        Game().FinishSetup(row.WhiteToMoveAfterSetup);
        form->RegularGame = false;
    }
    for (const std::string& position : PlayNoting(row.GameMoves))
        positions.push_back(position);
    const bool whiteToMove = Game().WhiteToMove();
    const int currentMove = Game().CurrentMove();

    ASSERT_EQ(List().count(), static_cast<int>(row.ShownHalfMove.size()));
    // Every line, then back to the first and forth to the last.
    std::vector<int> clicks(row.ShownHalfMove.size());
    for (std::size_t i = 0; i < clicks.size(); ++i)
        clicks[i] = static_cast<int>(i);
    clicks.push_back(0);
    clicks.push_back(List().count() - 1);
    for (const int line : clicks)
    {
        ClickLine(line);
        EXPECT_EQ(
            form->Brett->Position(),
            positions[static_cast<std::size_t>(row.ShownHalfMove[static_cast<std::size_t>(line)])])
            << "line " << line << ": " << List().item(line)->text().toStdString();
        EXPECT_EQ(SelectedRow(), line);
        EXPECT_EQ(form->MoveList().EarlierLineSelected(), line != List().count() - 1);
    }
    // Looking back changes nothing of the game itself.
    EXPECT_EQ(Game().WhiteToMove(), whiteToMove);
    EXPECT_EQ(Game().CurrentMove(), currentMove);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LineShowsItsPosition,
    testing::Values(TLineRow{"game_with_capture_and_castling",
                             {},
                             true,
                             {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6",
                              "e1g1"},
                             {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                    // The first set-up move moves a black piece in White's slot, and Black is given
                    // the move where White would be due: White's slot of move 2 has no line.
                    TLineRow{"problem_given_to_the_side_not_due",
                             {"e7e5", "d2d4"},
                             false,
                             {"g8f6", "g1f3", "f6e4"},
                             {0, 1, 2, 3, 4}},
                    // White is given the move where Black was due: Black's slot of move 1 stays
                    // empty, and White's first move is move 2.
                    TLineRow{"problem_given_to_white_where_black_was_due",
                             {"e7e5"},
                             true,
                             {"d2d4", "g8f6"},
                             {0, 1, 2}}),
    [](const auto& row) { return std::string(row.param.Name); });

// ---- Looking back ----

TEST_F(MoveList, EarlierLineRefusesMovesUntilTheLastLineIsShownAgain)
{
    StartTwoPlayerGame();
    Play({"f2f3", "e7e5", "g2g4"});
    const std::string now = form->Brett->Position();
    // Selecting a line from the program shows nothing.
    List().setCurrentRow(0);
    EXPECT_EQ(form->Brett->Position(), now);
    List().setCurrentRow(2);

    ClickLine(0);
    const std::string afterF3 = form->Brett->Position();
    ASSERT_NE(afterF3, now);
    {
        TMessageCloser messages;
        QTest::mousePress(form->Brett, Qt::LeftButton, {}, CentreOf(Square::D8));
        for (const TDragPicture* picture : form->findChildren<TDragPicture*>())
            EXPECT_FALSE(picture->isVisible());
        QTest::mouseMove(form->Brett, CentreOf(Square::H4));
        QTest::mouseRelease(form->Brett, Qt::LeftButton, {}, CentreOf(Square::H4));
        EXPECT_EQ(messages.Texts,
                  QStringList{QStringLiteral(
                      "Kein Zug möglich!\nBitte auf den letzten Zug\nin der Zugliste klicken!")});
    }
    EXPECT_EQ(form->Brett->Position(), afterF3);
    EXPECT_EQ(List().count(), 3);

    // A click beside the lines leaves the line shown selected, so moves stay refused.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                      QPoint(20, List().viewport()->height() - 3));
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_TRUE(form->MoveList().EarlierLineSelected());

    ClickLine(2);
    EXPECT_EQ(form->Brett->Position(), now);
    QTest::mousePress(form->Brett, Qt::LeftButton, {}, CentreOf(Square::D8));
    QTest::mouseMove(form->Brett, CentreOf(Square::H4));
    QTest::mouseRelease(form->Brett, Qt::LeftButton, {}, CentreOf(Square::H4));
    ASSERT_EQ(List().count(), 4);
    EXPECT_EQ(Status(), QStringLiteral("Status: Schachmatt"));

    // After the game has ended a press on the board offers a new game, but not while looking back.
    ClickLine(1);
    TMessageCloser messages;
    QTest::mouseClick(form->Brett, Qt::LeftButton, {}, CentreOf(Square::E4));
    EXPECT_EQ(messages.Texts.size(), 1) << messages.Texts.join('|').toStdString();
}

TEST_F(MoveList, HoveredLineBecomesTheListsHintAndTheBalloon)
{
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5", "d1h5", "b8c6", "h5f7"});
    ASSERT_EQ(List().count(), 5);
    QListWidgetItem* check = List().item(4);
    const QPoint at = List().visualItemRect(check).center();
    // The pointer rests on the line: the application's hint follows the control under it.
    QCursor::setPos(List().viewport()->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, List().viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(List().viewport(), &move);
    EXPECT_EQ(Hint(form->lstMove), check->text());
    EXPECT_EQ(ApplicationHint(), check->text());
    EXPECT_EQ(form->b_hint->Text, QStringList{check->text()});
}

// ---- The computer goes on ----

// Showing an earlier line stops the engine. The computer then moves once the last line is
// clicked, or once who plays is chosen anew, which first shows the last line again.
TEST_F(MoveList, ComputerStoppedByLookingBackMovesFromTheLastPosition)
{
    form->tbDepth->setValue(1);
    form->rgComputer->SetItemIndex(1);
    form->btnStart->click();
    Play({"e2e4"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 2; }, 30000));
    // Deep enough to be still thinking when a line is clicked; quick again afterwards.
    form->tbDepth->setValue(8);
    Play({"a2a3"});
    ASSERT_TRUE(form->Brett->Thinking());
    ClickLine(0);
    EXPECT_FALSE(form->Brett->Thinking());
    form->tbDepth->setValue(1);
    ClickLine(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 4; }, 30000));

    form->tbDepth->setValue(8);
    Play({"h2h3"});
    const std::string now = form->Brett->Position();
    ASSERT_TRUE(form->Brett->Thinking());
    ClickLine(1);
    form->tbDepth->setValue(1);
    form->rgComputer->SetItemIndex(2);
    EXPECT_FALSE(form->MoveList().EarlierLineSelected());
    EXPECT_EQ(form->Brett->Position(), now);
    EXPECT_FALSE(form->Brett->Thinking());
    form->rgComputer->SetItemIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 6; }, 30000));
}

TEST_F(MoveList, TakeBackWithTheComputerAsWhiteLetsItMoveAgain)
{
    form->tbDepth->setValue(1);
    form->btnStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 1; }, 30000));
    Play({"g8f6"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 3; }, 30000));
    Play({"b8c6"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 5; }, 30000));
    ASSERT_FALSE(Game().WhiteToMove());

    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    EXPECT_EQ(Game().CurrentMove(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().count() == 3; }, 30000));
    EXPECT_FALSE(Game().WhiteToMove());
    EXPECT_EQ(SelectedRow(), 2);
}

// ---- Take-back ----

struct TTakeBackRow
{
    const char* Name;
    bool Setup;
    std::vector<std::string> Moves;
    int Kept; // half-moves left afterwards
};

class TakeBack : public MoveList, public testing::WithParamInterface<TTakeBackRow>
{
};

TEST_P(TakeBack, LeavesTheListTheCountersAndTheStatusOfThePositionKept)
{
    const TTakeBackRow& row = GetParam();
    StartTwoPlayerGame();
    if (row.Setup)
        Game().BeginSetup();
    std::vector<TShownState> shown{Shown()};
    for (const std::string& move : row.Moves)
    {
        Play({move});
        shown.push_back(Shown());
    }
    const bool takesBack = row.Kept < static_cast<int>(row.Moves.size());
    form->btnUndo->setVisible(true);

    QTest::mouseClick(form->btnUndo, Qt::LeftButton);

    const TShownState& expected = shown[static_cast<std::size_t>(row.Kept)];
    const TShownState now = Shown();
    EXPECT_EQ(now.Position, expected.Position);
    EXPECT_EQ(now.WhiteToMove, expected.WhiteToMove);
    EXPECT_EQ(now.CurrentMove, expected.CurrentMove);
    EXPECT_EQ(now.Status, expected.Status);
    EXPECT_EQ(now.Counters, expected.Counters);
    EXPECT_EQ(List().count(), row.Kept);
    EXPECT_EQ(List().isEnabled(), row.Kept > 0);
    EXPECT_EQ(SelectedRow(), row.Kept - 1);
    EXPECT_TRUE(form->btnUndo->isVisibleTo(form->btnUndo->parentWidget()));
    if (takesBack)
    {
        EXPECT_EQ(Game().WhiteTime.count(), 0);
        EXPECT_EQ(Game().BlackTime.count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TakeBack,
    testing::Values(
        // 2. dxe5 stays counted, 3. ... Bxc3+ goes; the check of 2. ... Bb4+ is the status again.
        TTakeBackRow{"white_to_move_drops_the_last_pair",
                     false,
                     {"d2d4", "e7e5", "d4e5", "f8b4", "c2c3", "b4c3"},
                     4},
        TTakeBackRow{"black_to_move_drops_whites_move_too",
                     false,
                     {"d2d4", "e7e5", "d4e5", "f8b4", "c2c3"},
                     2},
        TTakeBackRow{"nothing_replayed_leaves_the_start", false, {"e2e4", "e7e5", "g1f3"}, 0},
        TTakeBackRow{"first_half_move_is_not_taken_back", false, {"e2e4"}, 1},
        TTakeBackRow{"set_up_moves_are_not_taken_back", true, {"e2e4", "e7e5", "g1f3"}, 3}),
    [](const auto& row) { return std::string(row.param.Name); });
} // namespace
