// The game window's keys: moves typed as two squares, keys used up or left to the controls, the
// function keys and shortcuts, and the information text of F1.
#include "window/Keyboard.h"

#include "FormFixture.h"
#include "services/Form_Ueber.h"
#include "services/ProgramSettings.h"
#include "services/Services.h"
#include "support/ModalWindowWatch.h"
#include "widgets/ScrollingText.h"
#include "widgets/TrackBar.h"
#include "window/MoveList.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <QAction>
#include <QFrame>
#include <QRegularExpression>
#include <QSignalSpy>

namespace
{
// A key as the window receives it.
struct TKey
{
    // The key pressed, compared by TKeyPressCounter.
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// Keys written as they are typed, separated by blanks: "E", "2", "Backspace", "Num+5" (the
// keypad's 5), "Shift+E", "Ctrl+Alt+M".
std::vector<TKey> Keys(const char* typed)
{
    // Each blank-separated token is parsed by QKeySequence and only its first combination is kept;
    // "Num+5" gives Key_5 with the keypad modifier.
    std::vector<TKey> keys;
    for (const QString& token : QString::fromUtf8(typed).split(QLatin1Char(' ')))
    {
        const QKeyCombination combination = QKeySequence(token)[0];
        keys.push_back({combination.key(), combination.keyboardModifiers()});
    }
    return keys;
}

void Type(QWidget* target, const std::vector<TKey>& keys)
{
    // keyClick sends both a press and a release to the target for each key.
    for (const TKey& key : keys)
        QTest::keyClick(target, key.Code, key.Modifiers);
}

// Counts the presses of one key that reach a control; the presses of modifier keys that come
// with it do not count.
class TKeyPressCounter : public QObject
{
public:
    explicit TKeyPressCounter(Qt::Key key)
        : m_key(key)
    {
    }

    int Presses = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Only presses of the watched key count, so a modifier's own press and every release are
        // ignored.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key)
            ++Presses;
        // Returning false lets every event go on to the control, so counting does not change what
        // the window does.
        return false;
    }

private:
    Qt::Key m_key;
};
} // namespace

class Keyboard : public FormFixture
{
protected:
    // The squares of the moves in the move list: "E2-E4", ...
    QStringList ListedMoves() const
    {
        QStringList moves;
        // Takes the second blank-separated field of each list row, the part with the squares.
        for (int row = 0; row < form->lstMove->count(); ++row)
            moves << form->lstMove->item(row)->text().section(QLatin1Char(' '), 1, 1);
        return moves;
    }
};

struct TTypingRow
{
    const char* Situation;
    const char* Typed;
    const char* Moves; // the squares of the moves played, "E2-E4 E7-E5"
};

class TypedMoves : public Keyboard, public ::testing::WithParamInterface<TTypingRow>
{
};

// Typed at a control of the window, which has the focus as often as the window itself.
TEST_P(TypedMoves, PlayTheMovesTypedBeforeTheFirstGame)
{
    Type(form->lstMove, Keys(GetParam().Typed));
    EXPECT_EQ(ListedMoves().join(' ').toStdString(), GetParam().Moves);
    // No half-typed rest may remain in the buffer after any row.
    EXPECT_TRUE(form->TypedMove.isEmpty()) << form->TypedMove.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedMoves,
    ::testing::Values(
        TTypingRow{"main_keys", "E 2 E 4", "E2-E4"},
        TTypingRow{"keypad_digits_name_files", "Num+5 2 Num+5 4", "E2-E4"},
        TTypingRow{"shift_held", "Shift+E Shift+2 Shift+E Shift+4", "E2-E4"},
        TTypingRow{"rank_9_drops_all_four_and_the_next_four_start_afresh", "E 9 E 4 D 2 D 4",
                   "D2-D4"},
        TTypingRow{"backspace_takes_the_last_character_back", "E 3 Backspace 2 E 4", "E2-E4"},
        TTypingRow{"backspace_twice_takes_the_square_back", "E 2 Backspace Backspace D 2 D 4",
                   "D2-D4"},
        TTypingRow{"keypad_9_and_both_zeros_add_nothing", "E 2 Num+9 Num+0 0 E 4", "E2-E4"},
        TTypingRow{"illegal_move_is_dropped", "E 2 E 5 E 2 E 4", "E2-E4"},
        TTypingRow{"two_moves", "E 2 E 4 E 7 E 5", "E2-E4 E7-E5"}),
    [](const auto& row) { return std::string(row.param.Situation); });

