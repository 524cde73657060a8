// The scrolling text, driven tick by tick: how its lines look, how the pointer and a click work on
// links, and how the text moves and comes round again.
#include "widgets/ScrollingText.h"

#include "widgets/DesignedFonts.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QMouseEvent>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
const QColor Background(154, 123, 31);
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
constexpr int Width = 260;
constexpr int Height = 100;

// Line 0 looks like a link but is the title; lines 4 and 5 are links.
const QStringList Lines = {
    QStringLiteral("http://titel.example"),
    QStringLiteral("Fett"),
    QStringLiteral("  #Fett "),
    QString(),
    QStringLiteral("https://www.zorv-software.example"),
    QStringLiteral("http://zweite.example"),
    QStringLiteral("Ende"),
};

// Receives the addresses the desktop is asked to open.
class TUrlRecorder : public QObject
{
    Q_OBJECT

public:
    TUrlRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    }
    ~TUrlRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QStringList Opened;

public slots:
    void Open(const QUrl& url) { Opened << url.toString(); }
};

class ScrollingText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        text.resize(Width, Height);
        text.SetLines(Lines);
        text.SetActive(true);
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            text.Tick();
    }

    // Ticks until line 0 stands at the top: line i then fills the band at i × LineHeight.
    void ScrollToTheTop() { Ticks(Height); }

    QImage Shot() { return text.grab().toImage(); }

    // The rows of line i on the picture, when line 0 stands at the given offset.
    QRect Band(int line, int offset = 0) const
    {
        return QRect(0, line * text.LineHeight() + offset, Width, text.LineHeight());
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
    {
        QMouseEvent event(type, QPointF(at), text.mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(&text, &event);
    }

    TScrollingText text;
};

bool HasColour(const QImage& image, const QRect& band, const QColor& colour)
{
    for (int y = std::max(0, band.top()); y <= std::min(image.height() - 1, band.bottom()); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// The pixels of the band that are not background, and how wide they spread.
struct TInk
{
    int Pixels = 0;
    int Width = 0;
    int WidestRun = 0; // the longest run of inked pixels in one row
};

TInk InkOf(const QImage& image, const QRect& band)
{
    TInk ink;
    int left = image.width();
    int right = -1;
    for (int y = band.top(); y <= band.bottom(); ++y)
    {
        int run = 0;
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixelColor(x, y) == Background)
            {
                run = 0;
                continue;
            }
            ++ink.Pixels;
            left = std::min(left, x);
            right = std::max(right, x);
            ink.WidestRun = std::max(ink.WidestRun, ++run);
        }
    }
    ink.Width = right - left + 1;
    return ink;
}

QImage Rows(const QImage& image, int top, int count)
{
    return image.copy(0, top, image.width(), count);
}
} // namespace

TEST_F(ScrollingText, DrawsTitleBoldLinesWithoutTheirHashAndLinksInBlue)
{
    ScrollToTheTop();
    const QImage shot = Shot();
    EXPECT_TRUE(HasColour(shot, Band(0), Navy));
    EXPECT_FALSE(HasColour(shot, Band(0), Blue)) << "the first line is never a link";
    for (int link : {4, 5})
    {
        SCOPED_TRACE(link);
        EXPECT_TRUE(HasColour(shot, Band(link), Blue));
        EXPECT_FALSE(HasColour(shot, Band(link), Navy));
    }
    const TInk regular = InkOf(shot, Band(1));
    const TInk bold = InkOf(shot, Band(2));
    EXPECT_GT(bold.Pixels, regular.Pixels);
    // As wide as the bold word alone: the "#" is not drawn.
    QFont boldFont = CanvasFont();
    boldFont.setBold(true);
    EXPECT_LE(bold.Width, QFontMetrics(boldFont).horizontalAdvance(QStringLiteral("Fett")) + 1);
    EXPECT_EQ(InkOf(shot, Band(3)).Pixels, 0) << "an empty line leaves a gap";
}

