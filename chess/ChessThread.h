#pragma once

#include "chess/Engine.h"
#include "chess/OwnerThread.h"
#include "chess/PositionSnapshot.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

enum class TThreadPriority : std::uint8_t
{
    tpIdle,
    tpLowest,
    tpLower,
    tpNormal,
    tpHigher,
    tpHighest,
    tpTimeCritical,
};

// What the engine is handed when it wakes: its own copy of the position, so a search never sees
// the game change under it.
struct TSearchRequest
{
    TPositionSnapshot Position;
    std::uint64_t Serial = 0; // set by Wake
    int Depth = 1;
    TThreadPriority Priority = TThreadPriority::tpNormal;
    // The positions of the game so far, the one to search included: while the side to move
    // stands better it does not repeat one of them a third time if another move keeps it better.
    std::vector<TPositionKey> GamePositions;
    // Root moves not to play (a GUI's restriction of the moves to search).
    std::vector<TEngineMove> ExcludedRootMoves;
};

// The engine thread: one std::thread, asleep between searches, searching on its own board when
// woken, and handing its move to the owner thread, which performs it while the engine waits.
//
// Owner thread: Wake, Stop, SetPriority, Busy, StopRequested. Engine thread: the search and the
// OnIteration callback. Deliver and CycleDone run in the owner thread (posted through
// TOwnerThread) while the engine thread waits for them; Stop withdraws a posted call that has not
// run yet, so a stopped search's move is never performed and Stop never waits for a call that
// needs the owner thread it is blocking.
class TChessThread
{
public:
    using TDeliver = std::function<void(TEngineMove move)>;
    using TCycleDone = std::function<void()>;

    TChessThread(TOwnerThread& owner, TDeliver deliver, TCycleDone cycleDone);
    ~TChessThread();
    TChessThread(const TChessThread&) = delete;
    TChessThread& operator=(const TChessThread&) = delete;

    // Starts a search; a wake asked for while the engine is still finishing its cycle is served
    // as soon as it is back.
    void Wake(const TSearchRequest& request);
    // Ends a running search, withdraws any pending hand-off and, when wait is true, returns only
    // once the engine sleeps. Without waiting the engine still never delivers the stopped search.
    void Stop(bool wait);
    bool Busy() const { return m_busy.load(); }
    bool StopRequested() const { return m_engine.StopRequested.load(); }
    // Applied at once and at the start of every search; a refusal by the system is no error.
    void SetPriority(TThreadPriority priority);

    // Called in the engine thread after each finished iteration of a search, and once more for
    // the iteration whose move replaces one that would repeat the game's position; set it before
    // the first wake.
    std::function<void(const TSearchIteration&)> OnIteration;

private:
    // The hand-off of one call to the owner thread; shared with the posted call, so a call that
    // the owner runs after the thread is gone finds it withdrawn.
    struct THandOff
    {
        enum class TState : std::uint8_t
        {
            Idle,
            Pending,
            Running,
            Done,
            Withdrawn,
        };
        std::mutex Mutex;
        std::condition_variable Changed;
        TState State = TState::Idle;
        std::uint64_t Serial = 0;
        // Set by Stop until the next wake: the engine posts nothing meanwhile.
        bool Closed = false;
    };

    void Execute();
    // Engine thread: the search of a request and the move it chooses.
    TEngineMove ChooseMove(const TSearchRequest& request);
    // Runs call in the owner thread and waits; false when it was withdrawn instead.
    bool RunInOwner(std::function<void()> call);
    void ApplyPriority(TThreadPriority priority);

    TOwnerThread& m_owner;
    TDeliver m_deliver;
    TCycleDone m_cycleDone;
    TEngine m_engine;
    std::atomic<bool> m_busy{false};
    std::atomic<TThreadPriority> m_priority{TThreadPriority::tpNormal};
    std::atomic<int> m_systemThreadId{0};
    std::shared_ptr<THandOff> m_handOff = std::make_shared<THandOff>();
    // Owner thread only: the search whose move may still be performed.
    std::uint64_t m_searchSerial = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_asleep;
    std::optional<TSearchRequest> m_request;
    bool m_working = false;
    bool m_exit = false;
    std::thread m_thread; // last: starts once everything above exists
};
