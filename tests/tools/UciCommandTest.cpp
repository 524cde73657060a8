// zorv-engine uci as a chess GUI drives it: commands on its standard input, answers read back.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using namespace std::chrono_literals;

class TUciProcess
{
public:
    TUciProcess()
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            execl(ZORV_ENGINE_TOOL, ZORV_ENGINE_TOOL, "uci", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fromChild[0];
    }

    ~TUciProcess()
    {
        if (m_in >= 0)
            close(m_in);
        if (m_pid > 0 && !Exited(5s))
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0)
            close(m_out);
    }

    void Send(const std::string& line)
    {
        const std::string text = line + "\n";
        ASSERT_EQ(write(m_in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    void CloseInput()
    {
        close(m_in);
        m_in = -1;
    }

    // The next line, or nothing when none arrives in time.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = 30s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            if (const std::size_t end = m_buffer.find('\n'); end != std::string::npos)
            {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{m_out, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char chunk[4096];
            const ssize_t count = read(m_out, chunk, sizeof chunk);
            if (count <= 0)
                return std::nullopt;
            m_buffer.append(chunk, static_cast<std::size_t>(count));
        }
    }

    // Reads lines until one starts with the prefix; collects them all.
    std::vector<std::string> ReadUntil(const std::string& prefix)
    {
        std::vector<std::string> lines;
        while (const auto line = ReadLine())
        {
            lines.push_back(*line);
            if (line->rfind(prefix, 0) == 0)
                return lines;
        }
        ADD_FAILURE() << "no line starting with \"" << prefix << "\" arrived";
        return lines;
    }

    bool Exited(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                return true;
            }
            usleep(10000);
        }
        return false;
    }

    // After Exited: the exit status, -1 when the process ended by a signal.
    int ExitStatus() const { return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }

private:
    pid_t m_pid = -1;
    int m_status = 0;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};

std::string BestMoveOf(const std::vector<std::string>& lines)
{
    return lines.empty() ? "" : lines.back().substr(std::string("bestmove ").size());
}
} // namespace

TEST(UciCommand, IntroducesItselfAndAnswersIsReady)
{
    TUciProcess engine;
    engine.Send("uci");
    const auto lines = engine.ReadUntil("uciok");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "id name ZorvChess");
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "option name Level type spin default 4 min 1 max 8"),
        lines.end());
    engine.Send("isready");
    EXPECT_EQ(engine.ReadLine(), "readyok");
}

TEST(UciCommand, PlaysAGameMoveByMoveAsAGuiDrivesIt)
{
    TUciProcess engine;
    engine.Send("uci");
    engine.ReadUntil("uciok");
    engine.Send("setoption name Level value 2");
    engine.Send("ucinewgame");
    std::string moves;
    for (int ply = 0; ply < 24; ++ply)
    {
        engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves));
        engine.Send("go wtime 60000 btime 60000 winc 0 binc 0");
        const auto lines = engine.ReadUntil("bestmove");
        for (const std::string& line : lines)
            ASSERT_EQ(line.find("info string"), std::string::npos) << line;
        const std::string best = BestMoveOf(lines);
        if (best == "0000")
            break; // the game is over
        ASSERT_TRUE(best.size() == 4 || best.size() == 5) << best;
        ASSERT_GE(lines.size(), 2u) << "every search reports its iterations";
        EXPECT_EQ(lines[lines.size() - 2].rfind("info depth 2 score ", 0), 0u);
        moves += " " + best;
    }
    engine.Send("quit");
    EXPECT_TRUE(engine.Exited(10s));
}

TEST(UciCommand, StopEndsADeepSearchWithALegalMove)
{
    TUciProcess engine;
    engine.Send("setoption name Level value 8");
    engine.Send("position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    engine.Send("go infinite");
    usleep(200000);
    engine.Send("stop");
    const std::string best = BestMoveOf(engine.ReadUntil("bestmove"));
    EXPECT_EQ(best.size(), 4u);
    EXPECT_NE(best, "0000");
}

TEST(UciCommand, MalformedInputIsExplainedAndIgnored)
{
    TUciProcess engine;
    for (const char* line :
         {"position", "position fen not/a/fen w", "position startpos moves e2e5",
          "setoption name Level value 12", "frobnicate", "go perft", "go perft 0", "go perft 100"})
    {
        engine.Send(line);
        const auto answer = engine.ReadLine();
        ASSERT_TRUE(answer) << line;
        EXPECT_EQ(answer->rfind("info string ", 0), 0u) << line << " -> " << *answer;
    }
    engine.Send("go perft 3");
    EXPECT_EQ(engine.ReadUntil("Nodes searched").back(), "Nodes searched: 8902");
    engine.CloseInput(); // end of input ends the session like quit
    EXPECT_TRUE(engine.Exited(10s));
}

// Whatever follows "go", the engine searches and answers exactly one bestmove: GUIs send words
// this engine does not know, numbers of any size, and fractions.
TEST(UciCommand, EveryGoEndsInExactlyOneBestMove)
{
    TUciProcess engine;
    engine.Send("setoption name Level value 2");
    for (const char* go :
         {"go ponder", "go searchmoves e2e4 d2d4", "go depth", "go depth x",
          "go movetime 99999999999", "go movetime 99999999999999999999999",
          "go wtime 5099.91 btime 5099.91", "go btime 5099.91",
          "go depth 2 nodes 100 mate 3 frobnicate", "go movestogo", "go wtime -50"})
    {
        engine.Send("position startpos moves e2e4");
        engine.Send(go);
        const auto lines = engine.ReadUntil("bestmove");
        ASSERT_FALSE(lines.empty()) << go;
        EXPECT_EQ(lines.back().size(), std::string("bestmove e7e5").size()) << go;
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("info string"), std::string::npos) << go << ": " << line;
        // A stop after the answer gives no second one.
        engine.Send("stop");
        engine.Send("isready");
        EXPECT_EQ(engine.ReadLine(), "readyok") << go;
    }
}

