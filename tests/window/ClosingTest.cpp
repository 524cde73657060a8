// Closing the game window ends the program by every path, also while a hint balloon is open. Each
// path runs the program's own window loop in a child process.
#include "FormFixture.h"
#include "UpdateServer.h"
#include "services/ProgramSettings.h"
#include "services/Services.h"
#include "widgets/BalloonControl.h"
#include "window/ClickImage.h"
#include "window/InternetUpdate.h"

#include <cstdlib>
#include <functional>

#include <QPushButton>
#include <QWindow>

namespace
{
// Runs the window loop, closes the window by the path once it is shown, with the logo's balloon
// open, and ends the child with the loop's status; a loop that outlives the window ends it with 3.
// The child ends at once, without the clean-up of a normal end that the test program does later.
[[noreturn]] void RunAndCloseBy(const std::function<void(TZorvChessForm&)>& path)
{
    QTimer::singleShot(300,
                       [path]
                       {
                           TZorvChessForm* form = ShownGameWindow();
                           if (form == nullptr)
                               std::_Exit(4);
                           form->ShowHintBalloon(QStringLiteral("Programm schließen"));
                           path(*form);
                           // The balloon comes back after the close, as a late hint would.
                           form->b_hint->ShowBalloon(false);
                       });
    QTimer::singleShot(10000, [] { std::_Exit(3); });
    std::_Exit(RunNewGameWindow());
}

struct TClosePath
{
    const char* Name;
    std::function<void(TZorvChessForm&)> Close;
};

// The close image, clicked while the automatic update check waits for a site that never answers.
void CloseDuringCheck(TZorvChessForm& form)
{
    static TUpdateServer site;
    site.Answer(QStringLiteral("/downloads/") + ProgramBaseName().toLower() +
                    QStringLiteral(".ini"),
                TAnswer::Stall("[ZORV]\r\nVersion=9999\r\n"));
    OpenProgramSettings()->setValue(QStringLiteral("Maker/Site"), site.Root());
    QTimer::singleShot(300, &form, [&form] { emit form.BtnEndeG->Click(); });
    form.InternetUpdate().AutoUpdateCheck();
}

class Closing : public testing::TestWithParam<TClosePath>
{
};

TEST_P(Closing, EndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunAndCloseBy(GetParam().Close), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Paths, Closing,
                         testing::Values(TClosePath{"close_image", [](TZorvChessForm& form)
                                                    { emit form.BtnEndeG->Click(); }},
                                         TClosePath{"menu_entry", [](TZorvChessForm& form)
                                                    { form.bt_ende->click(); }},
                                         TClosePath{"window_manager", [](TZorvChessForm& form)
                                                    { form.windowHandle()->close(); }},
                                         TClosePath{"during_the_update_check", CloseDuringCheck}),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
