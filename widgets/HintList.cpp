/*
 * Shows the full text of the list item under the pointer in a frameless tooltip label laid over
 * that item. A tooltip event places and shows the label. The row shown is kept in m_hintRow, which
 * the hide timer, mouse moves and CancelHint use to decide whether the label may stay.
 */
#include "widgets/HintList.h"

#include "widgets/HintService.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace
{
// How long an item hint stays when the pointer rests.
constexpr int HintHidePause = 2500;
} // namespace

THintList::THintList(QWidget* parent)
    : QListWidget(parent)
    , m_hint(new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint))
{
    setMouseTracking(true);
    // With per-item scrolling the scroll bar's value is an item index, which ShowItemHint adds to
    // the visible row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setAutoFillBackground(true);
    m_hint->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_hint->setMargin(1);
    // Clicks pass through the label to the list beneath.
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The list draws its item hints itself; the program's hint service must let them through.
    SetShowsOwnHintPopup(this, true);
}

QString THintList::ShownHint() const
{
    return m_hint->isVisible() ? m_hint->text() : QString();
}

int THintList::ItemHeight() const
{
    const int height = count() > 0 ? sizeHintForRow(0) : -1;
    // An empty list, or a row reporting no height, falls back to the font's line height.
    return height > 0 ? height : fontMetrics().height();
}

bool THintList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        ShowItemHint(static_cast<QHelpEvent*>(event)->pos());
        // Handled here, so the default tooltip never shows for the list.
        return true;
    }
    if (event->type() == QEvent::Leave)
        CancelHint();
    return QListWidget::viewportEvent(event);
}

void THintList::ShowItemHint(const QPoint& pointer)
{
    // Rows counted from the first visible item, one item height each.
    const int row = pointer.y() / ItemHeight();
    const int index = row + verticalScrollBar()->value();
    const QListWidgetItem* entry = row >= 0 && index < count() ? item(index) : nullptr;
    m_hintRow = row;
    if (entry == nullptr || entry->text().isEmpty())
    {
        m_hint->hide();
        return;
    }
    QPalette palette = m_hint->palette();
    palette.setColor(QPalette::Window, m_hintColor);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_hint->setPalette(palette);
    m_hint->setFont(font());
    m_hint->setText(entry->text());
    m_hint->adjustSize();
    // Two pixels above the row's top, so the label's frame covers the item's edges.
    m_hint->move(viewport()->mapToGlobal(QPoint(0, row * ItemHeight() - 2)));
    m_hint->show();
    // The timer is tied to the label and hides it only if the same row is still the one shown, so
    // it cannot close a hint opened later on another row.
    QTimer::singleShot(HintHidePause, m_hint,
                       [this, row]
                       {
                           if (m_hintRow == row)
                               m_hint->hide();
                       });
}

void THintList::CancelHint()
{
    m_hint->hide();
    m_hintRow = -1;
}

void THintList::mouseMoveEvent(QMouseEvent* event)
{
    // Moving to another row drops the hint.
    if (m_hintRow >= 0 && event->position().toPoint().y() / ItemHeight() != m_hintRow)
        CancelHint();
    QListWidget::mouseMoveEvent(event);
}

void THintList::hideEvent(QHideEvent* event)
{
    CancelHint();
    QListWidget::hideEvent(event);
}
