/*
 * Runs the engine's searches on one dedicated thread that sleeps until Wake stores a request.
 * Execute takes the request under the mutex, searches, then hands the chosen move and the
 * end-of-cycle call to the owner thread through RunInOwner, waiting for each to run or be
 * withdrawn by Stop. Two serials guard against stale results: m_searchSerial drops the move of a
 * search stopped after it ended, and the hand-off serial makes a late posted call do nothing.
 * m_working and m_asleep let Stop wait for the engine to sleep.
 */
#include "chess/ChessThread.h"

#include "chess/SnapshotMove.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Whether the move leads to a position the game has already seen twice.
bool CompletesThreefold(const TSearchRequest& request, TEngineMove move)
{
    // The count is two rather than three because playing the move would add the third occurrence.
    const TPositionKey reached = RepetitionKey(SnapshotAfterMove(request.Position, move));
    return std::count(request.GamePositions.begin(), request.GamePositions.end(), reached) >= 2;
}
} // namespace

TChessThread::TChessThread(TOwnerThread& owner, TDeliver deliver, TCycleDone cycleDone)
    : m_owner(owner)
    , m_deliver(std::move(deliver))
    , m_cycleDone(std::move(cycleDone))
    , m_thread(&TChessThread::Execute, this)
{
}

// Stop(false) closes the hand-off and withdraws a pending call, so an engine thread waiting in
// RunInOwner is released before the join.
TChessThread::~TChessThread()
{
    Stop(false);
    {
        std::lock_guard lock(m_mutex);
        m_exit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

// The hand-off is reopened before the request is stored, so the coming cycle may post its results.
// A request not yet taken by the engine is replaced.
void TChessThread::Wake(const TSearchRequest& request)
{
    m_engine.StopRequested.store(false);
    m_busy.store(true);
    {
        std::lock_guard lock(m_handOff->Mutex);
        m_handOff->Closed = false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_request = request;
        m_request->Serial = ++m_searchSerial;
    }
    m_wake.notify_one();
}

// Raising m_searchSerial makes a delivery that still runs drop its move. Turning Pending into
// Withdrawn wakes an engine thread waiting in RunInOwner.
void TChessThread::Stop(bool wait)
{
    m_engine.StopRequested.store(true);
    ++m_searchSerial;
    bool ownerCallRunning = false;
    {
        std::lock_guard lock(m_handOff->Mutex);
        m_handOff->Closed = true;
        if (m_handOff->State == THandOff::TState::Pending)
            m_handOff->State = THandOff::TState::Withdrawn;
        ownerCallRunning = m_handOff->State == THandOff::TState::Running;
    }
    m_handOff->Changed.notify_all();

    std::unique_lock lock(m_mutex);
    m_request.reset();
    // Called from inside a hand-off, the engine is waiting for this very call: it is not
    // searching, and waiting for it here would never end.
    if (wait && !ownerCallRunning)
        m_asleep.wait(lock, [this] { return !m_working; });
    // While the engine is still working, Execute clears m_busy itself once its search ends.
    if (!m_working)
        m_busy.store(false);
}

void TChessThread::SetPriority(TThreadPriority priority)
{
    m_priority.store(priority);
    ApplyPriority(priority);
}

void TChessThread::Execute()
{
    m_systemThreadId.store(static_cast<int>(syscall(SYS_gettid)));
    for (;;)
    {
        TSearchRequest request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_request.has_value() || m_exit; });
            if (m_exit)
                return;
            // The request is taken out and reset, so a Wake during this search queues the next
            // one. m_working is set under the same lock that Stop waits on.
            request = *m_request;
            m_request.reset();
            m_working = true;
        }

        ApplyPriority(request.Priority);
        m_engine.SetSearchDepth(request.Depth);
        const TEngineMove move = ChooseMove(request);
        m_busy.store(false);
        if (!m_engine.StopRequested.load())
        {
            const std::uint64_t serial = request.Serial;
            // The serial check drops the move of a search stopped after it ended.
            RunInOwner(
                [this, move, serial]
                {
                    if (serial == m_searchSerial)
                        m_deliver(move);
                });
        }
        // On a closed hand-off RunInOwner posts nothing, so after Stop neither the move nor the
        // end-of-cycle call runs.
        RunInOwner(m_cycleDone);

        {
            std::lock_guard lock(m_mutex);
            m_working = false;
        }
        m_asleep.notify_all();
    }
}

