// Every text the window shows lies whole inside the place its control draws it in, in the fonts
// the program carries: labels, glass buttons, menu entries, radio entries, track-bar numbers,
// balloons, message windows, the information window, the update window and the password dialog,
// as the window opens, in a running game, with the menu open, while a problem is set up and with a
// notice or a question on screen.
#include "FormFixture.h"
#include "services/EingabeForm.h"
#include "services/ErrorLog.h"
#include "services/Form_InternetUpdate.h"
#include "services/Form_Ueber.h"
#include "services/Services.h"
#include "support/ModalWindowWatch.h"
#include "widgets/TextPlace.h"
#include "widgets/TrackBar.h"
#include "window/ClickImage.h"
#include "window/GameFlow.h"
#include "window/MoveList.h"
#include "window/SpeechAndAnimation.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace
{
// Half a pixel: the pixel spanning x to x + 1 has its centre at x + 0.5.
constexpr double PixelCentre = 0.5;

// A plain rectangle serves as both the drawing box and the room the ink must stay in.
TTextPlace BoxPlace(const QString& text, const QFont& font, int flags, const QRectF& box)
{
    QPainterPath room;
    room.addRect(box);
    return {text, font, flags, box, room};
}

// Where the control draws its texts: the program's own controls say it themselves; labels and
// push buttons draw inside their contents rectangles.
std::vector<TTextPlace> PlacesOf(const QWidget* control)
{
    // The program's own controls report their text places themselves. The three checks come before
    // QPushButton and QLabel, so a subclass is measured by its own report.
    if (const auto* glass = qobject_cast<const TGlassButton*>(control))
        return {glass->CaptionPlace()};
    if (const auto* group = qobject_cast<const TRadioGroup*>(control))
        return group->TextPlaces();
    if (const auto* bar = qobject_cast<const TTrackBar*>(control))
        return bar->TextPlaces();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
    {
        // Rebuilds the style option the button paints with, so the style returns the same contents
        // rectangle, padding from style sheets included.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {BoxPlace(button->text(), button->font(), Qt::AlignCenter | Qt::TextShowMnemonic,
                         contents)};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
    {
        if (label->text().isEmpty())
            return {};
        // The margin is taken off all four sides. Word wrap is added to the alignment flags, so
        // the text is laid out as the label lays it out.
        const int margin = label->margin();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return {BoxPlace(label->text(), label->font(), flags,
                         label->contentsRect().adjusted(margin, margin, -margin, -margin))};
    }
    return {};
}

// The pixels the text inks, drawn unclipped as its control draws it. Faint edges of smoothed
// glyphs do not count; a pixel lies inside a room when its centre does.
QRectF Ink(const TTextPlace& place)
{
    const QRectF laid = QFontMetricsF(place.Font).boundingRect(place.Box, place.Flags, place.Text);
    // Canvas covers the laid-out text and the box, with 20 pixels to spare, so ink drawn past
    // either still lands on the image.
    const QRect canvas = laid.united(place.Box).toAlignedRect().adjusted(-20, -20, 20, 20);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-canvas.topLeft());
    painter.setFont(place.Font);
    painter.setPen(Qt::black);
    // TextDontClip lets text that overflows the box be drawn, so the overflow shows up as ink.
    painter.drawText(place.Box, place.Flags | Qt::TextDontClip, place.Text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            // The ink rectangle grows by each pixel at least a quarter opaque (alpha 64 of 255).
            if (qAlpha(image.pixel(x, y)) >= 64)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Moves the ink from image coordinates back to the control's coordinates.
    return QRectF(ink.translated(canvas.topLeft()));
}

// The control's rectangle less what its ancestors cut off.
QRectF VisibleRect(const QWidget* control)
{
    QRect visible = control->rect();
    // Walks up to the window, intersecting with each ancestor's rectangle mapped into the
    // control's coordinates. A label at x 30, 60 wide, in a panel 50 wide keeps 20 visible pixels.
    for (const QWidget* ancestor = control; !ancestor->isWindow();)
    {
        ancestor = ancestor->parentWidget();
        visible &= QRect(control->mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
    }
    return visible;
}

QString Describe(const QRectF& rect)
{
    // Width, height and corner, each with one decimal.
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1)
        .arg(rect.x(), 0, 'f', 1)
        .arg(rect.y(), 0, 'f', 1);
}

