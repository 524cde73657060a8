#include "widgets/HintService.h"

#include <utility>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace
{
constexpr char HintProperty[] = "zorvHint";
constexpr char OwnPopupProperty[] = "zorvOwnHintPopup";

// The nearest control from widget upwards that carries a hint, or null.
QWidget* HintOwner(QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget())
    {
        if (!widget->property(HintProperty).toString().isEmpty())
            return widget;
    }
    return nullptr;
}

// True when the widget's tooltip belongs to the hint service: a control on the way up to the
// hint's owner that shows its own popups keeps its tooltip events.
bool SuppressesTooltip(QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget())
    {
        if (widget->property(OwnPopupProperty).toBool())
            return false;
        if (!widget->property(HintProperty).toString().isEmpty())
            return true;
    }
    return false;
}

// Watches the pointer entering and leaving controls for the whole program.
class THintService : public QObject
{
public:
    static THintService& Instance()
    {
        static THintService* service = []
        {
            auto* created = new THintService(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return *service;
    }

    void SetText(const QString& hint)
    {
        if (hint == m_hint)
            return;
        m_hint = hint;
        if (m_handler)
            m_handler(m_hint);
    }

    // Follows the control under the pointer. Popup windows that are no controls (balloons,
    // tooltips) leave the hint as it is.
    void FollowPointer()
    {
        QWidget* under = QApplication::widgetAt(QCursor::pos());
        if (under != nullptr && under->window()->windowType() == Qt::ToolTip)
            return;
        const QWidget* owner = HintOwner(under);
        SetText(owner != nullptr ? owner->property(HintProperty).toString() : QString());
    }

    QString m_hint;
    THintHandler m_handler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Enter:
        case QEvent::Leave:
            FollowPointer();
            break;
        case QEvent::ToolTip:
            if (auto* widget = qobject_cast<QWidget*>(watched))
                return SuppressesTooltip(widget);
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};
} // namespace

void SetHint(QWidget* control, const QString& hint)
{
    if (control == nullptr)
        return;
    THintService& service = THintService::Instance();
    control->setProperty(HintProperty, hint);
    // Only a control under the pointer (or an ancestor of it) moves the application's hint.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under != nullptr && (under == control || control->isAncestorOf(under)))
        service.FollowPointer();
}

QString Hint(const QWidget* control)
{
    return control != nullptr ? control->property(HintProperty).toString() : QString();
}

QString ApplicationHint()
{
    return THintService::Instance().m_hint;
}

void SetApplicationHint(const QString& hint)
{
    THintService::Instance().SetText(hint);
}

void SetHintHandler(THintHandler handler)
{
    THintService::Instance().m_handler = std::move(handler);
}

void SetShowsOwnHintPopup(QWidget* control, bool own)
{
    if (control != nullptr)
        control->setProperty(OwnPopupProperty, own);
}

void SetHintColor(const QColor& color)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, color);
    QToolTip::setPalette(palette);
}

QColor HintColor()
{
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

THintHandlerPause::THintHandlerPause()
    : m_handler(std::exchange(THintService::Instance().m_handler, THintHandler()))
{
}

THintHandlerPause::~THintHandlerPause()
{
    THintService::Instance().m_handler = std::move(m_handler);
}