TEST_F(ScrollingText, LinkUnderThePointerIsRedAndUnderlinedWithTheHandCursorAndOpensOnClick)
{
    TUrlRecorder recorder;
    ScrollToTheTop();
    const QPoint onLink4(Width / 2, Band(4).center().y());
    Mouse(QEvent::MouseMove, onLink4);
    EXPECT_EQ(text.cursor().shape(), Qt::PointingHandCursor);
    text.Tick();
    const QImage shot = Shot();
    EXPECT_TRUE(HasColour(shot, Band(4, -1), Red));
    EXPECT_FALSE(HasColour(shot, Band(5, -1), Red));
    const int advance = QFontMetrics(CanvasFont()).horizontalAdvance(Lines[4]);
    EXPECT_GE(InkOf(shot, Band(4, -1)).WidestRun, advance * 3 / 4) << "no underline";

    Mouse(QEvent::MouseButtonPress, onLink4, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, onLink4, Qt::LeftButton);
    EXPECT_EQ(recorder.Opened, QStringList{Lines[4]});

    // Neither the title nor a right click opens anything, and the title shows no hand.
    const QPoint onTitle(Width / 2, Band(0, -1).center().y());
    Mouse(QEvent::MouseMove, onTitle);
    EXPECT_NE(text.cursor().shape(), Qt::PointingHandCursor);
    Mouse(QEvent::MouseButtonPress, onTitle, Qt::LeftButton);
    Mouse(QEvent::MouseButtonPress, onLink4 + QPoint(0, -1), Qt::RightButton);
    text.Tick();
    EXPECT_EQ(recorder.Opened, QStringList{Lines[4]});
    EXPECT_FALSE(HasColour(Shot(), Band(4, -2), Red)) << "the link turns blue again";
}

TEST_F(ScrollingText, PointerAtRestFollowsTheLinesThatScrollBeneathIt)
{
    TUrlRecorder recorder;
    ScrollToTheTop();
    const QPoint onLink5(Width / 2, Band(5).center().y());
    Mouse(QEvent::MouseMove, onLink5);
    EXPECT_EQ(text.cursor().shape(), Qt::PointingHandCursor);
    // One line height later the last line, no link, stands under the resting pointer.
    Ticks(text.LineHeight());
    EXPECT_NE(text.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(HasColour(Shot(), Band(5, -text.LineHeight()), Red));
    Mouse(QEvent::MouseButtonPress, onLink5, Qt::LeftButton);
    EXPECT_TRUE(recorder.Opened.isEmpty());
}

TEST_F(ScrollingText, PassesOneLineInLineHeightTicksAlsoAcrossAPauseAndComesRoundAgain)
{
    const int lineHeight = text.LineHeight();
    const auto expectOneLineUp = [&](const QImage& before) {
        EXPECT_EQ(Rows(Shot(), 0, Height - lineHeight),
                  Rows(before, lineHeight, Height - lineHeight));
    };
    Ticks(20);
    QImage before = Shot();
    Ticks(lineHeight);
    expectOneLineUp(before);

    // Stopped and started again where line 0 stands one pixel above the top, it goes on.
    Ticks(Height + 1 - 20 - lineHeight);
    before = Shot();
    text.SetActive(false);
    EXPECT_FALSE(HasColour(Shot(), QRect(0, 0, Width, Height), Navy)) << "drawn while inactive";
    text.SetActive(true);
    Ticks(lineHeight);
    expectOneLineUp(before);

    // Once every line has left at the top, the text comes in again from below.
    const int round = Height + static_cast<int>(Lines.size()) * lineHeight;
    before = Shot();
    Ticks(round);
    EXPECT_EQ(Shot(), before);
}

TEST_F(ScrollingText, ScreenReaderReadsTheWholeTextAsDrawn)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Informationen"));
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("http://titel.example\nFett\nFett\n\nhttps://www.zorv-software."
                             "example\nhttp://zweite.example\nEnde"));
}

#include "ScrollingTextTest.moc"
