/*
 * Builds the frameless dialog frame. The constructor fills the window colour and sets up the
 * bottom gradient panel and the one-item context menu. SetContent and AddButton then register the
 * content widget and the glass buttons, and LayOut places both on every resize. The dialog filters
 * mouse events of itself, the panel and each button: moves drive the lime shine, and a left press
 * on the panel starts a window drag kept in m_drag. done ends that drag before fading the window
 * out.
 */
#include "services/PanelDialog.h"

#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/Shader.h"

#include <QMenu>
#include <QMouseEvent>

namespace
{
constexpr int InnerBorder = 2;
constexpr int BottomHeight = 40;
constexpr int ButtonHeight = 25;
const QColor LightColor(209, 225, 250);
const QColor Lime(0, 255, 0);
} // namespace

TPanelDialog::TPanelDialog(const QColor& windowColor, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , PanBottom(new TShader(this))
    , PopupMenu(new QMenu(this))
    , m_drag(*this)
{
    // Auto-fill paints the palette's Window colour into the 2-pixel border left free around the
    // content and the panel.
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowColor);
    setPalette(windowPalette);

    PanBottom->SetFromColor(windowColor);
    PanBottom->SetToColor(LightColor);
    PanBottom->SetSteps(1000);
    PanBottom->SetDirection(true);
    PanBottom->setCursor(Qt::SizeAllCursor);
    PanBottom->setMouseTracking(true);
    // Mouse tracking delivers move events without a pressed button, which the shine on the buttons
    // depends on.
    setMouseTracking(true);

    // The item's caption names Esc, so it does what Esc does.
    QAction* closeItem = PopupMenu->addAction(QStringLiteral("ESC - Schließen"));
    closeItem->setObjectName(QStringLiteral("Schliessen1"));
    connect(closeItem, &QAction::triggered, this, &QDialog::reject);

    // The dialog watches its own events and the panel's here; AddButton adds each button to the
    // watched set.
    installEventFilter(this);
    PanBottom->installEventFilter(this);
}

void TPanelDialog::SetContent(QWidget* content)
{
    m_content = content;
    content->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(content, &QWidget::customContextMenuRequested, this,
            [this, content](const QPoint& at) { PopupMenu->popup(content->mapToGlobal(at)); });
    LayOut();
}

TGlassButton* TPanelDialog::AddButton(const QString& caption, int left, int width)
{
    auto* button = new TGlassButton(caption, PanBottom);
    button->setGeometry(left, ButtonTop, width, ButtonHeight);
    button->SetCornerRadius(10);
    button->SetBackColor(QColor(58, 110, 165));
    button->SetForeColor(Qt::white);
    button->SetGlowColor(QColor(53, 106, 142));
    button->SetInnerBorderColor(QColor(58, 110, 165));
    button->SetOuterBorderColor(LightColor);
    button->SetShineColor(Qt::white);
    button->SetFontColor(QColor(0, 64, 128));
    button->setMouseTracking(true);
    button->installEventFilter(this);
    m_buttons.push_back(button);
    return button;
}

void TPanelDialog::LayOut()
{
    // For a 400 × 300 window the panel lands at (2, 258) sized 396 × 40, and the content at (2, 2)
    // sized 396 × 256.
    PanBottom->setGeometry(InnerBorder, height() - InnerBorder - BottomHeight,
                           width() - 2 * InnerBorder, BottomHeight);
    if (m_content != nullptr)
        m_content->setGeometry(InnerBorder, InnerBorder, width() - 2 * InnerBorder,
                               height() - 2 * InnerBorder - BottomHeight);
}

void TPanelDialog::resizeEvent(QResizeEvent* event)
{
    LayOut();
    QDialog::resizeEvent(event);
}

void TPanelDialog::done(int result)
{
    // The drag ends first, so closing while the panel is held leaves no drag running. The fade
    // runs only for a visible window, before QDialog::done hides it.
    m_drag.End();
    if (isVisible())
        FadeWindow(this, false, 5, 255);
    QDialog::done(result);
}

bool TPanelDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
    {
        // A move that a child passed on belongs to that child, not to its parent.
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // childAt is null only when the pointer is over the watched widget itself and not over one
        // of its children.
        if (widget->childAt(at) == nullptr)
            FormMouseMove(watched);
    }
    if (watched == PanBottom && PanBottomMouse(event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TPanelDialog::FormMouseMove(QObject* sender)
{
    for (TGlassButton* button : m_buttons)
    {
        if (sender == button)
        {
            button->SetShineColor(Lime);
            return;
        }
    }
    // Only a move over the window or the panel themselves clears the lime shine; moves reported by
    // other widgets leave it as it is.
    if (sender != this && sender != PanBottom)
        return;
    for (TGlassButton* button : m_buttons)
    {
        if (button->ShineColor() == Lime)
            button->SetShineColor(Qt::white);
    }
}

// The left button on the panel moves the window; the cursor shows it while it moves.
bool TPanelDialog::PanBottomMouse(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return m_drag.PointerEvent(*event);
    const auto* press = static_cast<QMouseEvent*>(event);
    // A maximised window is not dragged. A press with another button is not consumed and takes its
    // normal course.
    if (press->button() != Qt::LeftButton || isMaximized())
        return false;
    m_drag.Begin(Qt::LeftButton, press->globalPosition().toPoint(), true);
    return true;
}
