/*
 * A small frameless, partly transparent dialog asks for one entry, and InputDialog shows it
 * centred and returns what was typed. Mode is set before showing. On each show, the mode
 * "PASSWORT" (case and surrounding spaces ignored) reveals a masked upper-case entry field; any
 * other mode keeps the field hidden. OK stores the trimmed entry and accepts, and cancelling
 * clears it. Presses on the background, gradient or caption start a drag through m_drag, which is
 * also offered every other event of those widgets.
 */
#include "services/EingabeForm.h"

#include "widgets/Shader.h"
#include "widgets/TextColour.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

namespace
{
constexpr int MaxEntryLength = 20;
// About 78 percent opaque.
constexpr double Opacity = 200.0 / 255.0;
const QColor Navy(0, 0, 128);

// Letters turn upper case as they are typed.
class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        // Rewrites the input in place and accepts everything, so letters appear in upper case and
        // no text is rejected; the length limit comes from setMaxLength.
        input = input.toUpper();
        return Acceptable;
    }
};

// A hidden entry shows one "*" per character.
class TStarEchoStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only the masking character changes; every other hint comes from the base style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QFont DialogFont(int points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

TEingabeForm::TEingabeForm()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , p_hs(new QFrame(this))
    , Shader0(new TShader(p_hs))
    , lb_hs(new QLabel(Shader0))
    , edt_name(new QLineEdit(Shader0))
    , btn_ok(new QPushButton(QStringLiteral("ok"), Shader0))
    , btn_cancel(new QPushButton(QStringLiteral("Abbruch"), Shader0))
    , lb_1(new QLabel(Shader0))
    , m_drag(*this)
{
    setWindowTitle(QStringLiteral("Eingabe"));
    setFixedSize(284, 177);
    setWindowOpacity(Opacity);

    // Child geometry is fixed in pixels for the 284 by 177 size: the sunken panel fills the
    // dialog, the gradient fills the panel's inside, and the caption, entry, buttons and note sit
    // on the gradient.
    p_hs->setGeometry(rect());
    p_hs->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p_hs->setLineWidth(1);
    p_hs->setAutoFillBackground(true);
    QPalette panel = p_hs->palette();
    panel.setColor(QPalette::Window, QColor(58, 110, 165));
    p_hs->setPalette(panel);
    Shader0->setGeometry(p_hs->contentsRect());
    Shader0->SetFromColor(QColor(209, 225, 250));
    Shader0->SetToColor(QColor(51, 94, 168));
    Shader0->SetSteps(100);
    Shader0->SetDirection(false);

    lb_hs->setGeometry(0, 0, 278, 44);
    lb_hs->setAlignment(Qt::AlignCenter);
    lb_hs->setFont(DialogFont(10, true));
    SetTextColour(lb_hs, Navy);

    edt_name->setGeometry(30, 45, 216, 24);
    edt_name->setFont(DialogFont(10, true));
    edt_name->setFrame(false);
    SetTextColour(edt_name, Navy);
    edt_name->hide();

    for (QPushButton* button : {btn_ok, btn_cancel})
    {
        button->setFixedSize(75, 25);
        button->setCursor(Qt::PointingHandCursor);
        // Focus alone makes no button the default; OK is set as default explicitly, so Enter in
        // the entry field presses OK.
        button->setAutoDefault(false);
    }
    btn_ok->move(32, 82);
    btn_cancel->move(176, 82);
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &TEingabeForm::btn_okClick);
    // Cancel goes through the overridden reject, which also ends any drag and clears the entry.
    connect(btn_cancel, &QPushButton::clicked, this, &TEingabeForm::reject);

    lb_1->setGeometry(32, 109, 220, 30);
    lb_1->setAlignment(Qt::AlignCenter);
    lb_1->setFont(DialogFont(8, false));
    SetTextColour(lb_1, Navy);

    // Only these four surfaces are filtered, so presses on the buttons, the entry field and the
    // note reach them normally and start no drag.
    for (QWidget* surface : std::initializer_list<QWidget*>{this, p_hs, Shader0, lb_hs})
        surface->installEventFilter(this);
}

void TEingabeForm::showEvent(QShowEvent* event)
{
    // Configured before the base show, so the field is already set up when the dialog appears.
    FormActivate();
    QDialog::showEvent(event);
}

void TEingabeForm::FormActivate()
{
    if (Mode.trimmed().toUpper() != QLatin1String("PASSWORT"))
        return;
    edt_name->show();
    lb_1->clear();
    lb_hs->setText(QStringLiteral("Passwort eingeben:"));
    // The style is parented to the field, so it is deleted along with it.
    auto* starEcho = new TStarEchoStyle;
    starEcho->setParent(edt_name);
    edt_name->setStyle(starEcho);
    edt_name->setEchoMode(QLineEdit::Password);
    edt_name->setValidator(new TUpperCaseValidator(edt_name));
    edt_name->setMaxLength(MaxEntryLength);
    edt_name->clear();
    edt_name->setFocus();
}

void TEingabeForm::btn_okClick()
{
    Entry = edt_name->text().trimmed();
    accept();
}

void TEingabeForm::reject()
{
    m_drag.End();
    Entry.clear();
    edt_name->clear();
    QDialog::reject();
}

// The background, its gradient and the caption drag the dialog with either mouse button.
bool TEingabeForm::eventFilter(QObject* watched, QEvent* event)
{
    // Non-press events go to m_drag first; only those it does not handle reach the base filter.
    if (event->type() != QEvent::MouseButtonPress)
        return m_drag.PointerEvent(*event) || QDialog::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = press->button();
    // Other buttons, and any press while the window is minimised or maximised, pass on unhandled.
    if ((button != Qt::LeftButton && button != Qt::RightButton) ||
        windowState() != Qt::WindowNoState)
        return QDialog::eventFilter(watched, event);
    // The press is consumed so the widget under it does not react as well.
    m_drag.Begin(button, press->globalPosition().toPoint(), button == Qt::LeftButton);
    return true;
}

QString InputDialog(const QString& mode, const QWidget* mainWindow)
{
    TEingabeForm dialog;
    dialog.Mode = mode;
    QRect area;
    // Centres on the main window's frame while it is visible, otherwise on the primary screen's
    // available area.
    if (mainWindow != nullptr && mainWindow->isVisible())
        area = mainWindow->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    dialog.move(area.center() - dialog.rect().center());
    // A cancel returns an empty string, which the caller cannot tell apart from an accepted empty
    // entry.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.Entry;
}
