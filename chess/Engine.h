#pragma once

#include "chess/EngineGeometry.h"
#include "chess/EngineMove.h"
#include "chess/EngineTables.h"
#include "chess/PositionSnapshot.h"

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The engine's own board and its search: a mailbox move generator with make and take-back,
// the table-driven evaluation and the alpha-beta search with iterative deepening. One thread
// runs it; another thread may only set StopRequested while Think runs.
//
// Besides the named fields the board keeps private bit masks of each kind's pieces, the sum of
// each colour's PieceSquare entries, a per-ply cache of "side to move in check" and a cache of
// pawn terms. They let attack tests look outward from the target square, illegal moves be
// refused before they are made and the evaluation skip the board scan; no answer, move order
// or node count depends on them.

struct TMoveEntry
{
    TEngineMove Move = 0;
    std::int32_t Score = 0;
};

struct TUndoEntry
{
    TEngineMove Move = 0;
    int Captured = EngineCode::Empty;
    int CastleBits = 0;
    int EpSquare = -1;
    int ReversibleCount = 0;
    std::array<int, 2> PlacementScores{}; // restored instead of recomputed
};

// What Think reports after each finished iteration.
struct TSearchIteration
{
    int Depth = 0;
    int Score = 0;
    std::uint64_t Nodes = 0; // calls of Search and Quiesce in this iteration
    std::span<const TEngineMove> PV;
};

class TEngine
{
public:
    static constexpr int MaxPly = 64;
    static constexpr int MoveStackSize = 4096;
    static constexpr int Infinity = 10000;

    TEngine();

    // Board (written only by the engine; tests read it).
    std::array<int, 64> Colours{};
    std::array<int, 64> Pieces{};
    int Side = EngineCode::White;
    int OtherSide = EngineCode::Black;
    int CastleBits = 0;
    int EpSquare = -1;
    int ReversibleCount = 0;
    int Ply = 0;
    std::array<TMoveEntry, MoveStackSize> MoveStack{};
    std::array<int, MaxPly> PlyFirst{};
    std::array<int, MaxPly> PlyEnd{};
    std::array<TUndoEntry, MaxPly> UndoStack{};

    // Evaluation.
    std::array<std::array<TSquareTable, 6>, 2> PieceSquare{};

    // Search.
    std::array<std::array<std::int32_t, 64>, 64> HistoryScores{};
    // Not cleared by Think: a search first follows the line the previous one left here.
    std::array<std::array<TEngineMove, MaxPly>, MaxPly> PV{};
    std::array<int, MaxPly> PVLength{};
    bool FollowPV = false;
    std::atomic<bool> StopRequested{false};
    std::uint64_t Nodes = 0; // calls of Search and Quiesce since Think began
    std::function<void(const TSearchIteration&)> OnIteration;
    // Root moves the search passes over, as its caller decides (a move that would repeat the
    // game's position, moves outside a GUI's list); empty in an ordinary search.
    std::vector<TEngineMove> ExcludedRootMoves;

    // Out-of-range depths are clamped to 1..8.
    void SetSearchDepth(int depth);
    int SearchDepth() const { return m_searchDepth; }

    void LoadPosition(const TPositionSnapshot& position);
    void Generate();
    void GenerateCaptures();
    void AddMove(int from, int to, int flags);
    void AddPromotions(int from, int to, int flags);
    bool MakeEngineMove(TEngineMove move);
    void UndoEngineMove();
    bool InCheck(int colour) const;
    bool IsAttacked(int square, int colour) const;

    void PrepareTables();
    int Evaluate() const;

    void Think(const TPositionSnapshot& position);
    int Search(int alpha, int beta, int depth);
    int Quiesce(int alpha, int beta);
    void PreferPV();
    void PickNextMove(int index);

    // Leaf count of a walk of the given depth from the current board.
    std::uint64_t Perft(int depth);

private:
    using TBits = EngineGeometry::TBits;

    // Pawn terms of the evaluation for one pair of pawn masks; no two pawns share a square, so
    // an entry with all bits set in both masks is empty.
    struct TPawnEntry
    {
        std::array<TBits, 2> Pawns = {~TBits{0}, ~TBits{0}};
        std::array<int, 2> Score{};
        std::array<unsigned, 2> Files{};
    };
    static constexpr int PawnCacheBits = 9;

