// The password dialog: what typing gives back, how the entry shows, and dragging it.
#include "services/EingabeForm.h"

#include "support/ModalWindowWatch.h"
#include "widgets/Shader.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Typed is clicked into the entry key by key, Ending is the key that finishes the dialog, and
// Answer is what InputDialog must return.
struct TTypingRow
{
    const char* Name;
    const char* Typed;
    Qt::Key Ending;
    const char* Answer;
};

class PasswordTyping : public testing::TestWithParam<TTypingRow>
{
};

TEST_P(PasswordTyping, AnswersTheEntry)
{
    const TTypingRow row = GetParam();
    TModalWindowWatch<TEingabeForm> watch;
    QString shown;
    // InputDialog blocks in its modal loop, so the keys are sent from this callback while the
    // dialog is shown.
    watch.WhenShown(
        [&](TEingabeForm& dialog)
        {
            QTest::keyClicks(dialog.edt_name, QString::fromUtf8(row.Typed));
            // The masked text is read before the ending key, because Return, Enter and Escape all
            // close the dialog.
            shown = dialog.edt_name->displayText();
            QTest::keyClick(dialog.edt_name, row.Ending);
        });
    const QString answer = InputDialog(QStringLiteral(" passwort "));
    EXPECT_TRUE(watch.Seen);
    EXPECT_FALSE(watch.GuardFired());
    EXPECT_EQ(answer, QString::fromUtf8(row.Answer));
    // The entry masks each character with '*' and takes at most 20; the 26-letter row shows 20
    // stars and returns its first 20 letters in upper case.
    const qsizetype typed = std::min<qsizetype>(QString::fromUtf8(row.Typed).size(), 20);
    EXPECT_EQ(shown, QString(typed, QLatin1Char('*')));
}

// Return and keypad Enter both accept the entry, blanks around the text are trimmed, and Escape
// answers an empty string whatever was typed.
const TTypingRow TypingRows[] = {
    {"enter_gives_upper_case", "Schachzug", Qt::Key_Return, "SCHACHZUG"},
    {"keypad_enter_trims_blanks", "  zug  ", Qt::Key_Enter, "ZUG"},
    {"at_most_twenty_characters", "abcdefghijklmnopqrstuvwxyz", Qt::Key_Return,
     "ABCDEFGHIJKLMNOPQRST"},
    {"escape_gives_nothing", "schachzug", Qt::Key_Escape, ""},
};

INSTANTIATE_TEST_SUITE_P(Keys, PasswordTyping, testing::ValuesIn(TypingRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PasswordDialog, ShowsItsQuestionOverTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 120, 600, 400);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    TModalWindowWatch<TEingabeForm> watch;
    watch.WhenShown(
        [&](TEingabeForm& dialog)
        {
            EXPECT_EQ(dialog.lb_hs->text(), QStringLiteral("Passwort eingeben:"));
            EXPECT_TRUE(dialog.edt_name->isVisible());
            EXPECT_EQ(dialog.size(), QSize(284, 177));
            EXPECT_NEAR(dialog.windowOpacity(), 200.0 / 255.0, 0.01);
            // A Manhattan distance of at most 2 pixels between the centres allows for rounding
            // when the dialog is centred over the main window.
            EXPECT_LE((dialog.frameGeometry().center() - mainWindow.frameGeometry().center())
                          .manhattanLength(),
                      2);
            // Rejecting ends the modal loop; InputDialog must then answer an empty string.
            dialog.reject();
        });
    EXPECT_TRUE(InputDialog(QStringLiteral("PASSWORT"), &mainWindow).isEmpty());
    EXPECT_TRUE(watch.Seen);
}

class PasswordDragging : public testing::TestWithParam<Qt::MouseButton>
{
};

// Pressing at (150, 160) on the background and dragging by (30, 20) must move the dialog by
// exactly that offset, for whichever button is held.
TEST_P(PasswordDragging, EitherButtonMovesTheDialogByItsBackground)
{
    TModalWindowWatch<TEingabeForm> watch;
    QPoint moved;
    watch.WhenShown(
        [&](TEingabeForm& dialog)
        {
            const QPoint before = dialog.pos();
            QWidget* background = dialog.Shader0;
            const QPoint at(150, 160);
            QTest::mousePress(background, GetParam(), Qt::NoModifier, at);
            // The move event is built by hand so that its buttons state carries the held button,
            // as a real drag would.
            QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(30, 20)),
                             QPointF(background->mapToGlobal(at + QPoint(30, 20))), Qt::NoButton,
                             GetParam(), Qt::NoModifier);
            QApplication::sendEvent(background, &drag);
            QTest::mouseRelease(background, GetParam(), Qt::NoModifier, at + QPoint(30, 20));
            moved = dialog.pos() - before;
            dialog.reject();
        });
    InputDialog(QStringLiteral("PASSWORT"));
    EXPECT_EQ(moved, QPoint(30, 20));
}

// The two instances are named left and right.
INSTANTIATE_TEST_SUITE_P(Buttons, PasswordDragging,
                         testing::Values(Qt::LeftButton, Qt::RightButton),
                         [](const auto& row)
                         { return std::string(row.param == Qt::LeftButton ? "left" : "right"); });
} // namespace
