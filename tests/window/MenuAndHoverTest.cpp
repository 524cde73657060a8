// The menu that opens on hover, the hover effects, the hint balloon at the logo and the
// proportional re-layout.
#include "FormFixture.h"
#include "widgets/Balloon.h"
#include "widgets/HintService.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>

namespace
{
// Collects the balloons that are visible top-level windows; hidden ones do not count.
QList<TBalloon*> OpenBalloons()
{
    QList<TBalloon*> open;
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (auto* balloon = qobject_cast<TBalloon*>(window);
            balloon != nullptr && balloon->isVisible())
            open.append(balloon);
    }
    return open;
}
} // namespace

using MenuAndHover = FormFixture;

TEST_F(MenuAndHover, MenuOpensOnTheMenuImageStaysOnItsEntriesAndClosesOnTheBoard)
{
    ASSERT_FALSE(form->p_menue->isVisible());
    Hover(form->btnMenue);
    EXPECT_TRUE(form->p_menue->isVisible());
    // The menu always opens at this fixed place in its parent.
    EXPECT_EQ(form->p_menue->pos(), QPoint(0, 27));
    // Resting on the menu image does not toggle it back.
    Hover(form->btnMenue);
    EXPECT_TRUE(form->p_menue->isVisible());
    for (QPushButton* entry : form->MenuEntries)
        Hover(entry);
    EXPECT_TRUE(form->p_menue->isVisible());
    // The board is a participant of its own, so moving there closes the menu and becomes the last
    // hover control.
    Hover(form->Brett);
    EXPECT_FALSE(form->p_menue->isVisible());
    EXPECT_EQ(form->LastHoverControl, form->Brett);
}

TEST_F(MenuAndHover, MenuImageClickTogglesAndSetupKeepsTheMenuClosed)
{
    emit form->btnMenue->Click();
    EXPECT_TRUE(form->p_menue->isVisible());
    emit form->btnMenue->Click();
    EXPECT_FALSE(form->p_menue->isVisible());
    // While a position is being set up, hovering the menu image does not open the menu.
    Game().BeginSetup();
    Hover(form->btnMenue);
    EXPECT_FALSE(form->p_menue->isVisible());
}

TEST_F(MenuAndHover, CloseImageStaysHighlightedUntilAnotherParticipant)
{
    // Hovering the grey close image hides it and shows the red one in its place.
    Hover(form->BtnEndeG);
    EXPECT_FALSE(form->BtnEndeG->isVisible());
    EXPECT_TRUE(form->BtnEndeR->isVisible());
    // The highlighted image itself takes no part: the pointer resting there changes nothing.
    Hover(form->BtnEndeR);
    EXPECT_TRUE(form->BtnEndeR->isVisible());
    // Moving to any other participant swaps the grey image back.
    Hover(form->Display);
    EXPECT_TRUE(form->BtnEndeG->isVisible());
    EXPECT_FALSE(form->BtnEndeR->isVisible());
}

TEST_F(MenuAndHover, MinimiseButtonTurnsLimeUnderThePointer)
{
    const QColor lime(0, 255, 0);
    Hover(form->btnMinimize);
    EXPECT_EQ(form->btnMinimize->FontColor(), lime);
    Hover(form->lb_kopf);
    // Moving onto the header sets the font back to this colour.
    EXPECT_EQ(form->btnMinimize->FontColor(), QColor(209, 225, 250));
}

TEST_F(MenuAndHover, GlassButtonShineLightsAtOnceAndReturnsAtTheNextMove)
{
    const QColor lime(0, 255, 0);
    const QColor white(Qt::white);
    Hover(form->btnStart);
    EXPECT_EQ(form->btnStart->ShineColor(), lime);
    // From one button straight to the next: the new one lights first ...
    Hover(form->btnSave);
    EXPECT_EQ(form->btnSave->ShineColor(), lime);
    EXPECT_EQ(form->btnStart->ShineColor(), lime);
    // ... and the old one turns white at the second move.
    Hover(form->btnSave);
    EXPECT_EQ(form->btnStart->ShineColor(), white);
    EXPECT_EQ(form->btnSave->ShineColor(), lime);
    // The board is no panel of the display: the shine stays.
    Hover(form->Brett);
    EXPECT_EQ(form->btnSave->ShineColor(), lime);
    // The display is a participant, so moving there makes the shine white again.
    Hover(form->Display);
    EXPECT_EQ(form->btnSave->ShineColor(), white);
}

