// The message window: its size and buttons for notices and questions, and how it answers.
#include "services/Form_Message.h"
#include "services/Services.h"
#include "support/ModalWindowWatch.h"
#include "widgets/GlassButton.h"
#include "widgets/Shader.h"

#include <functional>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class MessageWindowTest : public ::testing::Test
{
protected:
    // Queues the action before the modal call. It has to come first because MessageWindow,
    // ShowNotice and AskYesNo block until the window closes.
    void WhenShown(std::function<void(TForm_Message&)> action)
    {
        m_watch.WhenShown(std::move(action));
    }

    // Each test must have seen the window and closed it itself. If the watch's five-second guard
    // closed it, the action did not end the modal loop.
    void TearDown() override
    {
        EXPECT_TRUE(m_watch.Seen) << "the message window never showed";
        EXPECT_FALSE(m_watch.GuardFired()) << "the guard had to close the window";
    }

    // Each test has its own watch, so its guard timer ends with the test.
    TModalWindowWatch<TForm_Message> m_watch;
};

struct GeometryRow
{
    const char* name;
    QString text;
    int buttons;
    bool expectWide; // wider than the minimum: width follows the widest line
};

class MessageWindowGeometry : public MessageWindowTest,
                              public ::testing::WithParamInterface<GeometryRow>
{
};

// Measures in an 11-pixel font of that family, so the expected widths follow whatever font the
// test process actually loaded.
int CanvasTextWidth(const QString& line)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return QFontMetrics(font).horizontalAdvance(line);
}

int CanvasTextHeight()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return QFontMetrics(font).height();
}
} // namespace

TEST_P(MessageWindowGeometry, SizesItselfAndPlacesTheButtons)
{
    const GeometryRow& row = GetParam();
    // The text is trimmed before splitting, so the row with blanks and CR LF around it still
    // counts as one line.
    const QStringList lines = row.text.trimmed().split(QLatin1Char('\n'));
    WhenShown(
        [&](TForm_Message& window)
        {
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, CanvasTextWidth(line));
            // Narrow text keeps the minimum width of 290. A wider line sets the width to its pixel
            // width plus 80, so a 250-pixel line gives 330.
            const int expectedWidth = row.expectWide ? widest + 80 : 290;
            EXPECT_EQ(window.width(), expectedWidth);
            // One empty line above the text.
            EXPECT_EQ(window.height(), CanvasTextHeight() * (lines.size() + 1) + 60);
            // The text starts with a line break, which is the extra line in the height. With one
            // line of text of height h, the window is 2h + 60 high.
            EXPECT_TRUE(window.StaticText1->text().startsWith(QLatin1Char('\n')));

            // The bottom panel is 4 pixels narrower than the window, and the button positions
            // below are measured inside it.
            const int panelWidth = window.PanBottom->width();
            EXPECT_EQ(panelWidth, expectedWidth - 4);
            // Bits of the buttons value pick the visible buttons: 4 is the close button, 2 is No
            // and 1 is Yes, so 3 shows Yes and No.
            EXPECT_EQ(window.btn_ok->isVisible(), (row.buttons & 4) != 0);
            EXPECT_EQ(window.btn_no->isVisible(), (row.buttons & 2) != 0);
            EXPECT_EQ(window.btn_yes->isVisible(), (row.buttons & 1) != 0);
            if (row.buttons == TForm_Message::ButtonClose)
            {
                // A lone close button is centred on the window width, e.g. (290 − 80) / 2 = 105.
                EXPECT_EQ(window.btn_ok->x(), (expectedWidth - 80) / 2);
            }
            else
            {
                // The buttons are 80 wide, with 10 between them and 10 from the right edge. A
                // 286-wide panel puts No at 196 and Yes at 106.
                EXPECT_EQ(window.btn_no->x(), panelWidth - 80 - 10);
                EXPECT_EQ(window.btn_yes->x(), panelWidth - 2 * 80 - 20);
            }
            for (const TGlassButton* button : {window.btn_ok, window.btn_no, window.btn_yes})
                EXPECT_EQ(button->geometry().top(), 7);
            // Closing from inside the action ends the modal loop so that MessageWindow returns.
            window.reject();
        });
    // Blocks until the action closes the window. The caption is left empty because the title is
    // not checked here.
    TForm_Message::MessageWindow(row.text, row.buttons, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MessageWindowGeometry,
    ::testing::Values(
        GeometryRow{"short_notice_is_290_wide_with_a_centred_button", "Gespeichert.", 4, false},
        GeometryRow{"blanks_and_breaks_around_the_text_are_dropped", "  \r\n Gespeichert. \r\n ", 4,
                    false},
        GeometryRow{"question_has_yes_and_no_at_the_right", "Jetzt neues Spiel beginnen?", 3,
                    false},
        GeometryRow{"long_line_sets_the_width",
                    "Es ist bereits ein Spielstand gespeichert, der ziemlich lang beschrieben "
                    "wird.\nDiesen überschreiben?",
                    3, true}),
    [](const auto& row) { return std::string(row.param.name); });

