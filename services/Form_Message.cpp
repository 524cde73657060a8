/*
 * Shows the message window: MessageWindow builds one, Prepare fills and sizes it, exec runs it
 * modally and Answer carries the result out. The constructor makes all three buttons hidden;
 * Prepare shows those of the mask, sizes the window from the text and places the buttons on the
 * bottom panel. A button sets Answer before it closes the window, while Esc and Enter close it
 * without setting Answer.
 */
#include "services/Form_Message.h"

#include "services/Services.h"
#include "widgets/DesignedFonts.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/Shader.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace
{
constexpr int ButtonWidth = 80;
constexpr int MinimumWidth = 290;
constexpr double Opacity = 240.0 / 255.0;
} // namespace

// Buttons start at left edges 5, 93 and 181, 80 wide and 8 apart; Prepare moves them again.
TForm_Message::TForm_Message()
    : TPanelDialog(QColor(51, 95, 168))
    , StaticText1(new QLabel(this))
    , btn_ok(AddButton(QStringLiteral("&Schließen"), 5, ButtonWidth))
    , btn_yes(AddButton(QStringLiteral("&Ja"), 93, ButtonWidth))
    , btn_no(AddButton(QStringLiteral("&Nein"), 181, ButtonWidth))
{
    setWindowTitle(
        QStringLiteral("Informationen zu %1 Version %2").arg(ProgramBaseName(), ProgramVersion()));
    resize(286, 153);

    QFont textFont = CanvasFont();
    textFont.setBold(true);
    StaticText1->setFont(textFont);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAutoFillBackground(true);
    QPalette textPalette = StaticText1->palette();
    textPalette.setColor(QPalette::Window, QColor(154, 123, 31));
    textPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    StaticText1->setPalette(textPalette);
    SetContent(StaticText1);

    for (TGlassButton* button : {btn_ok, btn_yes, btn_no})
    {
        button->hide();
        // Each button passes itself, so one slot tells them apart.
        connect(button, &QAbstractButton::clicked, this, [this, button] { btn_Click(button); });
    }

    SetHintColor(QColor(209, 225, 250));
    setWindowOpacity(Opacity);
}

bool TForm_Message::MessageWindow(const QString& text, int buttons, const QString& caption)
{
    TForm_Message window;
    window.Prepare(text, buttons, caption);
    window.exec();
    return window.Answer;
}

void TForm_Message::Prepare(const QString& text, int buttons, const QString& caption)
{
    if (!caption.trimmed().isEmpty())
        setWindowTitle(caption);

    // Text framed by an empty line above; callers may write line breaks as CR LF.
    QString body = text;
    // CR LF first, then a lone CR, so "a\r\nb" gives one break and not two.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), '\n');
    // For "Hallo " the label gets "\nHallo\n": an empty first line, then the text.
    body = QLatin1Char('\n') + body.trimmed() + QLatin1Char('\n');
    StaticText1->setText(body);

    // Size from the text as the canvas measures it: the widest line and the sample "Ö,y".
    const QFontMetrics metrics(CanvasFont());
    QStringList lines = body.split(QLatin1Char('\n'));
    // "\nHallo\n" splits into "", "Hallo" and "", so two lines remain: the empty one and the text.
    lines.removeLast(); // the final line break ends the last line
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // 80 pixels of margin and at least 290: a widest line of 150 gives 290, one of 300 gives 380.
    const int windowWidth = std::max(widest + 80, MinimumWidth);
    const int sampleHeight = metrics.size(Qt::TextSingleLine, QStringLiteral("Ö,y")).height();
    // Two lines whose sample is 16 high give 2 * 16 + 60 = 92.
    const int windowHeight = sampleHeight * static_cast<int>(lines.size()) + 60;
    resize(windowWidth, windowHeight);
    LayOut();

    btn_ok->setVisible((buttons & ButtonClose) != 0);
    btn_no->setVisible((buttons & ButtonNo) != 0);
    btn_yes->setVisible((buttons & ButtonYes) != 0);
    const int panelWidth = PanBottom->width();
    // On a panel 290 wide "&Nein" sits at 290 - 80 - 10 = 200, "&Ja" at 290 - 160 - 20 = 110,
    // "&Schließen" 10 from the panel's left edge.
    btn_no->move(panelWidth - btn_no->width() - 10, ButtonTop);
    btn_ok->move(PanBottom->x() + 10, ButtonTop);
    btn_yes->move(panelWidth - 2 * btn_no->width() - 20, ButtonTop);
    // With only "&Schließen" it is centred in the window instead: (290 - 80) / 2 = 105.
    if (buttons == ButtonClose)
        btn_ok->move((windowWidth - btn_ok->width()) / 2, ButtonTop);

    CentreOver(this, QApplication::activeWindow());
}

void TForm_Message::btn_Click(TGlassButton* sender)
{
    // Any other sender leaves the window open.
    if (sender == btn_no)
    {
        Answer = false;
        done(QDialog::Rejected);
    }
    else if (sender == btn_ok || sender == btn_yes)
    {
        Answer = true;
        done(QDialog::Accepted);
    }
}

void TForm_Message::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter close the window without touching Answer.
    switch (event->key())
    {
    case Qt::Key_Escape:
        done(QDialog::Rejected);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(QDialog::Accepted);
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}
