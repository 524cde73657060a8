// zorv-engine uci: the built-in engine behind the UCI protocol, so chess GUIs and match tools can
// play against it. The main thread owns the game and reads commands through a reader thread; the
// search runs on the engine thread, so "stop" is answered at once.
#include "chess/CallQueue.h"
#include "chess/ChessThread.h"
#include "chess/ClockBudget.h"
#include "chess/Engine.h"
#include "chess/Fen.h"
#include "chess/PositionCheck.h"
#include "chess/SnapshotMove.h"
#include "tools/zorv-engine/Commands.h"
#include "tools/zorv-engine/LineReader.h"
#include "tools/zorv-engine/UciGo.h"
#include "tools/zorv-engine/UciPerft.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace
{
using TClock = std::chrono::steady_clock;

// The search depth when go names neither a depth nor a clock; also advertised as the Level
// option's default.
constexpr int DefaultLevel = 4;
// A score that reaches this in either direction is reported as mate.
constexpr int MateScore = 9000; // beyond any material balance

// Say runs on the main thread and, through Report, on the engine thread; the lock keeps their
// lines whole, and endl flushes each one at once.
std::mutex OutputMutex;

void Say(const std::string& line)
{
    std::lock_guard lock(OutputMutex);
    std::cout << line << std::endl;
}

class TUciSession
{
public:
    // Search end goes to SearchEnded and each finished iteration to Report.
    TUciSession()
        : m_thread(
              m_queue, [this](TEngineMove) { SearchEnded(); }, [] {})
    {
        m_thread.OnIteration = [this](const TSearchIteration& iteration) { Report(iteration); };
    }

    int Run()
    {
        // Joined when Run ends, while the queue it posts into still exists.
        TLineReader reader(
            STDIN_FILENO,
            [this](std::string line)
            { m_queue.Post([this, line = std::move(line)] { Handle(line); }); },
            [this] { m_queue.Post([this] { Handle("quit"); }); });
        // Every command runs on this thread: the reader only posts lines, and end of input is
        // posted as quit. The deadline is checked after each wait, and the wait never runs past
        // it.
        while (!m_quit)
        {
            m_queue.RunOne(TimeToWait());
            if (m_deadline && TClock::now() >= *m_deadline)
                StopSearch();
        }
        return 0;
    }

private:
    // Until the next command, but not past the search's deadline: a clock is kept to the
    // millisecond.
    std::chrono::milliseconds TimeToWait() const
    {
        constexpr std::chrono::milliseconds idle(100);
        if (!m_deadline)
            return idle;
        // Rounded up, so the wait never ends before the deadline: 2.3 ms left waits 3 ms, and a
        // passed deadline waits 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - TClock::now());
        return std::clamp(left, std::chrono::milliseconds(0), idle);
    }

    void Handle(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        // A blank line is ignored.
        if (!(words >> command))
            return;
        if (command == "uci")
        {
            Say("id name ZorvChess");
            Say("id author the ZorvChess developers");
            Say("option name Level type spin default " + std::to_string(DefaultLevel) +
                " min 1 max 8");
            Say("uciok");
        }
        else if (command == "isready")
            Say("readyok");
        else if (command == "setoption")
            SetOption(words);
        else if (command == "ucinewgame")
        {
            StopSearch();
            // The position goes back to a default snapshot, and the history holds only its key.
            m_position = TPositionSnapshot{};
            m_gamePositions = {RepetitionKey(m_position)};
        }
        else if (command == "position")
            SetPosition(words);
        else if (command == "go")
            Go(words);
        else if (command == "stop")
            StopSearch();
        else if (command == "quit")
        {
            StopSearch();
            m_quit = true;
        }
        else
            Say("info string unknown command: " + command);
    }

    void SetOption(std::istringstream& words)
    {
        // Only "name Level value N" is understood, with N in 1..8; anything else leaves the level
        // as it was.
        std::string nameWord, name, valueWord;
        int value = 0;
        if (!(words >> nameWord >> name >> valueWord >> value) || nameWord != "name" ||
            valueWord != "value")
            return Say("info string expected: setoption name Level value N");
        if (name != "Level")
            return Say("info string unknown option: " + name);
        if (value < 1 || value > 8)
            return Say("info string Level must lie in 1..8");
        m_level = value;
    }

    void SetPosition(std::istringstream& words)
    {
        std::string kind;
        words >> kind;
        std::string rest;
        std::getline(words, rest);
        // rest keeps the blank after the kind, and the FEN is everything before " moves". For
        // "position fen F moves e2e4" the FEN is " F"; for startpos the word startpos itself goes
        // to ParseFen.
        const std::size_t movesAt = rest.find(" moves");
        const std::string fen = kind == "fen" ? rest.substr(0, movesAt) : "startpos";
        if (kind != "fen" && kind != "startpos")
            return Say("info string expected: position startpos|fen FEN [moves ...]");

        auto position = ParseFen(fen);
        if (!position)
            return Say("info string not a valid FEN position:" + fen);
        if (const TPositionFault fault = FindPositionFault(*position);
            fault != TPositionFault::None)
            return Say("info string position refused: " + std::string(PositionFaultText(fault)));
        // Only a position that parsed and passed FindPositionFault stops the search; a refused one
        // leaves search and position as they were.
        StopSearch();
        // The game's positions, so the engine can keep clear of a repetition.
        std::vector<TPositionKey> seen = {RepetitionKey(*position)};
        if (movesAt != std::string::npos)
        {
            // As GUIs expect: the moves up to the first illegal one count, the rest is reported.
            std::istringstream moves(rest.substr(movesAt + 6));
            const std::vector<std::string> texts{std::istream_iterator<std::string>(moves), {}};
            auto text = texts.begin();
            // Each move is matched against the legal moves of the position reached so far, and
            // each reached position's key joins the history.
            for (; text != texts.end() && MakeMove(*position, *text); ++text)
                seen.push_back(RepetitionKey(*position));
            if (text != texts.end())
            {
                std::string notPlayed;
                for (; text != texts.end(); ++text)
                    notPlayed += " " + *text;
                Say("info string not played from the first illegal move on:" + notPlayed);
            }
        }
        m_position = *position;
        m_gamePositions = std::move(seen);
    }

    // The moves the engine accepts in a position; the board is left on that position.
    std::vector<TEngineMove> RootMoves(const TPositionSnapshot& position)
    {
        m_board.LoadPosition(position);
        return LegalEngineMoves(m_board);
    }

    // A move is found only when its text equals MoveText of a legal move exactly.
    bool MakeMove(TPositionSnapshot& position, const std::string& text)
    {
        for (const TEngineMove move : RootMoves(position))
        {
            if (MoveText(move) != text)
                continue;
            position = SnapshotAfterMove(position, move);
            return true;
        }
        return false;
    }

    void Go(std::istringstream& words)
    {
        // A running search is stopped first, which announces its bestmove.
        StopSearch();
        const TGoRequest go = ParseGo({std::istream_iterator<std::string>(words), {}});
        if (go.Perft)
            return Perft(go.PerftDepth);
        // Depth comes from go depth, else the level. movetime beats the clock; the clock of the
        // side to move gives a time budget, or depth 1 with no time limit when BudgetForClock says
        // DepthOneOnly.
        int depth = go.Depth.value_or(m_level);
        std::optional<std::chrono::milliseconds> budget = go.MoveTime;
        const int mover = m_position.WhiteToMove ? 0 : 1;
        if (!budget && go.Time[mover])
        {
            const TMoveBudget clock =
                BudgetForClock(*go.Time[mover], go.Increment[mover], go.MovesToGo);
            if (clock.DepthOneOnly)
                depth = 1;
            else
                budget = clock.Time;
        }
        // An infinite search has no deadline, and SearchEnded stays silent, so bestmove waits for
        // stop.
        m_infinite = go.Infinite;
        if (m_infinite)
            budget.reset();

        // The moves a GUI left out of its "searchmoves" list are not played; a list without a
        // legal move restricts nothing.
        std::vector<TEngineMove> allowed = RootMoves(m_position);
        std::vector<TEngineMove> excluded;
        if (!go.SearchMoves.empty())
        {
            const auto unlisted = [&go](TEngineMove move)
            {
                return std::find(go.SearchMoves.begin(), go.SearchMoves.end(), MoveText(move)) ==
                       go.SearchMoves.end();
            };
            std::copy_if(allowed.begin(), allowed.end(), std::back_inserter(excluded), unlisted);
            // If every legal move is unlisted, nothing is excluded: with legal moves a2a3 and
            // e2e4, searchmoves e2e4 excludes only a2a3, but searchmoves h7h8 excludes neither.
            if (excluded.size() < allowed.size())
                std::erase_if(allowed, unlisted);
            else
                excluded.clear();
        }

        // Stopped before its first iteration ends, the search still answers a legal move.
        m_bestMove.store(allowed.empty() ? 0 : allowed.front());
        // m_nodes sums the iterations of this search only.
        m_nodes = 0;
        m_searching = true;
        const TClock::time_point started = TClock::now();
        m_started.store(started);
        m_deadline.reset();
        // At least 1 ms, so movetime 0 still sets a deadline rather than none.
        if (budget)
            m_deadline = started + std::max(*budget, std::chrono::milliseconds(1));
        m_thread.Wake({m_position, 0, depth, TThreadPriority::tpNormal, m_gamePositions, excluded});
    }

    void Perft(std::int64_t depth)
    {
        if (depth < 1 || depth > TPerftRun::MaxDepth)
            return Say("info string go perft needs a depth 1.." +
                       std::to_string(TPerftRun::MaxDepth));
        // Replacing m_perft ends any earlier run; StopSearch resets it too.
        m_perft = std::make_unique<TPerftRun>(m_position, static_cast<int>(depth), Say);
    }

    // Engine thread: one finished iteration.
    void Report(const TSearchIteration& iteration)
    {
        // Report runs on the engine thread while the main thread resets and reads these, so both
        // are atomic.
        m_nodes += iteration.Nodes;
        m_bestMove.store(iteration.PV.empty() ? 0 : iteration.PV[0]);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - m_started.load())
                .count();
        std::ostringstream line;
        line << "info depth " << iteration.Depth << " score ";
        if (iteration.Score >= MateScore || iteration.Score <= -MateScore)
        {
            // Mate distance in moves from the line's plies, rounded up: a 3-ply line gives mate 2,
            // negative for a negative score.
            const int moves = (static_cast<int>(iteration.PV.size()) + 1) / 2;
            line << "mate " << (iteration.Score > 0 ? moves : -moves);
        }
        else
            line << "cp " << iteration.Score;
        const std::uint64_t nodes = m_nodes.load();
        // ms + 1 keeps the division off zero: 50000 nodes at 99 ms gives 500000 nps.
        line << " nodes " << nodes << " nps " << (nodes * 1000 / static_cast<std::uint64_t>(ms + 1))
             << " time " << ms << " pv";
        for (const TEngineMove move : iteration.PV)
            line << ' ' << MoveText(move);
        Say(line.str());
    }

    // Owner thread: the search finished by itself.
    void SearchEnded()
    {
        // The deadline is dropped so Run does not stop a search that has already ended.
        m_deadline.reset();
        if (!m_infinite)
            AnnounceBestMove();
    }

    void StopSearch()
    {
        // Also ends a running perft, even when no search is running.
        m_perft.reset();
        if (!m_searching)
            return;
        m_thread.Stop(true);
        m_deadline.reset();
        // The move stored last by Go or Report is the answer.
        AnnounceBestMove();
    }

    void AnnounceBestMove()
    {
        // m_searching makes bestmove appear once per go, whether the search ends by itself or by
        // stop.
        if (!m_searching)
            return;
        m_searching = false;
        const TEngineMove best = m_bestMove.load();
        Say("bestmove " + (best != 0 ? MoveText(best) : std::string("0000")));
    }

    TCallQueue m_queue;
    TEngine m_board; // main thread: lists the legal moves of a position
    // Declared before m_gamePositions, whose initializer takes its key.
    TPositionSnapshot m_position;
    // Every position of the game, m_position included.
    std::vector<TPositionKey> m_gamePositions = {RepetitionKey(m_position)};
    int m_level = DefaultLevel;
    bool m_quit = false;
    bool m_searching = false;
    bool m_infinite = false;
    std::optional<TClock::time_point> m_deadline;
    // Written by Go on the main thread and read by Report on the engine thread.
    std::atomic<TClock::time_point> m_started{};
    std::atomic<std::uint64_t> m_nodes{0};
    std::atomic<TEngineMove> m_bestMove{0};
    std::unique_ptr<TPerftRun> m_perft;
    TChessThread m_thread; // last: its thread starts once the session exists
};
} // namespace

// Any argument gives exit 2; otherwise the session runs until quit or end of input.
int RunUci(const TCommandArgs& args)
{
    if (!args.empty())
    {
        std::cerr << "zorv-engine: uci takes no arguments\n";
        return 2;
    }
    TUciSession session;
    return session.Run();
}
