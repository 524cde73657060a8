// Hint list: the hint over the item under the pointer.
#include "widgets/HintList.h"

#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class HintListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Twelve long entries in a list 120 by 80 give both hidden rows and texts wider than the
        // list.
        for (int move = 1; move <= 12; ++move)
            list.addItem(QStringLiteral("%1. e2-e4 Bauer weiß von E2 nach E4").arg(move));
        list.setGeometry(200, 200, 120, 80);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        // RowPoint uses this height to aim at the middle of a row; with 16-pixel rows, row 1 is
        // hit at y = 24.
        rowHeight = list.visualItemRect(list.item(0)).height();
    }

    void AskHint(int y)
    {
        QWidget* viewport = list.viewport();
        // This sends the ToolTip help event that Qt would send to the viewport when the pointer
        // rests at (5, y).
        QHelpEvent help(QEvent::ToolTip, QPoint(5, y), viewport->mapToGlobal(QPoint(5, y)));
        QCoreApplication::sendEvent(viewport, &help);
    }

    QPoint RowPoint(int row) const { return {5, row * rowHeight + rowHeight / 2}; }

    THintList list;
    int rowHeight = 0;
};
} // namespace

TEST_F(HintListTest, ShowsTheItemUnderThePointerOverTheItem)
{
    AskHint(RowPoint(1).y());
    EXPECT_EQ(list.ShownHint(), list.item(1)->text());
    const QLabel* popup = list.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(popup, nullptr);
    // The popup starts at the viewport's left edge, 2 pixels above the top of row 1 at y =
    // rowHeight, so it covers the item.
    EXPECT_EQ(popup->pos(), list.viewport()->mapToGlobal(QPoint(0, rowHeight - 2)));
    EXPECT_EQ(popup->palette().color(QPalette::Window), list.HintColor());
}

TEST_F(HintListTest, MovingToTheNextItemReplacesTheHint)
{
    QTest::mouseMove(list.viewport(), RowPoint(0));
    AskHint(RowPoint(0).y());
    EXPECT_EQ(list.ShownHint(), list.item(0)->text());
    QTest::mouseMove(list.viewport(), RowPoint(1));
    EXPECT_EQ(list.ShownHint(), QString()); // cancelled, so the next item's hint can show
    AskHint(RowPoint(1).y());
    EXPECT_EQ(list.ShownHint(), list.item(1)->text());
}

TEST_F(HintListTest, CountsRowsFromTheFirstVisibleItem)
{
    // The expected item 4 shows that the scroll bar counts whole items here; row 0 on screen is
    // then item 4.
    list.verticalScrollBar()->setValue(4);
    AskHint(RowPoint(0).y());
    EXPECT_EQ(list.ShownHint(), list.item(4)->text());
}

TEST_F(HintListTest, BelowTheLastItemShowsNothing)
{
    // Only two items are left, so row 3 lies below the last item.
    while (list.count() > 2)
        delete list.takeItem(list.count() - 1);
    AskHint(RowPoint(3).y());
    EXPECT_EQ(list.ShownHint(), QString());
}
