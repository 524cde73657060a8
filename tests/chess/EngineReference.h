#pragma once

#include "chess/EngineMove.h"
#include "chess/PositionSnapshot.h"

#include <array>
#include <cstdint>
#include <vector>

// The engine written the plain way, step by step as the rules read: square scans, mailbox walks
// from every piece, a full evaluation pass per call. The fast engine must give exactly its
// moves, scores and node counts; it is kept only as that yardstick.
class TReferenceEngine
{
public:
    struct TIteration
    {
        int Depth = 0;
        int Score = 0;
        std::uint64_t Nodes = 0;
        std::vector<TEngineMove> PV;
        bool operator==(const TIteration&) const = default;
    };

    void LoadPosition(const TPositionSnapshot& position);
    std::uint64_t Perft(int depth);
    int EvaluatePosition();
    std::vector<TIteration> Think(const TPositionSnapshot& position, int depth);

private:
    struct TEntry
    {
        TEngineMove Move;
        std::int32_t Score;
    };
    struct TUndo
    {
        TEngineMove Move;
        int Captured, CastleBits, EpSquare, ReversibleCount;
    };

    void Generate(bool capturesOnly);
    void AddMove(int from, int to, int flags);
    bool MakeMove(TEngineMove move);
    void UndoMove();
    bool InCheck(int colour) const;
    bool IsAttacked(int square, int colour) const;
    void PrepareTables();
    int Evaluate() const;
    int Search(int alpha, int beta, int depth);
    int Quiesce(int alpha, int beta);
    void PreferPV();
    void PickNextMove(int index);
    void CopyPV(TEngineMove move);

    std::array<int, 64> m_colours{}, m_pieces{};
    int m_side = 0, m_otherSide = 1, m_castleBits = 0, m_epSquare = -1, m_reversibleCount = 0;
    int m_ply = 0;
    std::array<TEntry, 4096> m_moveStack{};
    std::array<int, 64> m_plyFirst{}, m_plyEnd{};
    std::array<TUndo, 64> m_undoStack{};
    std::array<std::array<std::array<int, 64>, 6>, 2> m_pieceSquare{};
    std::array<std::array<std::int32_t, 64>, 64> m_history{};
    std::array<std::array<TEngineMove, 64>, 64> m_pv{};
    std::array<int, 64> m_pvLength{};
    bool m_followPV = false;
    std::uint64_t m_nodes = 0;
};
