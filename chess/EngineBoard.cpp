#include "chess/Engine.h"
#include "chess/PositionCheck.h"

#include <string>

namespace
{
using namespace EngineCode;
using EngineGeometry::TBits;

int ColourOfLetter(char letter)
{
    if (letter >= 'A' && letter <= 'Z')
        return White;
    if (letter >= 'a' && letter <= 'z')
        return Black;
    return Empty;
}

int KindOfLetter(char letter)
{
    switch (letter | 0x20)
    {
    case 'p':
        return Pawn;
    case 'n':
        return Knight;
    case 'b':
        return Bishop;
    case 'r':
        return Rook;
    case 'q':
        return Queen;
    case 'k':
        return King;
    default:
        return Empty;
    }
}
} // namespace

TEngine::TEngine()
{
    Colours.fill(Empty);
    Pieces.fill(Empty);
    m_sideInCheck.fill(CheckUnknown);
}

void TEngine::LoadPosition(const TPositionSnapshot& position)
{
    // Letters other than piece letters count as empty squares, and castling rights and an
    // en-passant square that the board cannot back are dropped: the search trusts both.
    m_pieceBits = {};
    m_colourBits = {};
    for (int s = 0; s < 64; ++s)
    {
        const char letter = s < static_cast<int>(position.Board.size()) ? position.Board[s] : ' ';
        const int kind = KindOfLetter(letter);
        Colours[s] = kind == Empty ? Empty : ColourOfLetter(letter);
        Pieces[s] = kind;
        if (kind != Empty)
            TogglePiece(Colours[s], kind, s);
    }
    Side = position.WhiteToMove ? White : Black;
    OtherSide = 1 - Side;
    CastleBits = position.Castling & CastlingRightsInPlace(position.Board);
    const Square ep = PlausibleEnPassant(position);
    EpSquare = ep == Square::None ? -1 : SquareIndex(ep) - 1;
    ReversibleCount = 0;
    Ply = 0;
    PlyFirst[0] = 0;
    m_sideInCheck[0] = CheckUnknown;
    RecountPlacement();
}

void TEngine::RecountPlacement()
{
    m_placementScores = {};
    for (int s = 0; s < 64; ++s)
        if (Colours[s] != Empty)
            m_placementScores[Colours[s]] += PieceSquare[Colours[s]][Pieces[s]][s];
}

// The debug builds' check after every make and take-back: the private counters against a
// recount from the squares.
bool TEngine::CountersMatchBoard() const
{
    std::array<std::array<TBits, 6>, 2> pieceBits{};
    std::array<TBits, 2> colourBits{};
    std::array<int, 2> placementScores{};
    for (int s = 0; s < 64; ++s)
    {
        if (Colours[s] == Empty)
        {
            if (Pieces[s] != Empty)
                return false;
            continue;
        }
        pieceBits[Colours[s]][Pieces[s]] |= EngineGeometry::Bit(s);
        colourBits[Colours[s]] |= EngineGeometry::Bit(s);
        placementScores[Colours[s]] += PieceSquare[Colours[s]][Pieces[s]][s];
    }
    return pieceBits == m_pieceBits && colourBits == m_colourBits &&
           placementScores == m_placementScores;
}

void TEngine::Generate()
{
    using namespace EngineGeometry;
    PlyEnd[Ply] = PlyFirst[Ply];
    const bool white = Side == White;
    for (TBits own = m_colourBits[Side]; own != 0; own &= own - 1)
    {
        const int s = std::countr_zero(own);
        const int kind = Pieces[s];
        if (kind == Pawn)
        {
            // Pawns on their own first or last rank have no squares ahead of them off the board.
            const int step = white ? -8 : 8;
            const int ahead = s + step;
            if (ahead < 0 || ahead > 63)
                continue;
            const int leftCapture = ahead - 1;  // towards the a-file
            const int rightCapture = ahead + 1; // towards the h-file
            if (s % 8 != 0 && Colours[leftCapture] == OtherSide)
                AddMove(s, leftCapture, MoveFlag::PawnMove | MoveFlag::Capture);
            if (s % 8 != 7 && Colours[rightCapture] == OtherSide)
                AddMove(s, rightCapture, MoveFlag::PawnMove | MoveFlag::Capture);
            if (Colours[ahead] == Empty)
            {
                AddMove(s, ahead, MoveFlag::PawnMove);
                if ((white ? s >= 48 : s <= 15) && Colours[ahead + step] == Empty)
                    AddMove(s, ahead + step, MoveFlag::PawnMove | MoveFlag::DoubleStep);
            }
            continue;
        }
        const bool slides = Slides[kind];
        for (int i = 0; i < OffsetCount[kind]; ++i)
        {
            const auto& stepTo = StepTo[KindSlots[kind][i]];
            for (int n = stepTo[s]; n >= 0; n = stepTo[n])
            {
                if (Colours[n] != Empty)
                {
                    if (Colours[n] == OtherSide)
                        AddMove(s, n, MoveFlag::Capture);
                    break;
                }
                AddMove(s, n, 0);
                if (!slides)
                    break;
            }
        }
    }
    if (white)
    {
        if (CastleBits & WhiteKingSide)
            AddMove(60, 62, MoveFlag::Castling);
        if (CastleBits & WhiteQueenSide)
            AddMove(60, 58, MoveFlag::Castling);
    }
    else
    {
        if (CastleBits & BlackKingSide)
            AddMove(4, 6, MoveFlag::Castling);
        if (CastleBits & BlackQueenSide)
            AddMove(4, 2, MoveFlag::Castling);
    }
    GenerateEnPassant();
    if (Ply + 1 < MaxPly)
        PlyFirst[Ply + 1] = PlyEnd[Ply];
}

