// Move generation from the bit masks, in the order of the mailbox walk: pieces by square, each
// piece's directions in the order of MoveOffsets, each line nearest square first. The order
// decides ties when moves are picked, so it is part of every search result.
#include "chess/Engine.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace
{
using namespace EngineCode;
using EngineGeometry::TBits;

// A knight's or king's steps in the order of MoveOffsets reach their squares in ascending order.
static_assert(std::ranges::is_sorted(MoveOffsets[Knight]) &&
              std::ranges::is_sorted(MoveOffsets[King]));

// Calls visit once per line of a sliding kind, in the order of MoveOffsets, with the direction
// as a compile-time constant so that the walk along each line unrolls.
template <int Kind, typename TVisit> void ForEachLine(TVisit&& visit)
{
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (visit(std::integral_constant<int, EngineGeometry::KindSlots[Kind][I] -
                                               EngineGeometry::DirectionSlot>{}),
         ...);
    }
    (std::make_index_sequence<OffsetCount[Kind]>{});
}
} // namespace

inline TEngine::TMoveSink TEngine::OpenMoveList()
{
    PlyEnd[Ply] = PlyFirst[Ply];
    return {MoveStack.data() + PlyFirst[Ply], MoveStack.data() + MoveStackSize};
}

inline void TEngine::CloseMoveList(const TMoveSink& sink)
{
    PlyEnd[Ply] = static_cast<int>(sink.Next - MoveStack.data());
    if (Ply + 1 < MaxPly)
        PlyFirst[Ply + 1] = PlyEnd[Ply];
}

inline void TEngine::AddPromotions(TMoveSink& sink, int from, int to, int flags)
{
    for (int promotion = Knight; promotion <= Queen; ++promotion)
        sink.Push(EncodeMove(from, to, promotion, flags | MoveFlag::Promotion),
                  1000000 + 10 * promotion);
}

inline void TEngine::AddMove(TMoveSink& sink, int from, int to, int flags)
{
    if ((flags & MoveFlag::PawnMove) && (Side == White ? to <= 7 : to >= 56))
    {
        AddPromotions(sink, from, to, flags);
        return;
    }
    std::int32_t score;
    if (flags & MoveFlag::Capture)
    {
        // An en-passant capture takes a pawn although its to-square is empty.
        const int victim = (flags & MoveFlag::EnPassant) ? Pawn : Pieces[to];
        score = 1000000 + 10 * victim - Pieces[from];
    }
    else
        score = HistoryScores[from][to];
    sink.Push(EncodeMove(from, to, 0, flags), score);
}

// Knight and king moves: their steps in generation order are the target squares in ascending
// order, so the targets are taken lowest first.
inline void TEngine::AddPieceMoves(TMoveSink& sink, int from, int kind, TBits targets)
{
    for (; targets != 0; targets &= targets - 1)
    {
        const int to = std::countr_zero(targets);
        if (Colours[to] == Empty)
            sink.Push(EncodeMove(from, to, 0, 0), HistoryScores[from][to]);
        else
            sink.Push(EncodeMove(from, to, 0, MoveFlag::Capture), 1000000 + 10 * Pieces[to] - kind);
    }
}

// One line of a sliding piece, nearest square first: the empty squares, then the first piece
// on the line when it is an enemy.
template <int Direction>
inline void TEngine::AddLineMoves(TMoveSink& sink, int from, int kind, TBits occupied)
{
    using namespace EngineGeometry;
    TBits empties = Ray[Direction][from];
    const TBits blockers = empties & occupied;
    const int blocker = blockers == 0 ? -1 : Nearest(Direction, blockers);
    if (blocker >= 0)
        empties &= ~Ray[Direction][blocker] & ~Bit(blocker);
    while (empties != 0)
    {
        const int to = Nearest(Direction, empties);
        empties ^= Bit(to);
        sink.Push(EncodeMove(from, to, 0, 0), HistoryScores[from][to]);
    }
    if (blocker >= 0 && Colours[blocker] == OtherSide)
        sink.Push(EncodeMove(from, blocker, 0, MoveFlag::Capture),
                  1000000 + 10 * Pieces[blocker] - kind);
}

template <int Kind> inline void TEngine::AddSlidingMoves(TMoveSink& sink, int from, TBits occupied)
{
    ForEachLine<Kind>([&](auto direction)
                      { AddLineMoves<decltype(direction)::value>(sink, from, Kind, occupied); });
}

// A sliding piece captures at most the first piece of each line.
template <int Kind>
inline void TEngine::AddSlidingCaptures(TMoveSink& sink, int from, TBits occupied)
{
    using namespace EngineGeometry;
    const TBits enemies = m_colourBits[OtherSide];
    ForEachLine<Kind>(
        [&](auto line)
        {
            constexpr int direction = decltype(line)::value;
            if ((Ray[direction][from] & enemies) == 0)
                return;
            const int blocker = Nearest(direction, Ray[direction][from] & occupied);
            if (Colours[blocker] == OtherSide)
                sink.Push(EncodeMove(from, blocker, 0, MoveFlag::Capture),
                          1000000 + 10 * Pieces[blocker] - Kind);
        });
}

