/*
 * Drives the board with mouse and key events and checks the callbacks it fires and the pixels it
 * leaves. A table of drag situations runs as parameterised cases through TBoardDrag. For each row,
 * the events recorded from OnLegalMove and OnIllegalMove are compared with the row's Moves and
 * Illegal flags, and the position and the drag picture are checked afterwards. Separate tests
 * cover cancelling a drag, refusal by OnMouseDown, the set-up rules for kings, the hover hint, the
 * resize grip and the glide path of an animated knight move. That glide path is recorded by an
 * application-wide event filter on the drag picture's Move events.
 */
#include "BoardFixture.h"
#include "board/DragPicture.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QMoveEvent>

namespace
{
// The bare colour of a light square; a centre pixel that differs from it shows that a piece covers
// the square.
const QColor Silver(192, 192, 192);

// Where a drag ends: a square, or a point given relative to the control.
struct TDragRow
{
    // Also printed by PrintTo and turned into the test name by RowName.
    const char* Situation;
    // True runs the row in set-up mode (BeginSetup) instead of a new game.
    bool Setup;
    Square From;
    Square To;
    QPoint ToPoint; // used when To is None
    // Expects exactly one OnLegalMove from From to To, and the piece to end up on To.
    bool Moves;
    // Expects one OnIllegalMove naming From, after any legal event.
    bool Illegal;
};

// The point (5, 200) lies in the border strip left of the playing area, which starts at x 24, and
// (-8, 200) lies outside the control. The black-piece row expects no event of either kind, and E8
// holds the black king, onto which set-up mode refuses to drop.
const TDragRow DragRows[] = {
    {"legal drop makes the move", false, Square::E2, Square::E4, {}, true, false},
    {"own square puts it back", false, Square::E2, Square::E2, {}, false, false},
    {"illegal square", false, Square::E2, Square::E5, {}, false, true},
    {"released on the border", false, Square::E2, Square::None, {5, 200}, false, true},
    {"released outside the control", false, Square::E2, Square::None, {-8, 200}, false, true},
    {"black piece while White is to move", false, Square::E7, Square::E5, {}, false, false},
    {"set-up mode carries any piece anywhere", true, Square::E7, Square::E3, {}, true, false},
    {"set-up mode refuses the border", true, Square::E7, Square::None, {5, 200}, false, true},
    {"set-up mode keeps kings on the board", true, Square::D1, Square::E8, {}, false, true},
};

// Lets gtest print a row by its Situation text instead of the struct's raw bytes.
void PrintTo(const TDragRow& row, std::ostream* out)
{
    *out << row.Situation;
}

class TBoardDrag : public TBoardFixture, public testing::WithParamInterface<TDragRow>
{
};

// gtest test names may hold only letters, digits and underscores, so every other character becomes
// '_'; for example, "own square puts it back" becomes "own_square_puts_it_back".
std::string RowName(const testing::TestParamInfo<TDragRow>& info)
{
    std::string name;
    for (const char* c = info.param.Situation; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}
} // namespace

TEST_P(TBoardDrag, DropOrCancel)
{
    const TDragRow& row = GetParam();
    if (row.Setup)
        Board->Game().BeginSetup();
    else
        Board->Game().NewGame();
    std::vector<std::string> events;
    Board->OnLegalMove = [&](TChessBrd*, Square from, Square to, bool, bool, bool, bool,
                             const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&)
    { events.push_back("legal " + SquareName(from) + SquareName(to)); };
    Board->OnIllegalMove = [&](TChessBrd* sender, Square from)
    {
        EXPECT_EQ(sender, Board);
        events.push_back("illegal " + SquareName(from));
    };
    // Taken before the drag, so a refused or cancelled drop can be shown to leave the whole
    // position unchanged.
    const std::string before = Board->Position();
    // Cells is indexed by SquareIndex directly, without the -1 used for the Position string.
    const char piece = Board->Game().Cells()[SquareIndex(row.From)];
    const QPoint to = row.To != Square::None ? CentreOf(row.To) : row.ToPoint;

    QTest::mousePress(Board, Qt::LeftButton, {}, CentreOf(row.From));
    // A move halfway along, so the press turns into a drag before the release.
    QTest::mouseMove(Board, (CentreOf(row.From) + to) / 2);
    QTest::mouseRelease(Board, Qt::LeftButton, {}, to);

    std::vector<std::string> expected;
    if (row.Moves)
        expected.push_back("legal " + SquareName(row.From) + SquareName(row.To));
    if (row.Illegal)
        expected.push_back("illegal " + SquareName(row.From));
    EXPECT_EQ(events, expected);
    // Either the dragged piece now stands on the target square, or nothing on the board changed.
    if (row.Moves)
        EXPECT_EQ(Board->Game().Cells()[SquareIndex(row.To)], piece);
    else
        EXPECT_EQ(Board->Position(), before);
    // Whatever happened, the piece shows where it stands now and the drag picture is gone.
    const Square shown = row.Moves ? row.To : row.From;
    EXPECT_NE(Shot().pixelColor(CentreOf(shown)),
              TChessBrd::IsLightSquare(shown) ? Silver : QColor(128, 128, 128));
    const auto* picture = Window->findChild<TDragPicture*>();
    // The drag picture may never have been created, or it must be hidden.
    EXPECT_TRUE(picture == nullptr || !picture->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rows, TBoardDrag, testing::ValuesIn(DragRows), RowName);

TEST_F(TBoardFixture, EscapeOrTheOtherButtonCancelsADrag)
{
    Board->Game().NewGame();
    std::vector<Square> illegal;
    Board->OnIllegalMove = [&](TChessBrd*, Square from) { illegal.push_back(from); };

    QTest::mousePress(Board, Qt::LeftButton, {}, CentreOf(Square::G1));
    QTest::mouseMove(Board, CentreOf(Square::F3));
    // Escape in mid-drag cancels it, so the later release over F3 plays nothing and reports G1 as
    // illegal.
    QTest::keyClick(Board, Qt::Key_Escape);
    QTest::mouseRelease(Board, Qt::LeftButton, {}, CentreOf(Square::F3));

    QTest::mousePress(Board, Qt::LeftButton, {}, CentreOf(Square::B1));
    // A right-button press during a left drag also cancels it; neither release may then move the
    // B1 knight.
    QTest::mousePress(Board, Qt::RightButton, {}, CentreOf(Square::C3));
    QTest::mouseRelease(Board, Qt::RightButton, {}, CentreOf(Square::C3));
    QTest::mouseRelease(Board, Qt::LeftButton, {}, CentreOf(Square::C3));

    EXPECT_EQ(illegal, (std::vector<Square>{Square::G1, Square::B1}));
    EXPECT_EQ(Board->Game().Cells()[SquareIndex(Square::G1)], 'N');
    EXPECT_EQ(Board->Game().Cells()[SquareIndex(Square::B1)], 'N');
}

TEST_F(TBoardFixture, MouseDownHandlerCanRefuseThePickUp)
{
    Board->Game().NewGame();
    bool illegal = false;
    bool clicked = false;
    Board->OnIllegalMove = [&](TChessBrd*, Square) { illegal = true; };
    Board->OnClick = [&](TChessBrd*) { clicked = true; };
    // CancelDrag is called from inside the press itself, so no pick-up starts, both on a pawn (E2)
    // and on an empty square (E4).
    Board->OnMouseDown = [](TChessBrd* sender, Qt::MouseButton, int, int) { sender->CancelDrag(); };
    for (const Square pressed : {Square::E2, Square::E4})
    {
        QTest::mousePress(Board, Qt::LeftButton, {}, CentreOf(pressed));
        QTest::mouseRelease(Board, Qt::LeftButton, {}, CentreOf(Square::E4));
    }
    EXPECT_EQ(Board->Game().Cells()[SquareIndex(Square::E2)], 'P');
    EXPECT_FALSE(illegal);
    // Besides no move and no illegal report, the refused press must not raise OnClick either.
    EXPECT_FALSE(clicked) << "a refused press is no click on the board";
}

TEST_F(TBoardFixture, SetupDragIsRefusedOverAKing)
{
    Board->Game().BeginSetup();
    // Set to a distinct shape so the test can tell the drag cursor apart from the forbidden one.
    Board->DragCursor = QCursor(Qt::ClosedHandCursor);
    QTest::mousePress(Board, Qt::LeftButton, {}, CentreOf(Square::D1));
    QTest::mouseMove(Board, CentreOf(Square::E1));
    // Over E1, where the white king stands, a set-up drop would be refused, and the cursor shows
    // it before release.
    EXPECT_EQ(Board->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(Board, CentreOf(Square::E7));
    EXPECT_EQ(Board->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(Board, Qt::LeftButton, {}, CentreOf(Square::E7));
}

TEST_F(TBoardFixture, RightClickRemovesAllButKingsWhileSettingUp)
{
    Board->Game().BeginSetup();
    // Clicks on a pawn (E7), the black king (E8), an empty square (E5) and the white queen (D1);
    // only the pawn and the queen go.
    for (const Square square : {Square::E7, Square::E8, Square::E5, Square::D1})
        QTest::mouseClick(Board, Qt::RightButton, {}, CentreOf(square));
    const auto& cells = Board->Game().Cells();
    EXPECT_EQ(cells[SquareIndex(Square::E7)], ' ');
    EXPECT_EQ(cells[SquareIndex(Square::E8)], 'k');
    EXPECT_EQ(cells[SquareIndex(Square::D1)], ' ');
    // Expected to be 2 after these four clicks, of which only the ones on e7 and d1 removed a
    // piece.
    EXPECT_EQ(Board->Game().MoveCount(), 2);
}

TEST_F(TBoardFixture, HintNamesThePieceAndTheLastMovesStatus)
{
    Board->Game().NewGame();
    QTest::mouseMove(Board, CentreOf(Square::E2));
    // Hovering over a piece gives its name, colour and square; the empty E4 gives an empty hint.
    EXPECT_EQ(Board->HintText(), QString::fromUtf8("Bauer weiß auf E2"));
    QTest::mouseMove(Board, CentreOf(Square::E4));
    EXPECT_TRUE(Board->HintText().isEmpty());
    // Fool's mate: check while the game runs, mate once it has stopped.
    for (const auto& [from, to] :
         {std::pair{Square::F2, Square::F3}, {Square::E7, Square::E5}, {Square::G2, Square::G4}})
        ASSERT_TRUE(Board->PlayMove(from, to, false));
    Board->Game().SetPosition(Board->Position());
    ASSERT_TRUE(Board->PlayMove(Square::D8, Square::H4, false));
    // The mate must stop the game, since the hint below depends on the game having stopped.
    ASSERT_FALSE(Board->Game().GameRunning);
    QTest::mouseMove(Board, CentreOf(Square::H4));
    EXPECT_EQ(Board->HintText(), QString::fromUtf8("Dame schwarz auf H4, Schachmatt"));
    QTest::mouseMove(Board, CentreOf(Square::E4));
    // Once the game has stopped, an empty square shows the last move's status instead of an empty
    // hint.
    EXPECT_EQ(Board->HintText(), QString::fromUtf8("Dame schwarz auf H4, Schachmatt"));
    // The text is kept in HintText only; it is never placed in the widget's tooltip.
    EXPECT_TRUE(Board->toolTip().isEmpty());
}

TEST_F(TBoardFixture, ResizeGripFollowsThePointer)
{
    Board->SetResizable(true);
    // This point lies in the bottom-right corner of the fresh 368-pixel board, where the grip is.
    const QPoint grip(363, 363);
    QTest::mouseMove(Board, grip);
    EXPECT_EQ(Board->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(Board, Qt::LeftButton, {}, grip);
    // A one-pixel move after the press is enough to start resizing.
    QTest::mouseMove(Board, grip + QPoint(1, 1));
    ASSERT_TRUE(Board->Resizing);
    // As a worked number: (700 + 368) / 2 = 534, minus two 24-pixel borders leaves 486, and 486 /
    // 8 gives 60-pixel squares, so 8 × 60 + 48 = 528.
    QTest::mouseMove(Board, QPoint(700, 650));
    QTest::mouseRelease(Board, Qt::LeftButton, {}, QPoint(700, 650));
    EXPECT_FALSE(Board->Resizing);
    // The paint that follows the new width makes the control square again by itself.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // The mean of the new width 700 and the old height 368 gives 60-pixel squares.
    EXPECT_EQ(Board->size(), QSize(528, 528));
    QTest::mouseMove(Board, QPoint(200, 200));
    // Away from the grip, the cursor goes back to the arrow.
    EXPECT_EQ(Board->cursor().shape(), Qt::ArrowCursor);
}

namespace
{
// Records where the drag picture goes.
class TPictureMoves : public QObject
{
public:
    std::vector<QPoint> Steps;

protected:
    // Watches every object in the application but keeps only the Move events of a TDragPicture; it
    // returns false so each event is still delivered.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move && dynamic_cast<TDragPicture*>(watched) != nullptr)
            Steps.push_back(static_cast<QMoveEvent*>(event)->pos());
        return false;
    }
};
} // namespace

TEST_F(TBoardFixture, KnightGlidesSidewaysFirst)
{
    Board->resize(536, 536);
    Board->PaintControl();
    Board->Game().NewGame();
    Board->SetAnimateMoves(true);
    TPictureMoves moves;
    qApp->installEventFilter(&moves);
    // The filter is removed right after PlayMove, so all recorded steps happened during that call,
    // meaning the glide runs before PlayMove returns.
    ASSERT_TRUE(Board->PlayMove(Square::G1, Square::F3, false));
    qApp->removeEventFilter(&moves);

    // The drag picture moves in window coordinates, so the board's offset in the window is added
    // to the square origins.
    const QPoint from = Board->SquareOrigin(Square::G1) + BoardPos;
    const QPoint to = Board->SquareOrigin(Square::F3) + BoardPos;
    ASSERT_GE(moves.Steps.size(), 2U);
    EXPECT_EQ(moves.Steps.front(), from);
    EXPECT_EQ(moves.Steps.back(), to);
    std::size_t corner = 0;
    // The corner is the first step that leaves the starting row.
    while (corner < moves.Steps.size() && moves.Steps[corner].y() == from.y())
        ++corner;
    ASSERT_GT(corner, 0U);
    // The last step still in the starting row already has the target x, so the sideways leg ends
    // before the vertical leg starts.
    EXPECT_EQ(moves.Steps[corner - 1].x(), to.x()) << "sideways all the way first";
    for (std::size_t i = corner; i < moves.Steps.size(); ++i)
        EXPECT_EQ(moves.Steps[i].x(), to.x());
    // One pixel per step: 61 across and 122 up.
    EXPECT_EQ(moves.Steps.size(), 61U + 122U + 1U);
    const auto* picture = Window->findChild<TDragPicture*>();
    ASSERT_NE(picture, nullptr);
    // When the glide is over, the picture still exists but is hidden.
    EXPECT_FALSE(picture->isVisible());
}