struct AnswerRow
{
    const char* name;
    int buttons;
    // Runs inside the modal loop and must end it, with a button, a key or by closing the window.
    std::function<void(TForm_Message&)> act;
    bool expected;
};

class MessageWindowAnswer : public MessageWindowTest,
                            public ::testing::WithParamInterface<AnswerRow>
{
};

TEST_P(MessageWindowAnswer, AnswersTrueOnlyForItsButtons)
{
    WhenShown(GetParam().act);
    // Only Yes, its Alt+J accelerator and the close button of a notice answer true. No, Escape,
    // Return, Enter on a notice and closing the window all answer false.
    EXPECT_EQ(TForm_Message::MessageWindow(QStringLiteral("Frage?"), GetParam().buttons,
                                           QStringLiteral("Frage:")),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MessageWindowAnswer,
    ::testing::Values(
        AnswerRow{"yes_button", 3,
                  [](TForm_Message& w) { QTest::mouseClick(w.btn_yes, Qt::LeftButton); }, true},
        AnswerRow{"no_button", 3,
                  [](TForm_Message& w) { QTest::mouseClick(w.btn_no, Qt::LeftButton); }, false},
        AnswerRow{"yes_by_its_accelerator", 3,
                  [](TForm_Message& w) { QTest::keyClick(&w, Qt::Key_J, Qt::AltModifier); }, true},
        AnswerRow{"escape", 3, [](TForm_Message& w) { QTest::keyClick(&w, Qt::Key_Escape); },
                  false},
        AnswerRow{"enter", 3, [](TForm_Message& w) { QTest::keyClick(&w, Qt::Key_Return); }, false},
        AnswerRow{"closing_the_window", 3, [](TForm_Message& w) { w.close(); }, false},
        AnswerRow{"notice_closed_with_enter", 4,
                  [](TForm_Message& w) { QTest::keyClick(&w, Qt::Key_Enter); }, false},
        AnswerRow{"notice_close_button", 4,
                  [](TForm_Message& w) { QTest::mouseClick(w.btn_ok, Qt::LeftButton); }, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MessageWindowTest, TitleIsTheCaptionOrTheProgramInformation)
{
    QString title;
    WhenShown(
        [&](TForm_Message& window)
        {
            // Read from inside the modal loop, while the window is known to be open.
            title = window.windowTitle();
            window.reject();
        });
    // A notice without a caption takes its title from the program's name and version.
    ShowNotice(QStringLiteral("Hallo"));
    EXPECT_EQ(
        title,
        QStringLiteral("Informationen zu %1 Version %2").arg(ProgramBaseName(), ProgramVersion()));

    WhenShown(
        [&](TForm_Message& window)
        {
            title = window.windowTitle();
            window.reject();
        });
    AskYesNo(QStringLiteral("Wirklich?"));
    // AskYesNo's window gets Frage: as its title.
    EXPECT_EQ(title, QStringLiteral("Frage:"));
}

TEST_F(MessageWindowTest, HoverLightsAButtonAndThePanelPutsItBack)
{
    WhenShown(
        [&](TForm_Message& window)
        {
            // Moving onto a button lights it green. Moving on to the other button leaves the first
            // one lit, and only moving onto the panel turns both back to white.
            QTest::mouseMove(window.btn_yes, QPoint(10, 10));
            EXPECT_EQ(window.btn_yes->ShineColor(), QColor(0, 255, 0));
            QTest::mouseMove(window.btn_no, QPoint(10, 10));
            EXPECT_EQ(window.btn_no->ShineColor(), QColor(0, 255, 0));
            EXPECT_EQ(window.btn_yes->ShineColor(), QColor(0, 255, 0));
            QTest::mouseMove(window.PanBottom, QPoint(2, 2));
            EXPECT_EQ(window.btn_yes->ShineColor(), QColor(Qt::white));
            EXPECT_EQ(window.btn_no->ShineColor(), QColor(Qt::white));
            window.reject();
        });
    AskYesNo(QStringLiteral("Wirklich?"));
}