struct TTextCheck
{
    QStringList Checked; // the texts looked at
    QStringList Misfits; // control, text, where it lies and where it should
};

// Checks the texts of the window and of its visible controls; windows of their own (balloons,
// message windows) are checked on their own.
void CheckWindow(QWidget* window, TTextCheck& check)
{
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (const QWidget* control : controls)
    {
        // Hidden controls are skipped, as are controls belonging to another window, which is
        // checked on its own.
        if (!control->isVisible() || control->window() != window)
            continue;
        const QRectF visible = VisibleRect(control);
        for (const TTextPlace& place : PlacesOf(control))
        {
            check.Checked << place.Text;
            const QRectF ink = Ink(place);
            // Shrinking the ink by half a pixel on each side gives the span of pixel centres: ink
            // from 10 to 20 becomes 10.5 to 19.5.
            const QRectF centres =
                ink.adjusted(PixelCentre, PixelCentre, -PixelCentre, -PixelCentre);
            // Text that inks nothing passes. Otherwise every ink centre must lie in the room and
            // in the visible part.
            if (ink.isEmpty() || (place.Room.contains(centres) && visible.contains(centres)))
                continue;
            // Class name, then object name after a space if there is one, then the quoted text;
            // the self-test below looks for "class \"text\"".
            check.Misfits << QStringLiteral("%1%2 \"%3\": ink %4, room %5, visible %6")
                                 .arg(QString::fromLatin1(control->metaObject()->className()),
                                      control->objectName().isEmpty()
                                          ? QString()
                                          : QLatin1Char(' ') + control->objectName(),
                                      place.Text, Describe(ink),
                                      Describe(place.Room.boundingRect()), Describe(visible));
        }
    }
}

// No misfits, and the walk reached the texts named.
void ExpectAllFit(const TTextCheck& check, std::initializer_list<const char*> reached)
{
    EXPECT_TRUE(check.Misfits.isEmpty()) << check.Misfits.join('\n').toStdString();
    // Without this, a walk that found no controls would pass with no misfits.
    for (const char* text : reached)
        EXPECT_TRUE(check.Checked.contains(QString::fromUtf8(text))) << "not checked: " << text;
}
} // namespace

class TextFit : public FormFixture
{
protected:
    // The game window and every balloon on screen.
    static TTextCheck CheckScreen(QWidget* window)
    {
        TTextCheck check;
        CheckWindow(window, check);
        // Balloons are top-level windows of their own, so they are looked for among all top-level
        // widgets and checked when visible.
        for (QWidget* topLevel : QApplication::topLevelWidgets())
        {
            if (qobject_cast<TBalloon*>(topLevel) != nullptr && topLevel->isVisible())
                CheckWindow(topLevel, check);
        }
        return check;
    }

    // Checks the next message window while it is open, then closes it.
    TTextCheck CheckNextMessage(const std::function<void()>& open)
    {
        TTextCheck check;
        // The callback checks the message window while it is open and fills check by reference.
        // Returning check after open() relies on the callback having run during open().
        AnswerNextMessage(
            [&](TForm_Message& window)
            {
                CheckWindow(&window, check);
                window.close();
            });
        open();
        return check;
    }
};

TEST_F(TextFit, WindowAsItOpensWithTheBoardsInstructions)
{
    form->SetAnimation(true);
    // The board's hint shown as a balloon, so its long instructions are measured too.
    form->ShowHintBalloon(Hint(form->Brett));
    ExpectAllFit(CheckScreen(form.get()),
                 {"&Neues Spiel", "Spielverlauf &sichern", "Spiel&verlauf laden",
                  "Sprach&ausgabe ein", "Ani&mation aus", "Spielstufe:", "8", "weiße Figuren unten",
                  "wer spielt:", "Computer spielt schwarz", "Status: klick \"Neues Spiel\"",
                  "Zeit schwarz:", "00:00:00", "0",
                  "Bitte wähle aus:\ndie Spielfarbe,\ndie Spielstufe\nsowie wer spielt\nund "
                  "klicke \"Neues Spiel\"!"});
}

TEST_F(TextFit, RunningGameWithCapturesAndCheck)
{
    StartTwoPlayerGame();
    // Two captures ending in a check to the white king, which the status below must report.
    Play({"e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5e5"});
    ASSERT_TRUE(Status().contains(QStringLiteral("Schach von"))) << Status().toStdString();
    form->SetSpeech(true);
    const TTextCheck check = CheckScreen(form.get());
    ExpectAllFit(check, {"Sprach&ausgabe aus", "Ani&mation ein", "1"});
    // The status text varies with the game, so it is looked up as shown instead of named.
    EXPECT_TRUE(check.Checked.contains(Status()));
}

