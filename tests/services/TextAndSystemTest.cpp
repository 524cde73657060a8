// Text helpers, version and system texts, the picture scaler and the window helpers.
#include "services/Services.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

struct RepeatRow
{
    const char* name;
    const char* text;
    int n;
    const char* expected;
};

class RepeatTextTest : public ::testing::TestWithParam<RepeatRow>
{
};

// RepeatText returns n − 1 copies: 12 blanks give 11, two copies of ab give one, and 1 or 0 give
// an empty text.
TEST_P(RepeatTextTest, RepeatsOneTimeFewer)
{
    EXPECT_EQ(RepeatText(QString::fromUtf8(GetParam().text), GetParam().n),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, RepeatTextTest,
                         ::testing::Values(RepeatRow{"twelve_give_eleven", " ", 12, "           "},
                                           RepeatRow{"two_give_one", "ab", 2, "ab"},
                                           RepeatRow{"one_gives_nothing", " ", 1, ""},
                                           RepeatRow{"zero_gives_nothing", " ", 0, ""},
                                           RepeatRow{"empty_text", "", 5, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CopyText, CountsFromOne)
{
    // Positions count from 1, and the count is cut at the end: starting at 7 with 99 takes the
    // last four letters of ten. A start past the end or a count of zero gives an empty text.
    EXPECT_EQ(CopyText(QStringLiteral("Schachmatt"), 1, 6), QStringLiteral("Schach"));
    EXPECT_EQ(CopyText(QStringLiteral("Schachmatt"), 7, 99), QStringLiteral("matt"));
    EXPECT_EQ(CopyText(QStringLiteral("Schach"), 9, 2), QString());
    EXPECT_EQ(CopyText(QStringLiteral("Schach"), 2, 0), QString());
}

TEST(ProgramTexts, VersionTitleAndInformation)
{
    // The version is the four build numbers joined by dots.
    EXPECT_EQ(ProgramVersion(), QStringLiteral("%1.%2.%3.%4")
                                    .arg(ZORV_VERSION_MAJOR + 0)
                                    .arg(ZORV_VERSION_MINOR + 0)
                                    .arg(ZORV_VERSION_PATCH + 0)
                                    .arg(ZORV_VERSION_TWEAK + 0));
    const QString title = ProgramTitleText();
    // The title runs name, Vers., version and ©, and it ends with one blank.
    EXPECT_TRUE(title.startsWith(ProgramBaseName() + " Vers. " + ProgramVersion() + " ©"));
    EXPECT_TRUE(title.endsWith(QLatin1Char(' ')));

    // Splitting on CR LF leaves an empty fifth piece because the last line also ends with CR LF.
    const QStringList lines = ProgramInfoText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5); // four lines, each ending with CR LF
    EXPECT_EQ(lines[0], ProgramBaseName() + " Version " + ProgramVersion());
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("©")));
    EXPECT_EQ(lines[2], "System: " + OperatingSystemName() + " ");
    // The computer line may carry either label, followed by the processor name.
    EXPECT_TRUE(lines[3] == "Computer (PC-System): " + ProcessorName() ||
                lines[3] == "Computer (Notebook): " + ProcessorName());
    EXPECT_TRUE(lines[4].isEmpty());
    // The operating system name also contains a build part.
    EXPECT_TRUE(OperatingSystemName().contains(QStringLiteral(" Build: ")));
}

struct ProcessorRow
{
    const char* name;
    const char* cpuInfo;
    const char* expected;
};

class ProcessorNameTest : public ::testing::TestWithParam<ProcessorRow>
{
};