void TEngine::GenerateCaptures()
{
    using namespace EngineGeometry;
    PlyEnd[Ply] = PlyFirst[Ply];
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
        if (kind == Pawn)
        {
            const int ahead = s + (white ? -8 : 8);
            if (s % 8 != 0 && Colours[ahead - 1] == OtherSide)
                AddMove(s, ahead - 1, MoveFlag::PawnMove | MoveFlag::Capture);
            if (s % 8 != 7 && Colours[ahead + 1] == OtherSide)
                AddMove(s, ahead + 1, MoveFlag::PawnMove | MoveFlag::Capture);
            if ((white ? s >= 8 && s <= 15 : s >= 48 && s <= 55) && Colours[ahead] == Empty)
                AddMove(s, ahead, MoveFlag::PawnMove);
            continue;
        }
        // Most pieces have no enemy within reach: skip them before walking their lines.
        if ((PieceReach[kind][s] & enemies) == 0)
            continue;
        if (Slides[kind])
        {
            // A sliding piece captures at most the first piece of each line.
            for (int i = 0; i < OffsetCount[kind]; ++i)
            {
                const int direction = KindSlots[kind][i] - DirectionSlot;
                if ((Ray[direction][s] & enemies) == 0)
                    continue;
                const int blocker = FirstBlocker(s, direction, occupied);
                if (Colours[blocker] == OtherSide)
                    AddMove(s, blocker, MoveFlag::Capture);
            }
            continue;
        }
        for (int i = 0; i < OffsetCount[kind]; ++i)
        {
            const int n = StepTo[KindSlots[kind][i]][s];
            if (n >= 0 && Colours[n] == OtherSide)
                AddMove(s, n, MoveFlag::Capture);
        }
    }
    GenerateEnPassant();
    if (Ply + 1 < MaxPly)
        PlyFirst[Ply + 1] = PlyEnd[Ply];
}

void TEngine::GenerateEnPassant()
{
    const int e = EpSquare;
    if (e < 0)
        return;
    const int flags = MoveFlag::PawnMove | MoveFlag::EnPassant | MoveFlag::Capture;
    // The capturing pawns in the order a8..h1 of their squares.
    const int first = Side == White ? e + 7 : e - 9;  // from the a-file side
    const int second = Side == White ? e + 9 : e - 7; // from the h-file side
    if (e % 8 != 0 && first >= 0 && first < 64 && Colours[first] == Side && Pieces[first] == Pawn)
        AddMove(first, e, flags);
    if (e % 8 != 7 && second >= 0 && second < 64 && Colours[second] == Side &&
        Pieces[second] == Pawn)
        AddMove(second, e, flags);
}

bool TEngine::CastlingPossible(int to)
{
    // The squares between king and rook must be empty and the king's path not attacked.
    const auto empty = [this](int square) { return Colours[square] == Empty; };
    const auto safe = [this](int square) { return !IsAttacked(square, OtherSide); };
    switch (to)
    {
    case 2:
        return empty(1) && empty(2) && empty(3) && safe(2) && safe(3);
    case 6:
        return empty(5) && empty(6) && safe(5) && safe(6);
    case 58:
        return empty(57) && empty(58) && empty(59) && safe(58) && safe(59);
    case 62:
        return empty(61) && empty(62) && safe(61) && safe(62);
    default:
        return false;
    }
}

std::uint64_t TEngine::Perft(int depth)
{
    if (depth <= 0)
        return 1;
    Generate();
    std::uint64_t leaves = 0;
    for (int i = PlyFirst[Ply]; i < PlyEnd[Ply]; ++i)
    {
        if (!MakeEngineMove(MoveStack[i].Move))
            continue;
        leaves += Perft(depth - 1);
        UndoEngineMove();
    }
    return leaves;
}