TEST_F(TextFit, OpenMenu)
{
    form->btnMenueClick();
    ASSERT_TRUE(form->p_menue->isVisible());
    ExpectAllFit(CheckScreen(form.get()),
                 {"&Neues Spiel", "Spielverlauf drucken   Strg+P", "Schachaufgabe",
                  "E-Mail an den Aut&or", "Internet&update", "Automatisches Update &ist aus",
                  "Hilfe                                  F1",
                  "Schließen                         F10"});
}

TEST_F(TextFit, ProblemPanelAndTheNoticeOfAnUnplayablePosition)
{
    // Opening the problem panel shows its side-to-move choice and buttons.
    form->bt_Schachaufgabe->click();
    const TTextCheck check = CheckScreen(form.get());
    ExpectAllFit(check, {"weiß ist am Zug", "schwarz ist am Zug", "Abbruch", "fertig"});
    EXPECT_TRUE(check.Checked.contains(form->LB_SA->text()));

    // A piece is placed and black set to move, which makes finishing the problem end in the notice
    // of an unplayable position.
    Play({"d8e2"});
    form->SA_AmZug->SetItemIndex(1);
    ExpectAllFit(CheckNextMessage([this] { form->btn_SAFertig->click(); }), {"&Schließen"});
    EXPECT_TRUE(messageText.startsWith(QStringLiteral("Diese Stellung ist nicht spielbar:")))
        << messageText.toStdString();
}

TEST_F(TextFit, NoticeAndQuestion)
{
    ExpectAllFit(
        CheckNextMessage([] { ShowNotice(QStringLiteral("Beende erst die Schachaufgabe!")); }),
        {"&Schließen", "\nBeende erst die Schachaufgabe!\n"});
    // Clicking the board with no game running asks whether to start a new one.
    ExpectAllFit(CheckNextMessage([this] { form->GameFlow().BrettClick(); }), {"&Ja", "&Nein"});
    EXPECT_TRUE(messageText.endsWith(QStringLiteral("Jetzt neues Spiel beginnen?")));
}

TEST_F(TextFit, UpdateWindowAndTheSwitchedOnMenuEntry)
{
    // With automatic update on, the menu entry reads "ist an".
    form->SetAutoUpdate(true);
    form->btnMenueClick();
    ExpectAllFit(CheckScreen(form.get()), {"Automatisches Update &ist an"});

    // The update window is shown by hand with its waiting text, since no update check runs here.
    TForm_InternetUpdate window(form.get());
    window.show();
    window.lb_update->setText(QStringLiteral("Bitte warten!\nPrüfe auf neue Version ..."));
    TTextCheck check;
    CheckWindow(&window, check);
    ExpectAllFit(check, {"Bitte warten!\nPrüfe auf neue Version ..."});
}

TEST_F(TextFit, NoticeThatTheSettingsCannotBeSaved)
{
    // Blocking the settings folder makes the close show the notice that settings cannot be saved.
    BlockSettingsFolder();
    ExpectAllFit(CheckNextMessage([this] { form->close(); }), {"&Schließen"});
    EXPECT_TRUE(messageText.startsWith(QStringLiteral("Sie verfügen nicht")))
        << messageText.toStdString();
}

TEST_F(TextFit, NoticesOfUnexpectedErrorsMailAndLinks)
{
    for (const QString& notice : {ErrorLogText(QStringLiteral("Testfehler \"A\"\nZeile 2")),
                                  QStringLiteral("Es kann keine E-Mail gesendet werden!")})
        ExpectAllFit(CheckNextMessage([&notice] { ShowNotice(notice); }), {"&Schließen"});
    // Clicking the logo tries a connection. The test expects the notice that none can be made.
    ExpectAllFit(CheckNextMessage([this] { emit form->i_logo->Click(); }), {"&Schließen"});
    EXPECT_TRUE(messageText.startsWith(QStringLiteral("Es kann zur Zeit keine Verbindung")))
        << messageText.toStdString();
}