    bool SideToMoveInCheck();
    void GenerateEnPassant();
    void CopyPV(TEngineMove move);
    bool CastlingPossible(int to);
    bool IsAttackedOn(int square, int colour, TBits occupied, TBits removed) const;
    TBits AttackersOf(int square, int colour) const;
    bool LeavesKingAttacked(int from, int to, int kind, int flags, bool wasInCheck) const;
    void PushMove(TEngineMove move, std::int32_t score);
    void TogglePiece(int colour, int kind, int square);
    void SetSquare(int colour, int kind, int square);
    void PlacePiece(int colour, int kind, int square);
    void ClearSquare(int square);
    void RecountPlacement();
    bool CountersMatchBoard() const;
    const TPawnEntry& PawnStructure() const;
    bool Stopping() const { return StopRequested.load(std::memory_order_relaxed); }

    static constexpr std::int8_t CheckUnknown = -1;

    std::array<std::array<TBits, 6>, 2> m_pieceBits{};
    std::array<TBits, 2> m_colourBits{};
    std::array<int, 2> m_placementScores{};
    std::array<std::int8_t, MaxPly> m_sideInCheck{};
    // While in check: the squares where a move other than the king's may land (on the one
    // checker or between it and the king; none in a double check).
    std::array<TBits, MaxPly> m_evasionTargets{};
    mutable std::array<TPawnEntry, 1 << PawnCacheBits> m_pawnCache{};
    int m_searchDepth = 1;
};

// Signed 32-bit arithmetic that wraps instead of overflowing, for ordering scores.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Attacks on a square with the given occupancy, ignoring the attacker's pieces on removed
// squares: the board as it will be after a move, before the move is made. The occupancy holds
// every kept attacker, so a line with a slider on it always has a first blocker.
inline bool TEngine::IsAttackedOn(int square, int colour, TBits occupied, TBits removed) const
{
    using namespace EngineGeometry;
    const auto& bits = m_pieceBits[colour];
    const TBits kept = ~removed;
    if ((PawnAttackers[colour][square] & bits[EngineCode::Pawn] & kept) ||
        (KnightTargets[square] & bits[EngineCode::Knight] & kept) ||
        (KingTargets[square] & bits[EngineCode::King] & kept))
        return true;
    const TBits diagonal = (bits[EngineCode::Bishop] | bits[EngineCode::Queen]) & kept;
    if (diagonal & DiagonalReach[square])
    {
        for (const int d : {0, 2, 5, 7})
        {
            if ((Ray[d][square] & diagonal) == 0)
                continue;
            if (diagonal & Bit(FirstBlocker(square, d, occupied)))
                return true;
        }
    }
    const TBits straight = (bits[EngineCode::Rook] | bits[EngineCode::Queen]) & kept;
    if (straight & StraightReach[square])
    {
        for (const int d : {1, 3, 4, 6})
        {
            if ((Ray[d][square] & straight) == 0)
                continue;
            if (straight & Bit(FirstBlocker(square, d, occupied)))
                return true;
        }
    }
    return false;
}

inline bool TEngine::IsAttacked(int square, int colour) const
{
    return IsAttackedOn(square, colour, m_colourBits[0] | m_colourBits[1], 0);
}

inline EngineGeometry::TBits TEngine::AttackersOf(int square, int colour) const
{
    using namespace EngineGeometry;
    const auto& bits = m_pieceBits[colour];
    const TBits occupied = m_colourBits[0] | m_colourBits[1];
    TBits attackers = (PawnAttackers[colour][square] & bits[EngineCode::Pawn]) |
                      (KnightTargets[square] & bits[EngineCode::Knight]) |
                      (KingTargets[square] & bits[EngineCode::King]);
    const TBits diagonal = bits[EngineCode::Bishop] | bits[EngineCode::Queen];
    if (diagonal & DiagonalReach[square])
    {
        for (const int d : {0, 2, 5, 7})
            if (Ray[d][square] & diagonal)
                attackers |= diagonal & Bit(FirstBlocker(square, d, occupied));
    }
    const TBits straight = bits[EngineCode::Rook] | bits[EngineCode::Queen];
    if (straight & StraightReach[square])
    {
        for (const int d : {1, 3, 4, 6})
            if (Ray[d][square] & straight)
                attackers |= straight & Bit(FirstBlocker(square, d, occupied));
    }
    return attackers;
}

inline bool TEngine::InCheck(int colour) const
{
    const TBits kings = m_pieceBits[colour][EngineCode::King];
    return kings != 0 && IsAttacked(std::countr_zero(kings), 1 - colour);
}