inline void TEngine::AddPawnMoves(TMoveSink& sink, int from)
{
    // Pawns on their own first or last rank have no squares ahead of them off the board.
    const bool white = Side == White;
    const int step = white ? -8 : 8;
    const int ahead = from + step;
    if (ahead < 0 || ahead > 63)
        return;
    const int leftCapture = ahead - 1;  // towards the a-file
    const int rightCapture = ahead + 1; // towards the h-file
    if (from % 8 != 0 && Colours[leftCapture] == OtherSide)
        AddMove(sink, from, leftCapture, MoveFlag::PawnMove | MoveFlag::Capture);
    if (from % 8 != 7 && Colours[rightCapture] == OtherSide)
        AddMove(sink, from, rightCapture, MoveFlag::PawnMove | MoveFlag::Capture);
    if (Colours[ahead] == Empty)
    {
        AddMove(sink, from, ahead, MoveFlag::PawnMove);
        if ((white ? from >= 48 : from <= 15) && Colours[ahead + step] == Empty)
            AddMove(sink, from, ahead + step, MoveFlag::PawnMove | MoveFlag::DoubleStep);
    }
}

// Castling candidates by the rights alone; MakeEngineMove tests the rest.
inline void TEngine::AddCastlings(TMoveSink& sink)
{
    if (Side == White)
    {
        if (CastleBits & WhiteKingSide)
            AddMove(sink, 60, 62, MoveFlag::Castling);
        if (CastleBits & WhiteQueenSide)
            AddMove(sink, 60, 58, MoveFlag::Castling);
    }
    else
    {
        if (CastleBits & BlackKingSide)
            AddMove(sink, 4, 6, MoveFlag::Castling);
        if (CastleBits & BlackQueenSide)
            AddMove(sink, 4, 2, MoveFlag::Castling);
    }
}

inline void TEngine::AddEnPassant(TMoveSink& sink)
{
    const int e = EpSquare;
    if (e < 0)
        return;
    const int flags = MoveFlag::PawnMove | MoveFlag::EnPassant | MoveFlag::Capture;
    // The capturing pawns in the order a8..h1 of their squares.
    const int first = Side == White ? e + 7 : e - 9;  // from the a-file side
    const int second = Side == White ? e + 9 : e - 7; // from the h-file side
    if (e % 8 != 0 && first >= 0 && first < 64 && Colours[first] == Side && Pieces[first] == Pawn)
        AddMove(sink, first, e, flags);
    if (e % 8 != 7 && second >= 0 && second < 64 && Colours[second] == Side &&
        Pieces[second] == Pawn)
        AddMove(sink, second, e, flags);
}

void TEngine::Generate()
{
    using namespace EngineGeometry;
    TMoveSink sink = OpenMoveList();
    const TBits own = m_colourBits[Side];
    const TBits occupied = own | m_colourBits[OtherSide];
    for (TBits pieces = own; pieces != 0; pieces &= pieces - 1)
    {
        const int s = std::countr_zero(pieces);
        switch (Pieces[s])
        {
        case Pawn:
            AddPawnMoves(sink, s);
            break;
        case Knight:
            AddPieceMoves(sink, s, Knight, KnightTargets[s] & ~own);
            break;
        case Bishop:
            AddSlidingMoves<Bishop>(sink, s, occupied);
            break;
        case Rook:
            AddSlidingMoves<Rook>(sink, s, occupied);
            break;
        case Queen:
            AddSlidingMoves<Queen>(sink, s, occupied);
            break;
        case King:
            AddPieceMoves(sink, s, King, KingTargets[s] & ~own);
            break;
        }
    }
    AddCastlings(sink);
    AddEnPassant(sink);
    CloseMoveList(sink);
}

void TEngine::GenerateCaptures()
{
    using namespace EngineGeometry;
    TMoveSink sink = OpenMoveList();
    const bool white = Side == White;
    const TBits occupied = m_colourBits[0] | m_colourBits[1];
    const TBits enemies = m_colourBits[OtherSide];
    // Only pawns with a capture or a push onto the last rank take part.
    constexpr TBits FileA = 0x0101010101010101ULL;
    constexpr TBits FileH = FileA << 7;
    const TBits pawns = m_pieceBits[Side][Pawn];
    const TBits busyPawns = white ? pawns & (((enemies << 9) & ~FileA) | ((enemies << 7) & ~FileH) |
                                             (~occupied << 8 & 0xFF00ULL))
                                  : pawns & (((enemies >> 7) & ~FileA) | ((enemies >> 9) & ~FileH) |
                                             (~occupied >> 8 & 0xFF000000000000ULL));
    for (TBits own = (m_colourBits[Side] & ~pawns) | busyPawns; own != 0; own &= own - 1)
    {
        const int s = std::countr_zero(own);
        const int kind = Pieces[s];
        // Most pieces have no enemy within reach: skip them before looking along their lines.
        if (kind != Pawn && (PieceReach[kind][s] & enemies) == 0)
            continue;
        switch (kind)
        {
        case Pawn:
        {
            const int ahead = s + (white ? -8 : 8);
            if (s % 8 != 0 && Colours[ahead - 1] == OtherSide)
                AddMove(sink, s, ahead - 1, MoveFlag::PawnMove | MoveFlag::Capture);
            if (s % 8 != 7 && Colours[ahead + 1] == OtherSide)
                AddMove(sink, s, ahead + 1, MoveFlag::PawnMove | MoveFlag::Capture);
            if ((white ? s >= 8 && s <= 15 : s >= 48 && s <= 55) && Colours[ahead] == Empty)
                AddMove(sink, s, ahead, MoveFlag::PawnMove);
            break;
        }
        case Knight:
            AddPieceMoves(sink, s, Knight, KnightTargets[s] & enemies);
            break;
        case Bishop:
            AddSlidingCaptures<Bishop>(sink, s, occupied);
            break;
        case Rook:
            AddSlidingCaptures<Rook>(sink, s, occupied);
            break;
        case Queen:
            AddSlidingCaptures<Queen>(sink, s, occupied);
            break;
        case King:
            AddPieceMoves(sink, s, King, KingTargets[s] & enemies);
            break;
        }
    }
    AddEnPassant(sink);
    CloseMoveList(sink);
}
