#pragma once
// Drives a modal window from inside its modal loop: the action runs once a window of the kind is
// up and active. A guard closes any modal window still open after a few seconds, so a broken
// test fails instead of hanging.
#include <functional>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

template <typename TWindow> class TModalWindowWatch
{
public:
    TModalWindowWatch()
    {
        m_guard.setSingleShot(true);
        QObject::connect(&m_guard, &QTimer::timeout,
                         []
                         {
                             if (QWidget* open = QApplication::activeModalWidget())
                                 open->close();
                         });
    }

    void WhenShown(std::function<void(TWindow&)> action)
    {
        // Bound to the guard, so nothing runs once the watch is gone.
        QTimer::singleShot(0, &m_guard,
                           [this, action = std::move(action)]
                           {
                               auto* window =
                                   qobject_cast<TWindow*>(QApplication::activeModalWidget());
                               if (window == nullptr)
                                   return;
                               EXPECT_TRUE(QTest::qWaitForWindowActive(window));
                               Seen = true;
                               action(*window);
                           });
        m_started = true;
        m_guard.start(5000);
    }

    // The guard had to close a window.
    bool GuardFired() const { return m_started && !m_guard.isActive(); }

    bool Seen = false;

private:
    QTimer m_guard;
    bool m_started = false;
};