inline bool TEngine::SideToMoveInCheck()
{
    using namespace EngineGeometry;
    if (m_sideInCheck[Ply] != CheckUnknown)
        return m_sideInCheck[Ply] == 1;
    const TBits kings = m_pieceBits[Side][EngineCode::King];
    const TBits checkers = kings == 0 ? 0 : AttackersOf(std::countr_zero(kings), OtherSide);
    m_sideInCheck[Ply] = checkers != 0 ? 1 : 0;
    if (checkers != 0)
    {
        const int king = std::countr_zero(kings);
        const int checker = std::countr_zero(checkers);
        const int direction = LineDirection[king][checker];
        TBits targets = Bit(checker);
        if (direction >= 0)
            targets |= Ray[direction][king] & ~Ray[direction][checker];
        m_evasionTargets[Ply] = (checkers & (checkers - 1)) != 0 ? 0 : targets;
    }
    return checkers != 0;
}

inline void TEngine::PushMove(TEngineMove move, std::int32_t score)
{
    // A full stack drops the move rather than write past its end.
    int& end = PlyEnd[Ply];
    if (end < MoveStackSize)
        MoveStack[end++] = {move, score};
}

inline void TEngine::AddPromotions(int from, int to, int flags)
{
    for (int promotion = EngineCode::Knight; promotion <= EngineCode::Queen; ++promotion)
        PushMove(EncodeMove(from, to, promotion, flags | MoveFlag::Promotion),
                 1000000 + 10 * promotion);
}

inline void TEngine::AddMove(int from, int to, int flags)
{
    if ((flags & MoveFlag::PawnMove) && (Side == EngineCode::White ? to <= 7 : to >= 56))
    {
        AddPromotions(from, to, flags);
        return;
    }
    std::int32_t score;
    if (flags & MoveFlag::Capture)
    {
        // An en-passant capture takes a pawn although its to-square is empty.
        const int victim = (flags & MoveFlag::EnPassant) ? EngineCode::Pawn : Pieces[to];
        score = 1000000 + 10 * victim - Pieces[from];
    }
    else
        score = HistoryScores[from][to];
    PushMove(EncodeMove(from, to, 0, flags), score);
}

inline void TEngine::TogglePiece(int colour, int kind, int square)
{
    const TBits bit = EngineGeometry::Bit(square);
    m_pieceBits[colour][kind] ^= bit;
    m_colourBits[colour] ^= bit;
}

inline void TEngine::SetSquare(int colour, int kind, int square)
{
    Colours[square] = colour;
    Pieces[square] = kind;
    TogglePiece(colour, kind, square);
}

inline void TEngine::PlacePiece(int colour, int kind, int square)
{
    SetSquare(colour, kind, square);
    m_placementScores[colour] += PieceSquare[colour][kind][square];
}

inline void TEngine::ClearSquare(int square)
{
    const int colour = Colours[square];
    if (colour == EngineCode::Empty)
        return;
    const int kind = Pieces[square];
    TogglePiece(colour, kind, square);
    m_placementScores[colour] -= PieceSquare[colour][kind][square];
    Colours[square] = EngineCode::Empty;
    Pieces[square] = EngineCode::Empty;
}

// Whether a move other than castling would leave the mover's king attacked, answered before
// the move is made so that a refused move costs no make and take-back. A move that is neither a
// king move nor an en-passant capture, made while not in check or taking or blocking the one
// checker, can only expose the king along the line from the king through its from-square.
inline bool TEngine::LeavesKingAttacked(int from, int to, int kind, int flags,
                                        bool wasInCheck) const
{
    using namespace EngineGeometry;
    TBits kings = m_pieceBits[Side][EngineCode::King];
    if (kind == EngineCode::King)
        kings ^= Bit(from) | Bit(to);
    if (kings == 0)
        return false;
    const int king = std::countr_zero(kings);
    TBits occupied = ((m_colourBits[0] | m_colourBits[1]) & ~Bit(from)) | Bit(to);
    TBits removed = Bit(to);
    if (flags & MoveFlag::EnPassant)
    {
        const TBits taken = Bit(Side == EngineCode::White ? to + 8 : to - 8);
        occupied &= ~taken;
        removed |= taken;
    }
    if (kind == EngineCode::King || (flags & MoveFlag::EnPassant))
        return IsAttackedOn(king, OtherSide, occupied, removed);
    // Out of check only by taking the one checker or stepping between it and the king.
    if (wasInCheck && (m_evasionTargets[Ply] & Bit(to)) == 0)
        return true;
    const int direction = LineDirection[king][from];
    if (direction < 0)
        return false;
    const int blocker = FirstBlocker(king, direction, occupied);
    if (blocker < 0)
        return false;
    const auto& bits = m_pieceBits[OtherSide];
    const TBits sliders =
        bits[EngineCode::Queen] |
        (IsDiagonal(direction) ? bits[EngineCode::Bishop] : bits[EngineCode::Rook]);
    return (sliders & ~removed & Bit(blocker)) != 0;
}