// The move is the first PV move of the last finished iteration, or 0 when no iteration finished.
// If that move would repeat a position a third time while the score is positive, the same position
// is searched again with the move excluded. The new move is taken only when it reaches the same
// depth, keeps a positive score and has a PV.
TEngineMove TChessThread::ChooseMove(const TSearchRequest& request)
{
    TSearchIteration last;
    m_engine.ExcludedRootMoves = request.ExcludedRootMoves;
    m_engine.OnIteration = [this, &last](const TSearchIteration& iteration)
    {
        last = iteration;
        if (OnIteration)
            OnIteration(iteration);
    };
    m_engine.Think(request.Position);
    TEngineMove choice = last.PV.empty() ? 0 : last.PV[0];

    // A side that stands better does not let the game end drawn by repetition while another move
    // keeps it better. The search knows nothing of the game, so the same depth is searched again
    // without the repeating move.
    if (choice != 0 && last.Score > 0 && !m_engine.StopRequested.load() &&
        CompletesThreefold(request, choice))
    {
        TSearchIteration other;
        m_engine.ExcludedRootMoves.push_back(choice);
        m_engine.OnIteration = [&other](const TSearchIteration& iteration) { other = iteration; };
        m_engine.Think(request.Position);
        if (other.Depth == last.Depth && other.Score > 0 && !other.PV.empty())
        {
            choice = other.PV[0];
            if (OnIteration)
                OnIteration(other);
        }
    }
    // The callback captures last by reference, so it is cleared before that local goes away.
    m_engine.OnIteration = nullptr;
    return choice;
}

// The shared_ptr copy keeps the hand-off alive for the posted call even if this thread ends first.
// Each posting gets a new serial, and the wait ends on Done or Withdrawn, after which the state
// returns to Idle.
bool TChessThread::RunInOwner(std::function<void()> call)
{
    const std::shared_ptr<THandOff> handOff = m_handOff;
    std::uint64_t serial = 0;
    {
        std::lock_guard lock(handOff->Mutex);
        if (handOff->Closed)
            return false;
        serial = ++handOff->Serial;
        handOff->State = THandOff::TState::Pending;
    }
    m_owner.Post(
        [handOff, serial, call]
        {
            {
                std::lock_guard lock(handOff->Mutex);
                // An older posting, or one that Stop withdrew, finds another serial or state and
                // returns without running.
                if (handOff->Serial != serial || handOff->State != THandOff::TState::Pending)
                    return;
                handOff->State = THandOff::TState::Running;
            }
            call();
            {
                std::lock_guard lock(handOff->Mutex);
                handOff->State = THandOff::TState::Done;
            }
            handOff->Changed.notify_all();
        });

    std::unique_lock lock(handOff->Mutex);
    handOff->Changed.wait(lock,
                          [&]
                          {
                              return handOff->State == THandOff::TState::Done ||
                                     handOff->State == THandOff::TState::Withdrawn;
                          });
    const bool ran = handOff->State == THandOff::TState::Done;
    handOff->State = THandOff::TState::Idle;
    return ran;
}

// The enum's order indexes the nice levels, from 19 for tpIdle to -20 for tpTimeCritical. The
// return values are ignored, and before Execute has stored the thread id only the scheduling
// policy is set.
void TChessThread::ApplyPriority(TThreadPriority priority)
{
    // Idle is a scheduling class of its own; the others are nice levels of the engine thread.
    static constexpr int NiceLevels[] = {19, 10, 5, 0, -5, -10, -20};
    const int niceLevel = NiceLevels[static_cast<int>(priority)];
    sched_param param{};
    pthread_setschedparam(m_thread.native_handle(),
                          priority == TThreadPriority::tpIdle ? SCHED_IDLE : SCHED_OTHER, &param);
    if (const int tid = m_systemThreadId.load(); tid != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(tid), niceLevel);
}
