#pragma once

#include <functional>

// The thread that owns the game, as the engine thread sees it: a place to post a call that the
// owner runs later, in its own thread. Posting never blocks and never runs the call at once.
class TOwnerThread
{
public:
    virtual ~TOwnerThread() = default;
    virtual void Post(std::function<void()> call) = 0;
};
