// The eyes: pupil sizes for the control's size, where the pupils go for a pointer near, far and
// level with an eye, eyes too small to move in, the square rule, and following the pointer.
#include "widgets/Augen.h"

#include <QCursor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
struct TPupilCase
{
    const char* Name;
    QSize Size;
    int Eye;
    QPoint Pointer;  // relative to the control's top left corner on screen
    QPoint Expected; // likewise
    int Radius;
    int Margin;
    int EyeWidth;
};

class PupilPosition : public testing::TestWithParam<TPupilCase>
{
};

TEST_P(PupilPosition, FollowsThePointerInsideTheEye)
{
    const TPupilCase& row = GetParam();
    TAugen eyes;
    eyes.SetBounds(100, 120, row.Size.width(), row.Size.height());
    const QPoint origin = eyes.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(eyes.PupilRadius(), row.Radius);
    EXPECT_EQ(eyes.PupilMargin(), row.Margin);
    EXPECT_EQ(eyes.EyeWidth(), row.EyeWidth);
    EXPECT_EQ(eyes.PupilPosition(row.Eye, origin + row.Pointer), origin + row.Expected);
}

// 25 × 17: eye centres (6, 8.5) and (19, 8.5), the pupils travel 3.5 across and 6.5 up and down.
// 10 × 10: centres (2, 5) and (8, 5), travel 1 and 4. 6 × 2: no room to travel.
INSTANTIATE_TEST_SUITE_P(
    Eyes, PupilPosition,
    testing::Values(
        TPupilCase{"inside_under_the_pointer", {25, 17}, 0, {7, 10}, {7, 10}, 2, 2, 11},
        TPupilCase{"far_right_below_on_the_edge", {25, 17}, 0, {406, 409}, {9, 11}, 2, 2, 11},
        TPupilCase{"far_left_above_on_the_edge", {25, 17}, 0, {-394, -391}, {2, 5}, 2, 2, 11},
        TPupilCase{"right_eye_far_left_below", {25, 17}, 1, {-281, 208}, {15, 10}, 2, 2, 11},
        TPupilCase{"right_eye_far_right_above", {25, 17}, 1, {319, -291}, {22, 5}, 2, 2, 11},
        TPupilCase{"straight_above_clamped", {25, 17}, 0, {6, -300}, {6, 2}, 2, 2, 11},
        TPupilCase{"straight_above_near", {25, 17}, 0, {6, 5}, {6, 5}, 2, 2, 11},
        TPupilCase{"level_far_right_only_sideways", {10, 10}, 0, {300, 5}, {3, 5}, 1, 1, 4},
        TPupilCase{"level_far_left_only_sideways", {10, 10}, 1, {-300, 5}, {7, 5}, 1, 1, 4},
        TPupilCase{"no_room_stays_in_the_middle", {6, 2}, 1, {50, 40}, {5, 1}, 1, 1, 2},
        TPupilCase{"large_eyes", {100, 100}, 0, {25, 50}, {25, 50}, 10, 11, 49}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(Augen, SetBoundsKeepsTheHeightAtMostTheWidth)
{
    TAugen eyes;
    eyes.SetBounds(3, 4, 20, 30);
    EXPECT_EQ(eyes.geometry(), QRect(3, 4, 20, 20));
    eyes.SetBounds(3, 4, 30, 20);
    EXPECT_EQ(eyes.geometry(), QRect(3, 4, 30, 20));
}

TEST(Augen, PupilsFollowThePointerWhileActive)
{
    TAugen eyes;
    eyes.SetBounds(200, 150, 25, 17);
    eyes.SetPupilColor(QColor(58, 110, 165));
    eyes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eyes));
    const QPoint origin = eyes.mapToGlobal(QPoint(0, 0));

    QCursor::setPos(origin + QPoint(406, 409));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eyes.Pupil(0) == origin + QPoint(9, 11); }, 1000));
    EXPECT_EQ(eyes.Pupil(1), eyes.PupilPosition(1, origin + QPoint(406, 409)));
    const QImage picture = eyes.grab().toImage();
    EXPECT_EQ(picture.pixelColor(9, 11), QColor(58, 110, 165));
    EXPECT_EQ(picture.pixelColor(3, 3), QColor(Qt::white)); // the far side of the eye

    // Switched off, the eyes lose their pupils and stop looking.
    eyes.SetActive(false);
    QCursor::setPos(origin + QPoint(-300, -300));
    QTest::qWait(3 * TCustomAugen::TrackInterval);
    EXPECT_EQ(eyes.Pupil(0), QPoint(-1, -1));
}
} // namespace