TEST_F(TextFit, LogoHintBalloon)
{
    // The logo's hint as a balloon: only whether it fits is checked, by its own text.
    form->ShowHintBalloon(Hint(form->i_logo));
    const TTextCheck check = CheckScreen(form.get());
    ExpectAllFit(check, {});
    EXPECT_TRUE(check.Checked.contains(Hint(form->i_logo)));
}

TEST_F(TextFit, InformationWindow)
{
    TModalWindowWatch<TForm_Ueber> watch;
    TTextCheck check;
    watch.WhenShown(
        [&check](TForm_Ueber& window)
        {
            CheckWindow(&window, check);
            window.reject();
        });
    // F1 opens the information window. The watch checks it while shown, then rejects it.
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_TRUE(watch.Seen);
    ExpectAllFit(check, {"&Schließen"});
}

TEST_F(TextFit, PasswordDialog)
{
    TModalWindowWatch<TEingabeForm> watch;
    TTextCheck check;
    watch.WhenShown(
        [&check](TEingabeForm& dialog)
        {
            CheckWindow(&dialog, check);
            dialog.reject();
        });
    // Opens the password dialog modally. The watch checks it, and rejecting it lets this call
    // return.
    InputDialog(QStringLiteral("PASSWORT"), form.get());
    ASSERT_TRUE(watch.Seen);
    ExpectAllFit(check, {"Passwort eingeben:", "ok", "Abbruch"});
}

TEST_F(TextFit, NoticesOfTheSpeechSwitchAndTheMoveList)
{
    ExpectAllFit(CheckNextMessage([] { ShowNotice(TSpeechAndAnimation::MutedOutputText()); }),
                 {"\nDie Systemlautstärke ist ausgeschaltet.\nUm die Funktion nutzen zu können,"
                  "\naktiviere die Systemlautstärke!\n"});
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5"});
    // Selecting a move other than the last makes a board click answer with the notice below.
    form->lstMove->setCurrentRow(0);
    ExpectAllFit(CheckNextMessage([this] { form->MoveList().BrettMouseDown(Qt::LeftButton); }),
                 {"\nKein Zug möglich!\nBitte auf den letzten Zug\nin der Zugliste klicken!\n"});
}

// The check itself: each kind of control that cuts its text off is named.
TEST(TextFitCheck, NamesControlsThatCutTheirTextOff)
{
    QWidget window;
    window.resize(400, 300);
    // Six controls, each too small in its own way: a label too narrow, one too low for two lines,
    // one hanging past its panel (30 + 60 = 90 > 50), a glass button too narrow, a push button
    // left 112 of 192 pixels by 40 pixels of padding each side, and a radio group too narrow.
    auto* narrowLabel = new QLabel(QStringLiteral("Spielverlauf drucken"), &window);
    narrowLabel->setGeometry(0, 0, 40, 20);
    auto* lowLabel = new QLabel(QStringLiteral("zwei\nZeilen"), &window);
    lowLabel->setGeometry(0, 30, 100, 12);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 60, 50, 20);
    auto* hangingLabel = new QLabel(QStringLiteral("00:00:00"), panel);
    hangingLabel->setGeometry(30, 0, 60, 20);
    auto* glass = new TGlassButton(QStringLiteral("Spielverlauf &sichern"), &window);
    glass->setGeometry(0, 90, 80, 30);
    auto* entry = new QPushButton(QStringLiteral("Automatisches Update &ist aus"), &window);
    entry->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0 40px; }"));
    entry->setGeometry(0, 130, 192, 20);
    auto* group = new TRadioGroup(&window);
    group->SetItems({QStringLiteral("Computer spielt schwarz")});
    group->setGeometry(0, 160, 60, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    TTextCheck check;
    CheckWindow(&window, check);
    const QString misfits = check.Misfits.join('\n');
    for (const char* cut :
         {"QLabel \"Spielverlauf drucken\"", "QLabel \"zwei\nZeilen\"", "QLabel \"00:00:00\"",
          "TGlassButton \"Spielverlauf &sichern\"", "QPushButton \"Automatisches Update &ist aus\"",
          "TRadioGroup \"Computer spielt schwarz\""})
        EXPECT_TRUE(misfits.contains(QString::fromUtf8(cut))) << cut << "\n"
                                                              << misfits.toStdString();
    // Exactly six misfits: one per cut control, and the parent window adds none.
    EXPECT_EQ(check.Misfits.size(), 6) << misfits.toStdString();
}