// searchmoves limits the moves searched to its list; a list without a legal move limits nothing.
TEST(UciCommand, SearchMovesLimitsTheMovesSearched)
{
    TUciProcess engine;
    engine.Send("setoption name Level value 3");
    engine.Send("position startpos");
    engine.Send("go searchmoves a2a3");
    EXPECT_EQ(BestMoveOf(engine.ReadUntil("bestmove")), "a2a3");
    engine.Send("go depth 2 searchmoves h2h3 b1a3 wtime 60000");
    const std::string best = BestMoveOf(engine.ReadUntil("bestmove"));
    EXPECT_TRUE(best == "h2h3" || best == "b1a3") << best;
    engine.Send("go searchmoves e2e5 a7a6");
    EXPECT_EQ(BestMoveOf(engine.ReadUntil("bestmove")).size(), 4u);
}

// A move list with an illegal move counts up to that move; a position no game can reach is
// refused and the one before stays.
TEST(UciCommand, PositionKeepsWhatItCanUse)
{
    TUciProcess engine;
    engine.Send("setoption name Level value 1");
    engine.Send("position startpos moves e2e4 e7e5 g1f3 zzzz b8c6");
    EXPECT_EQ(engine.ReadLine(),
              "info string not played from the first illegal move on: zzzz b8c6");
    engine.Send("go");
    // Black to move after 2. Nf3: a Black pawn or piece moves from rank 7 or 8.
    const std::string afterNf3 = BestMoveOf(engine.ReadUntil("bestmove"));
    ASSERT_EQ(afterNf3.size(), 4u);
    EXPECT_TRUE(afterNf3[1] == '7' || afterNf3[1] == '8') << afterNf3;

    engine.Send("position fen 4k3/8/8/8/8/8/4R3/4K3 w - - 0 1");
    EXPECT_EQ(engine.ReadLine(), "info string position refused: the side not to move is in check");
    engine.Send("go");
    EXPECT_EQ(BestMoveOf(engine.ReadUntil("bestmove")), afterNf3);
}

// The game known from "position ... moves" keeps the better side from a third repetition: a rook
// up, White plays Kg1-f2 in this position unless it has twice led to the same position before.
TEST(UciCommand, TheBetterSideDoesNotRepeatTheGamesPositionAThirdTime)
{
    TUciProcess engine;
    engine.Send("setoption name Level value 3");
    engine.Send("position fen 6k1/6pp/8/8/8/8/1R4PP/6K1 w - - 0 1");
    engine.Send("go");
    EXPECT_EQ(BestMoveOf(engine.ReadUntil("bestmove")), "g1f2");
    engine.Send("position fen 6k1/6pp/8/8/8/8/1R3KPP/8 b - - 1 1 moves g8f8 f2g1 f8g8 g1f2 g8f8 "
                "f2g1 f8g8");
    engine.Send("go");
    const auto lines = engine.ReadUntil("bestmove");
    ASSERT_GE(lines.size(), 2u);
    const std::string best = BestMoveOf(lines);
    EXPECT_NE(best, "g1f2");
    // The last iteration reported is the one the move came from.
    EXPECT_NE(lines[lines.size() - 2].find(" pv " + best), std::string::npos)
        << lines[lines.size() - 2];
}

// A count that takes hours runs beside the command loop: isready is answered at once, stop and
// quit end the count.
TEST(UciCommand, PerftLeavesTheCommandLoopFree)
{
    TUciProcess engine;
    engine.Send("position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    engine.Send("go perft 7");
    engine.Send("isready");
    EXPECT_EQ(engine.ReadLine(), "readyok");
    engine.Send("stop");
    engine.Send("isready");
    const auto lines = engine.ReadUntil("readyok");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "info string perft stopped");
    engine.Send("go perft 7");
    engine.Send("quit");
    EXPECT_TRUE(engine.Exited(10s));
}

// On a nearly empty clock the engine answers from depth 1 at once instead of thinking into
// time it does not have.
TEST(UciCommand, NearlyEmptyClockAnswersFromDepthOne)
{
    TUciProcess engine;
    engine.Send("setoption name Level value 8");
    engine.Send("position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    for (const char* go : {"go wtime 20 btime 60000", "go wtime 1 winc 0", "go wtime -5"})
    {
        engine.Send(go);
        const auto lines = engine.ReadUntil("bestmove");
        ASSERT_EQ(lines.size(), 2u) << go;
        EXPECT_EQ(lines[0].rfind("info depth 1 ", 0), 0u) << go << ": " << lines[0];
    }
}

// A GUI closing the pipe right after "quit" while a search runs: the session ends in order and
// nothing is touched after its end (the sanitizer builds abort on such a touch). The race hit
// about one run in five with gaps of a few milliseconds, so it is run repeatedly.
TEST(UciCommand, InputEndingJustAfterQuitEndsCleanly)
{
    for (int run = 0; run < 20; ++run)
    {
        TUciProcess engine;
        for (const char* line : {"uci", "isready", "position startpos", "go depth 6"})
            engine.Send(line);
        usleep(200000);
        engine.Send("quit");
        usleep(static_cast<useconds_t>(run % 5) * 2000);
        engine.CloseInput();
        ASSERT_TRUE(engine.Exited(10s)) << "run " << run;
        EXPECT_EQ(engine.ExitStatus(), 0) << "run " << run;
    }
}
