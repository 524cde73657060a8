#pragma once

#include "chess/OwnerThread.h"

class QObject;

// The GUI thread as the engine thread sees it: a posted call is queued to the board widget and
// runs in the GUI thread's event loop. Post may be called from any thread; a call still queued
// when the widget goes away is dropped with it.
class TBoardOwnerThread : public TOwnerThread
{
public:
    explicit TBoardOwnerThread(QObject* target);
    void Post(std::function<void()> call) override;

private:
    QObject* m_target;
};