TEST_F(TypedMoves, PlayOnTheComputersTurnAlsoWhenItsMoveIsAlreadyFound)
{
    // Depth 1 makes the engine's move ready at once before the keys are typed.
    form->tbDepth->setValue(1);
    form->rgComputer->SetItemIndex(0);
    form->btnStart->click();
    // At depth 1 the engine finds its move at once and hands it over; the typed move comes first
    // all the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Type(form->lstMove, Keys("A 2 A 3"));
    // Only the typed move is listed, so the engine's move found earlier did not go in first.
    EXPECT_EQ(ListedMoves().join(QLatin1Char(' ')).toStdString(), "A2-A3");
}

struct TKeyReachRow
{
    const char* Situation;
    const char* Key;
    bool ReachesTheControl;
};

class KeysForTheControl : public Keyboard, public ::testing::WithParamInterface<TKeyReachRow>
{
};

TEST_P(KeysForTheControl, ReachItOrAreUsedUp)
{
    // Each row names one key; only the first parsed combination is used.
    const TKey key = Keys(GetParam().Key).front();
    TKeyPressCounter counter(key.Code);
    // The filter sits on the control the keys are typed into, so it sees only what the window
    // leaves to it.
    form->lstMove->installEventFilter(&counter);
    Type(form->lstMove, {key});
    EXPECT_EQ(counter.Presses, GetParam().ReachesTheControl ? 1 : 0);
    // The window must stay open, which matters most for the Alt+F4 row.
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KeysForTheControl,
    ::testing::Values(
        TKeyReachRow{"ctrl_a", "Ctrl+A", false}, TKeyReachRow{"ctrl_c", "Ctrl+C", false},
        TKeyReachRow{"ctrl_shift_v", "Ctrl+Shift+V", false},
        TKeyReachRow{"alt_f4", "Alt+F4", false}, TKeyReachRow{"typed_square_letter", "E", false},
        TKeyReachRow{"alt_x", "Alt+X", true}, TKeyReachRow{"letter_beyond_h", "K", true},
        TKeyReachRow{"keypad_9", "Num+9", true},
        TKeyReachRow{"backspace_with_nothing_typed", "Backspace", true},
        TKeyReachRow{"escape_without_the_load_panel", "Esc", true}),
    [](const auto& row) { return std::string(row.param.Situation); });

TEST_F(Keyboard, KeysOfOtherWindowsStayTheirs)
{
    // A separate top-level widget; keys typed there must not reach the game window.
    QWidget other;
    other.show();
    TKeyPressCounter counter(Qt::Key_E);
    other.installEventFilter(&counter);
    Type(&other, Keys("E 2 E 4 F9"));
    // Two presses of E arrive at the other widget; the digits and F9 are not E and are not
    // counted.
    EXPECT_EQ(counter.Presses, 2);
    EXPECT_TRUE(ListedMoves().isEmpty());
    EXPECT_TRUE(form->TypedMove.isEmpty());
    EXPECT_FALSE(form->p_menue->isVisible());
}

TEST_F(Keyboard, F9TogglesTheMenuButNotDuringProblemSetup)
{
    QTest::keyClick(form.get(), Qt::Key_F9);
    EXPECT_TRUE(form->p_menue->isVisible());
    QTest::keyClick(form.get(), Qt::Key_F9);
    EXPECT_FALSE(form->p_menue->isVisible());
    // During the problem setup F9 must leave the menu hidden.
    Game().BeginSetup();
    QTest::keyClick(form.get(), Qt::Key_F9);
    EXPECT_FALSE(form->p_menue->isVisible());
}