TEST_P(ProcessorNameTest, ShortensBlankRuns)
{
    // Only the model name line counts. As the rows show, a single blank after the colon is not
    // part of the name, but a longer run still leaves one blank in front. A blank or missing name
    // gives undefiniert.
    EXPECT_EQ(ProcessorNameFromCpuInfo(QString::fromUtf8(GetParam().cpuInfo)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProcessorNameTest,
    ::testing::Values(ProcessorRow{"plain",
                                   "processor\t: 0\nmodel name\t: AMD EPYC 7B13\nflags\t: fpu\n",
                                   "AMD EPYC 7B13"},
                      ProcessorRow{"inner_runs",
                                   "model name\t: Intel(R)  Xeon(R)    CPU @ 2.20GHz\n",
                                   "Intel(R) Xeon(R) CPU @ 2.20GHz"},
                      ProcessorRow{"leading_run_keeps_one_blank",
                                   "model name\t:    Genuine   Intel\n", " Genuine Intel"},
                      ProcessorRow{"blank_name", "model name\t:   \n", "undefiniert"},
                      ProcessorRow{"no_name", "processor\t: 0\n", "undefiniert"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ScaledBitmap, CentresAProportionalPicture)
{
    QPixmap picture(100, 50);
    picture.fill(Qt::red);
    // A 100 × 50 picture in a 40 × 40 box keeps its 2:1 shape. The factor min(40/100, 40/50) = 0.4
    // gives 40 × 20.
    const QImage scaled = ScaledBitmap(picture, 40, 40).toImage();
    ASSERT_EQ(scaled.size(), QSize(40, 40));
    // A 40 × 20 picture from y = 10 to 30; the rest stays clear.
    EXPECT_EQ(scaled.pixelColor(20, 9).alpha(), 0);
    // Rows 10 and 29 are the first and last painted rows, and the picture spans the full width
    // from x = 0 to 39.
    EXPECT_EQ(scaled.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(scaled.pixelColor(0, 20), QColor(Qt::red));
    EXPECT_EQ(scaled.pixelColor(39, 29), QColor(Qt::red));
    EXPECT_EQ(scaled.pixelColor(20, 30).alpha(), 0);
}

TEST(BringWindowToFront, RestoresAndActivatesTheWindow)
{
    // A null window is refused with false.
    EXPECT_FALSE(BringWindowToFront(nullptr));
    QWidget other;
    QWidget window;
    window.showMinimized();
    other.show();
    // Another window must be active first, so the minimised one can only become active through
    // BringWindowToFront.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(BringWindowToFront(&window));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST(CentreOver, CentresOverAWindowOnScreenElseOnTheScreen)
{
    QWidget main;
    main.setGeometry(100, 80, 400, 300);
    QWidget window;
    window.resize(100, 50);
    // The main window has a geometry but is not shown, so the window is centred on the primary
    // screen's available area instead.
    CentreOver(&window, &main);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.geometry().center(), screen.center()) << "hidden main window";
    main.show();
    CentreOver(&window, &main);
    // Once the main window is shown, centring uses its frame, title bar included.
    EXPECT_EQ(window.geometry().center(), main.frameGeometry().center());
    CentreOver(&window, nullptr);
    EXPECT_EQ(window.geometry().center(), screen.center());
}

TEST(FitMainWindowToScreen, ScalesControlsAndFontsByTheSmallerFactorAndMaximises)
{
    QWidget window;
    window.resize(400, 300);
    auto* child = new QWidget(&window);
    child->setGeometry(40, 30, 100, 50);
    QFont font = child->font();
    font.setPixelSize(10);
    child->setFont(font);
    window.show();
    const QSize screen = window.screen()->geometry().size();
    // The smaller of the two ratios keeps the form's shape: a 1920 × 1080 screen gives min(4.8,
    // 3.6) = 3.6.
    const double factor = std::min(screen.width() / 400.0, screen.height() / 300.0);

    FitMainWindowToScreen(&window);
    EXPECT_TRUE(window.isMaximized());
    // Each child's position, size and pixel font size are multiplied by the factor and rounded. At
    // 3.6, the rectangle 40, 30, 100, 50 becomes 144, 108, 360, 180, and the font becomes 36.
    EXPECT_EQ(child->geometry(), QRect(qRound(40 * factor), qRound(30 * factor),
                                       qRound(100 * factor), qRound(50 * factor)));
    EXPECT_EQ(child->font().pixelSize(), qRound(10 * factor));
}
