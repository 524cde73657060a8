// The application-wide hint follows the control under the pointer and its hint changes.
#include "widgets/HintService.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// Counts the ToolTip events that actually reach the widget, which shows whether the hint service
// let a Qt tooltip through.
class TTooltipCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int Tooltips = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            ++Tooltips;
        return QWidget::event(event);
    }
};

// A window with two hinted controls and an unhinted one inside a hinted panel.
class HintServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is divided into three 100-pixel columns; plain sits inside the hinted panel
        // and has no hint of its own.
        window.setGeometry(100, 100, 300, 100);
        start.setGeometry(0, 0, 100, 100);
        save.setGeometry(100, 0, 100, 100);
        panel.setGeometry(200, 0, 100, 100);
        plain.setGeometry(10, 10, 50, 50);
        SetHint(&start, QStringLiteral("Neues Spiel beginnen"));
        SetHint(&save, QStringLiteral("Spielverlauf speichern"));
        SetHint(&panel, QStringLiteral("Anzeige"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The pointer is moved off the window, and any hint left by an earlier test is cleared,
        // before the handler is attached, so received only records what the test itself causes.
        QCursor::setPos(0, 0);
        QCoreApplication::processEvents();
        SetApplicationHint(QString());
        SetHintHandler([this](const QString& hint) { received << hint; });
    }

    // The handler captures this and must not outlive the fixture.
    void TearDown() override { SetHintHandler({}); }

    void PointAt(QWidget& control)
    {
        // (5, 5) lies inside every control here; processEvents lets the service react before the
        // next step.
        QTest::mouseMove(&control, QPoint(5, 5));
        QCoreApplication::processEvents();
    }

    QWidget window;
    TTooltipCounter start{&window};
    QWidget save{&window};
    QWidget panel{&window};
    TTooltipCounter plain{&panel};
    QStringList received;
};
} // namespace

TEST_F(HintServiceTest, FollowsTheControlUnderThePointer)
{
    PointAt(start);
    PointAt(save);
    PointAt(plain); // no hint of its own: the panel's
    PointAt(start);
    // Pointing at start again is reported, because the hint changed from the panel's text.
    EXPECT_EQ(received, (QStringList{"Neues Spiel beginnen", "Spielverlauf speichern", "Anzeige",
                                     "Neues Spiel beginnen"}));
    EXPECT_EQ(ApplicationHint(), QStringLiteral("Neues Spiel beginnen"));
}

TEST_F(HintServiceTest, FollowsTheHintOfTheControlUnderThePointerOnly)
{
    PointAt(start);
    SetHint(&start, QStringLiteral("Bauer weiß auf E2"));
    SetHint(&save, QStringLiteral("anderswo"));
    // Only the change on the control under the pointer is reported; the change on save is not,
    // since the pointer is not over it.
    EXPECT_EQ(received, (QStringList{"Neues Spiel beginnen", "Bauer weiß auf E2"}));
}

TEST_F(HintServiceTest, ProgramSetsTheHintDirectlyAndTheHandlerCanBeDetached)
{
    SetApplicationHint(QStringLiteral("Herzlich willkommen!"));
    SetHintHandler({});
    PointAt(save);
    // Only the direct change is recorded; once the handler is detached, the hint still follows the
    // pointer but reports to no one.
    EXPECT_EQ(received, QStringList{"Herzlich willkommen!"});
    EXPECT_EQ(ApplicationHint(), QStringLiteral("Spielverlauf speichern"));
}

TEST_F(HintServiceTest, QtTooltipsStayAwayFromHintedControls)
{
    const auto askTooltip = [](QWidget& control)
    {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&control, &help);
    };
    askTooltip(start);
    askTooltip(plain);
    // The ToolTip event is swallowed both for a control with its own hint and for one that takes
    // its panel's hint.
    EXPECT_EQ(start.Tooltips, 0);
    EXPECT_EQ(plain.Tooltips, 0);

    // Opting a control in lets its tooltip through; the setting is switched back afterwards.
    SetShowsOwnHintPopup(&start, true);
    askTooltip(start);
    EXPECT_EQ(start.Tooltips, 1);
    SetShowsOwnHintPopup(&start, false);
}
