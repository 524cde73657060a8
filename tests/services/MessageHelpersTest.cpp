// Key flushing, pauses, fading and the program's name.
#include "services/Services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// Counts what reaches it.
class TRecorder : public QWidget
{
public:
    // Key presses and releases both count here, and only QEvent::User counts in Others, so the
    // many other events Qt sends a widget are left out of both counters.
    int Keys = 0;
    int Others = 0;

protected:
    // Counts first and then hands the event on, so the widget keeps its normal handling.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++Keys;
        else if (event->type() == QEvent::User)
            ++Others;
        return QWidget::event(event);
    }
};

void PostKey(QObject* receiver, QEvent::Type type, int key)
{
    QCoreApplication::postEvent(receiver, new QKeyEvent(type, key, Qt::NoModifier));
}
} // namespace

TEST(FlushKeyboardMessages, SwallowsQueuedKeysAndDeliversEverythingElse)
{
    // The user event is queued between key events, so the test shows that the flush drops the keys
    // around it and still delivers it.
    TRecorder mainWindow;
    PostKey(&mainWindow, QEvent::KeyPress, Qt::Key_Return);
    QCoreApplication::postEvent(&mainWindow, new QEvent(QEvent::User));
    PostKey(&mainWindow, QEvent::KeyRelease, Qt::Key_Return);
    PostKey(&mainWindow, QEvent::KeyPress, Qt::Key_A);

    // The return value is the number of key events dropped: the press, the release and the second
    // press, not the user event.
    EXPECT_EQ(FlushKeyboardMessages(), 3);
    EXPECT_EQ(mainWindow.Keys, 0);
    EXPECT_EQ(mainWindow.Others, 1);

    // Afterwards keys flow again.
    PostKey(&mainWindow, QEvent::KeyPress, Qt::Key_B);
    // Posted events reach the widget only when the event loop runs, so this call is what delivers
    // the new key.
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.Keys, 1);
    // The queue is empty now, so a second flush drops nothing.
    EXPECT_EQ(FlushKeyboardMessages(), 0);
}

TEST(PauseWithMessages, ZeroReturnsWithoutHandlingEvents)
{
    TRecorder receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // A zero pause handles no events: the user event stays queued until processEvents runs.
    PauseWithMessages(0);
    EXPECT_EQ(receiver.Others, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.Others, 1);
}

TEST(PauseWithMessages, HandlesEventsForAtLeastTheDuration)
{
    TRecorder receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QElapsedTimer clock;
    clock.start();
    PauseWithMessages(40);
    // The pause lasts at least 40 ms and handles the queued event within that time.
    EXPECT_GE(clock.elapsed(), 40);
    EXPECT_EQ(receiver.Others, 1);
}

TEST(FadeWindow, EndsAtTheLastStepOrAtTheTop)
{
    QWidget window;
    window.show();
    // Fading out from 255 in steps of 5 sets 251, 247, ... 7, 3 and stops there.
    FadeWindow(&window, false, 5, 255);
    // The tolerance of 0.002 is about half of one step of 1/255, so the check pins the exact last
    // step.
    EXPECT_NEAR(window.windowOpacity(), 3 / 255.0, 0.002);
    // Fading in stops at the top value given, here 200, not at full opacity.
    FadeWindow(&window, true, 5, 200);
    EXPECT_NEAR(window.windowOpacity(), 200 / 255.0, 0.002);
}

TEST(ProgramBaseName, IsTheProgramFileWithoutFolder)
{
    EXPECT_EQ(ProgramBaseName(), QStringLiteral("zorv_services_tests"));
}
