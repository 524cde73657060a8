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

// The engine's own board and its search: a move generator with make and take-back, the
// table-driven evaluation and the alpha-beta search with iterative deepening. One thread runs
// it; another thread may only set StopRequested while Think runs.
//
// Besides the named fields the board keeps private bit masks of each kind's pieces, the sum of
// each colour's PieceSquare entries, a per-ply cache of "side to move in check" and a cache of
// pawn terms. They let the generators and attack tests work on whole lines at once, illegal
// moves be refused before they are made and the evaluation skip the board scan; the moves come
// out in the mailbox walk's order, and no answer, move order or node count depends on them.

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

    // Where a generator appends the current ply's moves. It keeps the end in a register instead
    // of in PlyEnd; a full stack drops moves rather than write past its end.
    struct TMoveSink
    {
        TMoveEntry* Next;
        TMoveEntry* Limit;

        void Push(TEngineMove move, std::int32_t score)
        {
            if (Next != Limit)
                *Next++ = {move, score};
        }
    };

    // Whether the side to move is in check at one ply, found when first asked for, and what
    // the legality test of each move then needs.
    struct TKingSafety
    {
        bool Known = false;
        bool InCheck = false;
        int King = -1; // the first king of the side to move, -1 without one
        // While in check: the squares where a move other than the king's may land (on the one
        // checker or between it and the king; none in a double check).
        TBits EvasionTargets = 0;
    };

    // Pawn terms of the evaluation for one pair of pawn masks; no two pawns share a square, so
    // an entry with all bits set in both masks is empty.
    struct TPawnEntry
    {
        std::array<TBits, 2> Pawns = {~TBits{0}, ~TBits{0}};
        std::array<int, 2> Score{};
        std::array<TBits, 2> HalfOpen{}; // the files without a pawn of the colour
        TBits Open = 0;                  // the files without any pawn
    };
    static constexpr int PawnCacheBits = 9;

    TMoveSink OpenMoveList();
    void CloseMoveList(const TMoveSink& sink);
    void AddMove(TMoveSink& sink, int from, int to, int flags);
    void AddPromotions(TMoveSink& sink, int from, int to, int flags);
    void AddPieceMoves(TMoveSink& sink, int from, int kind, TBits targets);
    template <int Direction> void AddLineMoves(TMoveSink& sink, int from, int kind, TBits occupied);
    template <int Kind> void AddSlidingMoves(TMoveSink& sink, int from, TBits occupied);
    template <int Kind> void AddSlidingCaptures(TMoveSink& sink, int from, TBits occupied);
    void AddPawnMoves(TMoveSink& sink, int from);
    void AddCastlings(TMoveSink& sink);
    void AddEnPassant(TMoveSink& sink);

    bool SideToMoveInCheck();
    bool RefusedBeforeMaking(TEngineMove move);
    void CopyPV(TEngineMove move);
    bool CastlingPossible(int to);
    bool IsAttackedOn(int square, int colour, TBits occupied, TBits removed) const;
    TBits AttackersOf(int square, int colour) const;
    bool LeavesKingAttacked(int from, int to, int kind, int flags);
    void TogglePiece(int colour, int kind, int square);
    void SetSquare(int colour, int kind, int square);
    void PlacePiece(int colour, int kind, int square);
    void ClearSquare(int square);
    void RecountPlacement();
    bool CountersMatchBoard() const;
    const TPawnEntry& PawnStructure() const;
    void FillPawnEntry(TPawnEntry& entry, TBits white, TBits black) const;
    bool Stopping() const { return StopRequested.load(std::memory_order_relaxed); }

    std::array<std::array<TBits, 6>, 2> m_pieceBits{};
    std::array<TBits, 2> m_colourBits{};
    std::array<int, 2> m_placementScores{};
    std::array<TKingSafety, MaxPly> m_kingSafety{};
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
    TKingSafety& safety = m_kingSafety[Ply];
    if (safety.Known)
        return safety.InCheck;
    const TBits kings = m_pieceBits[Side][EngineCode::King];
    safety.Known = true;
    safety.King = kings == 0 ? -1 : std::countr_zero(kings);
    const TBits checkers = kings == 0 ? 0 : AttackersOf(safety.King, OtherSide);
    safety.InCheck = checkers != 0;
    if (checkers != 0)
    {
        const int checker = std::countr_zero(checkers);
        const int direction = LineDirection[safety.King][checker];
        TBits targets = Bit(checker);
        if (direction >= 0)
            targets |= Ray[direction][safety.King] & ~Ray[direction][checker];
        safety.EvasionTargets = (checkers & (checkers - 1)) != 0 ? 0 : targets;
    }
    return safety.InCheck;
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
// the move is made so that a refused move costs no make and take-back. A king move or an
// en-passant capture is tested on the board as the move leaves it. Any other move has to answer
// a check by taking or blocking the one checker, and can expose the king only along the line
// from the king through its from-square.
inline bool TEngine::LeavesKingAttacked(int from, int to, int kind, int flags)
{
    using namespace EngineGeometry;
    SideToMoveInCheck();
    const TKingSafety& safety = m_kingSafety[Ply];
    if (kind != EngineCode::King && (flags & MoveFlag::EnPassant) == 0)
    {
        if (safety.InCheck && (safety.EvasionTargets & Bit(to)) == 0)
            return true;
        const int king = safety.King;
        if (king < 0)
            return false;
        const int direction = LineDirection[king][from];
        if (direction < 0)
            return false;
        const TBits occupied = ((m_colourBits[0] | m_colourBits[1]) & ~Bit(from)) | Bit(to);
        const int blocker = FirstBlocker(king, direction, occupied);
        if (blocker < 0)
            return false;
        const auto& bits = m_pieceBits[OtherSide];
        const TBits sliders =
            bits[EngineCode::Queen] |
            (IsDiagonal(direction) ? bits[EngineCode::Bishop] : bits[EngineCode::Rook]);
        return (sliders & ~Bit(to) & Bit(blocker)) != 0;
    }
    TBits kings = m_pieceBits[Side][EngineCode::King];
    if (kind == EngineCode::King)
        kings ^= Bit(from) | Bit(to);
    if (kings == 0)
        return false;
    TBits occupied = ((m_colourBits[0] | m_colourBits[1]) & ~Bit(from)) | Bit(to);
    TBits removed = Bit(to);
    if (flags & MoveFlag::EnPassant)
    {
        const TBits taken = Bit(Side == EngineCode::White ? to + 8 : to - 8);
        occupied &= ~taken;
        removed |= taken;
    }
    return IsAttackedOn(std::countr_zero(kings), OtherSide, occupied, removed);
}

