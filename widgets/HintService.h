#pragma once
// The application-wide hint. Every control may carry a hint text. Whenever the control under the
// pointer changes, or that control changes its own hint, the application's hint becomes the hint
// of that control (or of its nearest ancestor with a hint), and the one hint handler receives the
// new text. Qt's own tooltip popups stay away from controls with such a hint. GUI thread only.
#include <functional>

#include <QColor>
#include <QString>

class QWidget;

using THintHandler = std::function<void(const QString& hint)>;

// Sets a control's hint. When the pointer is over the control, the application's hint follows.
void SetHint(QWidget* control, const QString& hint);
QString Hint(const QWidget* control);

// The application's current hint; the program may also set it directly. The handler runs
// whenever the text changes.
QString ApplicationHint();
void SetApplicationHint(const QString& hint);

// Installs the handler; an empty handler detaches it.
void SetHintHandler(THintHandler handler);

// Marks a control that shows its hint popups itself (from its QEvent::ToolTip), so its tooltip
// events are passed on instead of suppressed.
void SetShowsOwnHintPopup(QWidget* control, bool own);

// Background colour of the program's hint popups (Qt's tooltips).
void SetHintColor(const QColor& color);
QColor HintColor();

// Detaches the hint handler while it lives, so no hint balloon opens meanwhile, and attaches the
// handler it found again on every way out.
class THintHandlerPause
{
public:
    THintHandlerPause();
    ~THintHandlerPause();
    THintHandlerPause(const THintHandlerPause&) = delete;
    THintHandlerPause& operator=(const THintHandlerPause&) = delete;

private:
    THintHandler m_handler;
};
