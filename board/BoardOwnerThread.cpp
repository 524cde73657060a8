/*
 * Queues posted calls to the target object, so they run in its thread's event loop.
 */
#include "board/BoardOwnerThread.h"

#include <QMetaObject>
#include <QObject>

TBoardOwnerThread::TBoardOwnerThread(QObject* target)
    : m_target(target)
{
}

void TBoardOwnerThread::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(m_target, std::move(call), Qt::QueuedConnection);
}
