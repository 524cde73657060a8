/*
 * Shows text lines in a scrolling info window. ShowInfoWindow splits the text into lines, lets
 * SetText size the window to the widest one, centres it and runs it modally. The constructor sizes
 * the window from its owner and changes the shared hint colour, which the destructor puts back.
 * Scrolling starts only on activation with text that is not blank.
 */
#include "services/Form_Ueber.h"

#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/ScrollingText.h"
#include "widgets/Shader.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace
{
constexpr int ButtonWidth = 99;
constexpr double Opacity = 220.0 / 255.0;
} // namespace

void ShowInfoWindow(const QString& text, QWidget* owner)
{
    // Blank text opens no window.
    if (text.trimmed().isEmpty())
        return;
    TForm_Ueber window(owner);
    // Splits at LF with or without a CR before it; a lone CR stays in its line.
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    window.SetText(text.split(lineBreak));
    // An owner that is hidden centres the window on its screen instead.
    const QWidget* over = owner != nullptr && owner->isVisible() ? owner : nullptr;
    const QRect area =
        over != nullptr ? over->frameGeometry() : window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
    window.exec();
}

TForm_Ueber::TForm_Ueber(QWidget* owner)
    : TPanelDialog(QColor(51, 94, 168), owner)
    , ScrollingText(new TScrollingText(this))
    , btn_ende(AddButton(QStringLiteral("&Schließen"), 0, ButtonWidth))
    , m_hintColorBefore(HintColor())
{
    resize(480, 308);
    SetContent(ScrollingText);
    connect(btn_ende, &QAbstractButton::clicked, this, &QDialog::reject);

    // Tall enough for some lines, and within the owner it opens over.
    if (owner != nullptr && owner->height() >= 350)
        resize(width(), owner->height() - 80);
    if (owner != nullptr && owner->width() >= 500)
        resize(owner->width() - 80, height());
    SetHintColor(QColor(209, 225, 250));
    setWindowTitle(
        QStringLiteral("Informationen zu %1 Version %2").arg(ProgramBaseName(), ProgramVersion()));
    setWindowOpacity(Opacity);
    ScrollingText->SetColor(QColor(154, 123, 31));
    ScrollingText->SetTextColor(QColor(0, 0, 128));
    ScrollingText->SetInterval(35);
    LayOut();
}

TForm_Ueber::~TForm_Ueber()
{
    SetHintColor(m_hintColorBefore);
}

void TForm_Ueber::SetText(const QStringList& lines)
{
    ScrollingText->SetLines(lines);
    int windowWidth = ScrollingText->WidestLineWidth() + 20;
    const int screenWidth = screen()->geometry().width();
    // Text wider than the screen: a widest line of 2000 gives 2020, which on a screen 1920 wide
    // becomes 1900.
    if (screenWidth < windowWidth)
        windowWidth = screenWidth - 20;
    resize(windowWidth, height());
    LayOut();
    // Centred: a window 400 wide puts the 99-wide button at 150.
    btn_ende->move((windowWidth - btn_ende->width()) / 2, ButtonTop);
}

bool TForm_Ueber::event(QEvent* event)
{
    // The text starts scrolling once the window is on screen and in front.
    if (event->type() == QEvent::WindowActivate &&
        !ScrollingText->Lines().join(QString()).trimmed().isEmpty())
        ScrollingText->SetActive(true);
    return TPanelDialog::event(event);
}