// Whether MakeEngineMove refuses the move without making it; a castling that passes may still
// be refused once made.
inline bool TEngine::RefusedBeforeMaking(TEngineMove move)
{
    const int flags = MoveFlags(move);
    // The per-ply arrays end here; a move beyond them is refused, never written past the end.
    if (Ply >= MaxPly - 1)
        return true;
    if (flags & MoveFlag::Castling)
        return SideToMoveInCheck() || !CastlingPossible(MoveTo(move));
    return LeavesKingAttacked(MoveFrom(move), MoveTo(move), Pieces[MoveFrom(move)], flags);
}

inline bool TEngine::MakeEngineMove(TEngineMove move)
{
    using EngineCode::Empty;
    if (RefusedBeforeMaking(move))
        return false;
    const int from = MoveFrom(move);
    const int to = MoveTo(move);
    const int flags = MoveFlags(move);
    const int kind = Pieces[from];

    TUndoEntry& undo = UndoStack[Ply];
    undo.Move = move;
    undo.Captured = Pieces[to];
    undo.CastleBits = CastleBits;
    undo.EpSquare = EpSquare;
    undo.ReversibleCount = ReversibleCount;
    undo.PlacementScores = m_placementScores;
    ++Ply;
    m_kingSafety[Ply].Known = false;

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
