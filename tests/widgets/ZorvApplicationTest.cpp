// What an event handler throws reaches the application's handler with its text; a second error
// while the handler runs ends the event loop, and without a handler the program terminates.
#include "widgets/ZorvApplication.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
void ThrowFromHandler(std::function<void()> thrower)
{
    QTimer::singleShot(0, qApp, std::move(thrower));
}

// Runs the event loop in a child that ends with the loop's status; a loop still running after a
// few seconds ends it with 3.
[[noreturn]] void RunEventLoop()
{
    QTimer::singleShot(5000, [] { std::_Exit(3); });
    std::_Exit(QApplication::exec());
}

struct TErrorRow
{
    const char* Name;
    std::function<void()> Thrower;
    const char* Message;
};

class PassedError : public testing::TestWithParam<TErrorRow>
{
};

TEST_P(PassedError, ReachesTheHandlerWithItsText)
{
    ASSERT_NE(TZorvApplication::Instance(), nullptr);
    QStringList messages;
    TZorvApplication::Instance()->OnException = [&messages](const QString& message)
    { messages << message; };
    ThrowFromHandler(GetParam().Thrower);
    QCoreApplication::processEvents();
    TZorvApplication::Instance()->OnException = nullptr;
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(GetParam().Message)});
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PassedError,
    testing::Values(TErrorRow{"standard_error_in_utf8",
                              [] { throw std::runtime_error("Zug \"e2e4\" ungültig\nZeile 2"); },
                              "Zug \"e2e4\" ungültig\nZeile 2"},
                    TErrorRow{"anything_else", [] { throw 7; }, "Unbekannter Fehler"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(ZorvApplication, AnErrorWhileTheHandlerRunsEndsTheEventLoopWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = []
    {
        // A handler whose own modal loop fails again: trapping that as well would never end.
        TZorvApplication::Instance()->OnException = [](const QString&)
        {
            ThrowFromHandler([] { throw std::runtime_error("Zweiter Fehler"); });
            QEventLoop notice;
            notice.exec();
        };
        ThrowFromHandler([] { throw std::runtime_error("Erster Fehler"); });
        RunEventLoop();
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(1), "");
}

TEST(ZorvApplication, WithoutAHandlerTheErrorTerminatesTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = []
    {
        ThrowFromHandler([] { throw std::runtime_error("Testfehler ohne Fänger"); });
        RunEventLoop();
    };
    EXPECT_EXIT(run(), testing::KilledBySignal(SIGABRT), "Testfehler ohne Fänger");
}
} // namespace
