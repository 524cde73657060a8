#include "services/Form_Message.h"

#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/Shader.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QWindow>

namespace
{
constexpr int InnerBorder = 2;
constexpr int BottomHeight = 40;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int ButtonTop = 7;
constexpr int MinimumWidth = 290;
constexpr double Opacity = 240.0 / 255.0;
const QColor WindowColor(51, 95, 168);
const QColor LightColor(209, 225, 250);
const QColor Lime(0, 255, 0);

// The font that a fresh off-screen canvas measures with.
QFont CanvasFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

TGlassButton* NewButton(const QString& caption, int left, QWidget* parent)
{
    auto* button = new TGlassButton(caption, parent);
    button->setGeometry(left, ButtonTop, ButtonWidth, ButtonHeight);
    button->SetCornerRadius(10);
    button->SetBackColor(QColor(58, 110, 165));
    button->SetForeColor(Qt::white);
    button->SetGlowColor(QColor(53, 106, 142));
    button->SetInnerBorderColor(QColor(58, 110, 165));
    button->SetOuterBorderColor(LightColor);
    button->SetShineColor(Qt::white);
    button->SetFontColor(QColor(0, 64, 128));
    button->setMouseTracking(true);
    button->hide();
    return button;
}
} // namespace

TForm_Message::TForm_Message()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , StaticText1(new QLabel(this))
    , PanBottom(new TShader(this))
    , btn_ok(NewButton(QStringLiteral("&Schließen"), 5, PanBottom))
    , btn_yes(NewButton(QStringLiteral("&Ja"), 93, PanBottom))
    , btn_no(NewButton(QStringLiteral("&Nein"), 181, PanBottom))
    , PopupMenu(new QMenu(this))
{
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, WindowColor);
    setPalette(windowPalette);
    setWindowTitle(
        QStringLiteral("Informationen zu %1 Version %2").arg(ProgramBaseName(), ProgramVersion()));
    resize(286, 153);
    LayOut();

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
    StaticText1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StaticText1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(StaticText1->mapToGlobal(at)); });

    PanBottom->SetFromColor(WindowColor);
    PanBottom->SetToColor(LightColor);
    PanBottom->SetSteps(1000);
    PanBottom->SetDirection(true);
    PanBottom->setCursor(Qt::SizeAllCursor);
    PanBottom->setMouseTracking(true);
    setMouseTracking(true);

    // The item's caption names Esc, so it does what Esc does.
    QAction* closeItem = PopupMenu->addAction(QStringLiteral("ESC - Schließen"));
    closeItem->setObjectName(QStringLiteral("Schliessen1"));
    connect(closeItem, &QAction::triggered, this, &QDialog::reject);

    for (TGlassButton* button : {btn_ok, btn_yes, btn_no})
    {
        connect(button, &QAbstractButton::clicked, this, [this, button] { btn_Click(button); });
        button->installEventFilter(this);
    }
    installEventFilter(this);
    PanBottom->installEventFilter(this);

    SetHintColor(LightColor);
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
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), '\n');
    body = QLatin1Char('\n') + body.trimmed() + QLatin1Char('\n');
    StaticText1->setText(body);

    // Size from the text as the canvas measures it: the widest line and the sample "Ö,y".
    const QFontMetrics metrics(CanvasFont());
    QStringList lines = body.split(QLatin1Char('\n'));
    lines.removeLast(); // the final line break ends the last line
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int windowWidth = std::max(widest + 80, MinimumWidth);
    const int sampleHeight = metrics.size(Qt::TextSingleLine, QStringLiteral("Ö,y")).height();
    const int windowHeight = sampleHeight * static_cast<int>(lines.size()) + 60;
    resize(windowWidth, windowHeight);
    LayOut();

    btn_ok->setVisible((buttons & ButtonClose) != 0);
    btn_no->setVisible((buttons & ButtonNo) != 0);
    btn_yes->setVisible((buttons & ButtonYes) != 0);
    const int panelWidth = PanBottom->width();
    btn_no->move(panelWidth - btn_no->width() - 10, ButtonTop);
    btn_ok->move(PanBottom->x() + 10, ButtonTop);
    btn_yes->move(panelWidth - 2 * btn_no->width() - 20, ButtonTop);
    if (buttons == ButtonClose)
        btn_ok->move((windowWidth - btn_ok->width()) / 2, ButtonTop);

    // Centred over the active window when there is one, else on the screen.
    const QWidget* over = QApplication::activeWindow();
    QRect area;
    if (over != nullptr && over->isVisible())
        area = over->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    move(area.center() - rect().center());
}

void TForm_Message::LayOut()
{
    // The panel sits at the bottom inside the inner border; the text fills the rest.
    PanBottom->setGeometry(InnerBorder, height() - InnerBorder - BottomHeight,
                           width() - 2 * InnerBorder, BottomHeight);
    StaticText1->setGeometry(InnerBorder, InnerBorder, width() - 2 * InnerBorder,
                             height() - 2 * InnerBorder - BottomHeight);
}

void TForm_Message::resizeEvent(QResizeEvent* event)
{
    LayOut();
    QDialog::resizeEvent(event);
}

void TForm_Message::btn_Click(TGlassButton* sender)
{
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

void TForm_Message::done(int result)
{
    if (isVisible())
        FadeWindow(this, false, 5, 255);
    QDialog::done(result);
}

bool TForm_Message::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
    {
        // A move that a child passed on belongs to that child, not to its parent.
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (widget->childAt(at) == nullptr)
            FormMouseMove(watched);
    }
    else if (watched == PanBottom && event->type() == QEvent::MouseButtonPress)
        Pan_MouseDown(static_cast<QMouseEvent*>(event)->button());
    return QDialog::eventFilter(watched, event);
}

void TForm_Message::FormMouseMove(QObject* sender)
{
    // A button under the pointer shines lime; the window or the panel turns them white again.
    for (TGlassButton* button : {btn_ok, btn_yes, btn_no})
    {
        if (sender == button)
        {
            button->SetShineColor(Lime);
            return;
        }
    }
    if (sender != this && sender != PanBottom)
        return;
    for (TGlassButton* button : {btn_ok, btn_yes, btn_no})
    {
        if (button->ShineColor() == Lime)
            button->SetShineColor(Qt::white);
    }
}

void TForm_Message::Pan_MouseDown(Qt::MouseButton button)
{
    QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    if (button == Qt::LeftButton && !isMaximized() && windowHandle() != nullptr)
        windowHandle()->startSystemMove();
    QGuiApplication::restoreOverrideCursor();
}