inline bool TEngine::MakeEngineMove(TEngineMove move)
{
    using EngineCode::Empty;
    const int from = MoveFrom(move);
    const int to = MoveTo(move);
    const int flags = MoveFlags(move);
    // The per-ply arrays end here; a move beyond them is refused, never written past the end.
    if (Ply >= MaxPly - 1)
        return false;
    const bool wasInCheck = SideToMoveInCheck();
    const int kind = Pieces[from];
    if (flags & MoveFlag::Castling)
    {
        if (wasInCheck || !CastlingPossible(to))
            return false;
    }
    else if (LeavesKingAttacked(from, to, kind, flags, wasInCheck))
        return false;

    TUndoEntry& undo = UndoStack[Ply];
    undo.Move = move;
    undo.Captured = Pieces[to];
    undo.CastleBits = CastleBits;
    undo.EpSquare = EpSquare;
    undo.ReversibleCount = ReversibleCount;
    undo.PlacementScores = m_placementScores;
    ++Ply;
    m_sideInCheck[Ply] = CheckUnknown;

    CastleBits &= CastleMask[from] & CastleMask[to];
    if (flags & MoveFlag::DoubleStep)
        EpSquare = Side == EngineCode::White ? to + 8 : to - 8;
    else
        EpSquare = -1;
    if (flags & (MoveFlag::Capture | MoveFlag::PawnMove))
        ReversibleCount = 0;
    else
        ++ReversibleCount;

    ClearSquare(to);
    TogglePiece(Side, kind, from);
    m_placementScores[Side] -= PieceSquare[Side][kind][from];
    Colours[from] = Pieces[from] = Empty;
    PlacePiece(Side, (flags & MoveFlag::Promotion) ? MovePromotion(move) : kind, to);
    if (flags & MoveFlag::EnPassant)
        ClearSquare(Side == EngineCode::White ? to + 8 : to - 8);
    if (flags & MoveFlag::Castling)
    {
        const int rookFrom = (to % 8 == 6) ? to + 1 : to - 2;
        const int rookTo = (to % 8 == 6) ? to - 1 : to + 1;
        ClearSquare(rookFrom);
        ClearSquare(rookTo);
        PlacePiece(Side, EngineCode::Rook, rookTo);
    }

    std::swap(Side, OtherSide);
    if ((flags & MoveFlag::Castling) && InCheck(OtherSide))
    {
        UndoEngineMove();
        return false;
    }
    assert(CountersMatchBoard());
    return true;
}

inline void TEngine::UndoEngineMove()
{
    using EngineCode::Empty;
    std::swap(Side, OtherSide);
    --Ply;
    const TUndoEntry& undo = UndoStack[Ply];
    CastleBits = undo.CastleBits;
    EpSquare = undo.EpSquare;
    ReversibleCount = undo.ReversibleCount;

    const int from = MoveFrom(undo.Move);
    const int to = MoveTo(undo.Move);
    const int flags = MoveFlags(undo.Move);
    const int kind = (flags & MoveFlag::Promotion) ? EngineCode::Pawn : Pieces[to];
    // The placement sums come back from the record, so only squares and bit masks change here.
    TogglePiece(Side, Pieces[to], to);
    SetSquare(Side, kind, from);
    if (undo.Captured != Empty)
        SetSquare(OtherSide, undo.Captured, to);
    else
        Colours[to] = Pieces[to] = Empty;
    if (flags & MoveFlag::Castling)
    {
        const int rookFrom = (to % 8 == 6) ? to + 1 : to - 2;
        const int rookTo = (to % 8 == 6) ? to - 1 : to + 1;
        TogglePiece(Side, EngineCode::Rook, rookTo);
        Colours[rookTo] = Pieces[rookTo] = Empty;
        SetSquare(Side, EngineCode::Rook, rookFrom);
    }
    if (flags & MoveFlag::EnPassant)
        SetSquare(OtherSide, EngineCode::Pawn, Side == EngineCode::White ? to + 8 : to - 8);
    m_placementScores = undo.PlacementScores;
    assert(CountersMatchBoard());
}