TEST_F(Keyboard, F10ClosesTheWindow)
{
    // The spy counts the window's Closed signal; F10 must emit it exactly once.
    QSignalSpy closed(form.get(), &TZorvChessForm::Closed);
    QTest::keyClick(form->lstMove, Qt::Key_F10);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(Keyboard, AltWithAnUnderlinedLetterClicksItsButton)
{
    form->tbDepth->setValue(1);
    StartTwoPlayerGame();
    Play({"e2e4"});
    // Alt+N clicks the button whose underlined letter is N; an emptied move list shows a new game
    // began.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ListedMoves().isEmpty(); }, 2000))
        << "no new game started";
    EXPECT_TRUE(Game().GameRunning);
}

TEST_F(Keyboard, CtrlAltLeftAfterAProblemExplainsThatTakingBackNeedsARegularGame)
{
    // Clearing RegularGame puts the window in the state after a problem, where taking back is
    // refused with a message.
    form->RegularGame = false;
    // The next message window is closed and its text is kept in messageText.
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    QTest::keyClick(form.get(), Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(messageText, QStringLiteral("\"Zug zurück\" ist nur bei regulärem Spiel möglich."));
}

TEST_F(Keyboard, CtrlAltLeftTakesTheLastMovePairBackInARegularGame)
{
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    // Four moves played; the last pair, G1-F3 and B8-C6, is taken back.
    QTest::keyClick(form.get(), Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ListedMoves().join(QLatin1Char(' ')).toStdString(), "E2-E4 E7-E5");
}

TEST_F(TypedMoves, AreRefusedWhileTheMoveListShowsAnEarlierPosition)
{
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5"});
    // Selecting the first row through lstMoveSelect shows an earlier position, in which typed
    // moves are refused with a message.
    form->lstMove->setCurrentRow(0);
    form->MoveList().lstMoveSelect();
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    Type(form->lstMove, Keys("D 2 D 4"));
    EXPECT_EQ(messageText, QStringLiteral("Kein Zug möglich!\nBitte auf den letzten Zug\n"
                                          "in der Zugliste klicken!"));
    EXPECT_TRUE(form->TypedMove.isEmpty());
    // Returning to the last line leaves the list unchanged and makes typed moves playable again.
    form->MoveList().ShowLastLine();
    EXPECT_EQ(ListedMoves().join(QLatin1Char(' ')).toStdString(), "E2-E4 E7-E5");
    Type(form->lstMove, Keys("D 2 D 4"));
    EXPECT_EQ(ListedMoves().join(QLatin1Char(' ')).toStdString(), "E2-E4 E7-E5 D2-D4");
}

TEST_F(Keyboard, CtrlAltMFitsTheWindowToTheScreen)
{
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(form->isMaximized());
}

TEST_F(Keyboard, F1ShowsTheInformationTextWithTheMakersAddresses)
{
    {
        // The scope ends before F1, so the settings object is released before the window reads the
        // maker's addresses.
        auto settings = OpenProgramSettings();
        settings->setValue(QStringLiteral("Maker/Mail"), QStringLiteral("post@schach.example"));
        settings->setValue(QStringLiteral("Maker/Site"), QStringLiteral("https://schach.example"));
    }
    TModalWindowWatch<TForm_Ueber> watch;
    QStringList lines;
    watch.WhenShown(
        [&lines](TForm_Ueber& window)
        {
            lines = window.ScrollingText->Lines();
            // The lines are copied before the window is rejected, so the checks below do not need
            // the window.
            window.reject();
        });
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_TRUE(watch.Seen);
    EXPECT_FALSE(watch.GuardFired());

    // The window's lines must equal ProgramInformationText with CRLF turned into LF.
    EXPECT_EQ(
        lines.join('\n').toStdString(),
        TKeyboard::ProgramInformationText().replace(QStringLiteral("\r\n"), "\n").toStdString());
    // Removes the maker's addresses so the next test starts without them; the lines checked below
    // were already copied.
    OpenProgramSettings()->remove(QStringLiteral("Maker"));
    const QStringList programLines = ProgramInfoText().split(QStringLiteral("\r\n"));
    // At least the program information plus the three closing lines: the request for opinions, the
    // mail address and the site.
    ASSERT_GE(lines.size(), programLines.size() + 3);
    EXPECT_EQ(lines.first().toStdString(),
              (QStringLiteral("Informationen zu ") + programLines.first()).toStdString());
    // The program information ends with a line break, and one more follows it.
    EXPECT_TRUE(lines.at(programLines.size() - 1).isEmpty());
    EXPECT_EQ(lines.at(programLines.size()).toStdString(),
              "Ein Spiel um Schach kennen zu lernen, zu lernen oder einfach zu spielen.");
    // The last three lines carry the mail and site set above, in that order.
    EXPECT_EQ(lines.mid(lines.size() - 3).join('\n').toStdString(),
              "Über Meinungen und Fragen freuen wir uns:\npost@schach.example\n"
              "https://schach.example");
}

TEST_F(Keyboard, ShortcutsOfTheWindowNeverFireForAKeyItUses)
{
    // Actions on the window with keys the window uses itself, Ctrl+C and F9, and one it leaves
    // alone, Alt+X.
    QAction copy(QStringLiteral("Kopieren"));
    copy.setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    QAction menu(QStringLiteral("Menü"));
    menu.setShortcut(QKeySequence(QStringLiteral("F9")));
    QAction other(QStringLiteral("Anderes"));
    other.setShortcut(QKeySequence(QStringLiteral("Alt+X")));
    form->addActions({&copy, &menu, &other});
    QSignalSpy copied(&copy, &QAction::triggered);
    QSignalSpy menuShortcut(&menu, &QAction::triggered);
    QSignalSpy otherShortcut(&other, &QAction::triggered);
    // Typed into the move list; the window takes Ctrl+C and F9 before the shortcuts fire, so only
    // Alt+X triggers its action.
    Type(form->lstMove, Keys("Ctrl+C F9 Alt+X"));
    EXPECT_EQ(copied.count(), 0);
    EXPECT_EQ(menuShortcut.count(), 0);
    EXPECT_TRUE(form->p_menue->isVisible()) << "F9 is the window's";
    EXPECT_EQ(otherShortcut.count(), 1) << "a key the window leaves alone";
}
