#include "chess/Engine.h"

namespace
{
using namespace EngineCode;

constexpr int EndgameMaterial = 1400; // at most this much enemy material: the king comes out

// The enemy's knights, bishops, rooks and queens, and the file of the last king of the colour.
struct TKingSetting
{
    int EnemyMaterial = 0;
    int KingFile = -1;
};
} // namespace

void TEngine::PrepareTables()
{
    // The tables hold for the whole search: prepared once from the root position.
    for (auto& colour : PieceSquare)
        for (auto& table : colour)
            table.fill(0);
    for (int s = 0; s < 64; ++s)
    {
        const int m = FlipTable[s];
        PieceSquare[White][Pawn][s] = PawnTable[s] + 100;
        PieceSquare[White][Knight][s] = MinorTable[s] + 300;
        PieceSquare[White][Bishop][s] = MinorTable[s] + 300;
        PieceSquare[White][Rook][s] = 500;
        PieceSquare[White][Queen][s] = 900;
        PieceSquare[Black][Pawn][s] = PawnTable[m] + 100;
        PieceSquare[Black][Knight][s] = MinorTable[m] + 300;
        PieceSquare[Black][Bishop][s] = MinorTable[m] + 300;
        PieceSquare[Black][Rook][s] = 500;
        PieceSquare[Black][Queen][s] = 900;
    }

    std::array<TKingSetting, 2> setting{};
    for (int s = 0; s < 64; ++s)
    {
        const int colour = Colours[s];
        const int kind = Pieces[s];
        if (colour == Empty || kind == Empty || kind == Pawn)
            continue;
        if (kind == King)
            setting[colour].KingFile = s % 8;
        else
            setting[1 - colour].EnemyMaterial += PieceValues[kind];
    }
    for (int colour = White; colour <= Black; ++colour)
    {
        for (int s = 0; s < 64; ++s)
        {
            const int seen = colour == White ? s : FlipTable[s];
            if (setting[colour].EnemyMaterial <= EndgameMaterial)
            {
                PieceSquare[colour][King][s] = KingEndTable[seen];
                continue;
            }
            PieceSquare[colour][King][s] = KingMiddleTable[seen];
            const int file = setting[colour].KingFile;
            if (file >= 5)
                PieceSquare[colour][Pawn][s] += KingSideShield[seen];
            else if (file >= 0 && file <= 2)
                PieceSquare[colour][Pawn][s] += QueenSideShield[seen];
        }
    }
    m_pawnCache.fill({});
    RecountPlacement();
}

// The pawn terms depend on the pawns alone (their table entries are fixed for the search), so
// they are counted once per pawn structure and kept in a small cache, together with the files
// that decide the rook terms.
inline const TEngine::TPawnEntry& TEngine::PawnStructure() const
{
    const TBits white = m_pieceBits[White][Pawn];
    const TBits black = m_pieceBits[Black][Pawn];
    const TBits mixed = (white ^ (black * 0x9E3779B97F4A7C15ULL)) * 0xD6E8FEB86659FD93ULL;
    TPawnEntry& entry = m_pawnCache[mixed >> (64 - PawnCacheBits)];
    if (entry.Pawns[White] != white || entry.Pawns[Black] != black)
        FillPawnEntry(entry, white, black);
    return entry;
}

void TEngine::FillPawnEntry(TPawnEntry& entry, TBits white, TBits black) const
{
    using namespace EngineGeometry;
    entry.Pawns = {white, black};
    const std::array<unsigned, 2> files = {FileSet(white), FileSet(black)};
    entry.Open = FilesOf(~(files[White] | files[Black]));
    for (int c = White; c <= Black; ++c)
    {
        const int o = 1 - c;
        const TBits own = entry.Pawns[c];
        int score = 0;
        // Each pawn sharing its file with another pawn of its colour.
        TBits below = own << 8;
        below |= below << 8;
        below |= below << 16;
        below |= below << 32;
        TBits above = own >> 8;
        above |= above >> 8;
        above |= above >> 16;
        above |= above >> 32;
        score -= 5 * CountBits(own & (below | above));

        const unsigned ownFiles = files[c];
        const unsigned isolated = ownFiles & ~(ownFiles << 1 | ownFiles >> 1) & 0xFFu;
        score -= 20 * CountBits(own & FilesOf(isolated));
        score -= 10 * CountBits(own & FilesOf(isolated & ~files[o]));

        const unsigned enemyFiles = files[o];
        const unsigned unopposed = ~(enemyFiles | enemyFiles << 1 | enemyFiles >> 1) & 0xFFu;
        for (TBits free = own & FilesOf(unopposed); free != 0; free &= free - 1)
            score += 2 * PieceSquare[c][Pawn][std::countr_zero(free)];
        entry.Score[c] = score;
        entry.HalfOpen[c] = FilesOf(~ownFiles);
    }
}

int TEngine::Evaluate() const
{
    // Placement sums are kept up to date by make and take-back, pawn terms come from the cache,
    // and the rook terms are counted with the cached file masks.
    using namespace EngineGeometry;
    const TPawnEntry& pawns = PawnStructure();
    std::array<int, 2> score{};
    for (int c = White; c <= Black; ++c)
    {
        const TBits rooks = m_pieceBits[c][Rook];
        score[c] = m_placementScores[c] + pawns.Score[c] +
                   10 * CountFew(rooks & pawns.HalfOpen[c]) + 5 * CountFew(rooks & pawns.Open);
    }
    return score[Side] - score[OtherSide];
}