struct HintRow
{
    const char* name;
    const char* hint;
    // Whether a balloon is expected to be open after the hint is set.
    bool shown;
};

class HintBalloon : public FormFixture, public ::testing::WithParamInterface<HintRow>
{
};

TEST_P(HintBalloon, ShowsLongHintsAtTheLogoAndClosesForShortOnes)
{
    // A balloon is open before every row.
    SetApplicationHint(QStringLiteral("Neues Spiel beginnen"));
    ASSERT_EQ(OpenBalloons().size(), 1);

    // The rows put the limit between three and four characters after trimming: "Menü" opens a
    // balloon, "   abc   " closes it.
    SetApplicationHint(QString::fromUtf8(GetParam().hint));
    const QList<TBalloon*> open = OpenBalloons();
    ASSERT_EQ(open.size(), GetParam().shown ? 1 : 0);
    if (GetParam().shown)
    {
        TBalloon* balloon = open.first();
        // The arrow tip sits 2 pixels above the logo's top-left corner, both compared in global
        // coordinates.
        EXPECT_EQ(balloon->mapToGlobal(balloon->ArrowTip()),
                  form->i_logo->mapToGlobal(QPoint(0, 0)) - QPoint(0, 2));
        // The balloon stands above and to the left of the logo.
        EXPECT_LT(balloon->geometry().top(), form->i_logo->mapToGlobal(QPoint(0, 0)).y());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HintBalloon,
                         ::testing::Values(HintRow{"greeting", "Herzlich willkommen!", true},
                                           HintRow{"four_characters", "Menü", true},
                                           HintRow{"three_after_trimming", "   abc   ", false},
                                           HintRow{"none", "", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuAndHover, NewGameClosesTheMenuAndTheBalloon)
{
    Hover(form->btnMenue);
    SetApplicationHint(QStringLiteral("Neues Spiel beginnen"));
    ASSERT_TRUE(form->p_menue->isVisible());
    // A new game closes both the menu and the balloon, and starts the game.
    form->bt_neu->click();
    EXPECT_FALSE(form->p_menue->isVisible());
    EXPECT_TRUE(OpenBalloons().isEmpty());
    EXPECT_TRUE(Game().GameRunning);
}

TEST_F(MenuAndHover, ResizingScalesEveryControlAndItsFontAndBack)
{
    const QRect designed = form->btnStart->geometry();
    const int designedFont = form->btnStart->font().pixelSize();
    // Doubling the window doubles every control's geometry and the pixel size of its font.
    form->resize(2 * form->width(), 2 * form->height());
    EXPECT_EQ(form->btnStart->geometry(), QRect(2 * designed.x(), 2 * designed.y(),
                                                2 * designed.width(), 2 * designed.height()));
    EXPECT_EQ(form->btnStart->font().pixelSize(), 2 * designedFont);
    // A list lays its viewport out itself.
    EXPECT_EQ(form->lstMove->viewport()->geometry().size(),
              form->lstMove->contentsRect().size() -
                  QSize(form->lstMove->verticalScrollBar()->isVisible()
                            ? form->lstMove->verticalScrollBar()->width()
                            : 0,
                        0));
    // 868 by 567 is taken as the designed size: back at it, geometry and font are exactly as they
    // were at the start.
    form->resize(868, 567);
    EXPECT_EQ(form->btnStart->geometry(), designed);
    EXPECT_EQ(form->btnStart->font().pixelSize(), designedFont);
}

TEST_F(MenuAndHover, ImageButtonsAreNamedByTheirHintsForScreenReaders)
{
    for (TClickImage* image :
         {form->btnMenue, form->btnDownload, form->BtnEndeG, form->BtnEndeR, form->btnUndo})
    {
        // A screen reader's name for each image has to be its hint, and none of these hints may be
        // empty.
        const QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(image);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), Hint(image));
        EXPECT_FALSE(Hint(image).isEmpty());
    }
}
