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
    m_kingSafety[0].Known = false;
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
        const TEngineMove move = MoveStack[i].Move;
        // The last ply's moves are only counted: a move that passes the tests before making
        // is made, unless it is a castling, whose last test needs the board after it.
        if (depth == 1 && (MoveFlags(move) & MoveFlag::Castling) == 0)
        {
            leaves += RefusedBeforeMaking(move) ? 0 : 1;
            continue;
        }
        if (!MakeEngineMove(move))
            continue;
        leaves += Perft(depth - 1);
        UndoEngineMove();
    }
    return leaves;
}
