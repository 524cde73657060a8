// The position model and the rules of the board: legality, attack tests, perft.
#include "ChessGameRecorder.h"

#include <cctype>
#include <cstdint>
#include <sstream>

namespace
{
// Parameterised test names may only contain letters, digits and underscores, so every other
// character becomes '_'; "pawn double step" becomes "pawn_double_step". The cast to unsigned char
// keeps std::isalnum defined for bytes above 127.
std::string RowName(const char* text)
{
    std::string name;
    for (const char* c = text; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// One legality case: a position, a move in "e2e4" form, and whether IsLegalMove must accept it.
struct TLegalityRow
{
    const char* Name;
    const char* Fen;
    const char* Move;
    bool Legal;
};

// In the pinned en-passant row, the king on a5 and the rook on h5 share the fifth rank. Capturing
// exd6 removes both the d5 and the e5 pawn from that rank, which would expose the king. In the
// next row the pawn on d5 checks the king on e4, and taking it en passant removes the checking
// piece. The queen-side castling row is legal because only e1, d1 and c1 must be free of attack;
// b1 only has to be empty.
const TLegalityRow LegalityRows[] = {
    {"pawn double step", "startpos", "e2e4", true},
    {"own piece on the target", "startpos", "a1a2", false},
    {"move onto its own square", "startpos", "e2e2", false},
    {"piece of the side not to move", "startpos", "e7e5", false},
    {"empty from-square", "startpos", "e3e4", false},
    {"knight jump", "startpos", "g1f3", true},
    {"knight cannot step straight", "startpos", "g1g3", false},
    {"bishop blocked by its own pawn", "startpos", "f1c4", false},
    {"double step blocked on e3", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false},
    {"double step blocked on e4", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e4", false},
    {"single step beside a blocked e4", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e3", true},
    {"no double step from e3", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", false},
    {"pawn cannot step diagonally onto an empty square", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2d3",
     false},
    {"black pawn double step goes down", "4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", "e7e5", true},
    {"black pawn cannot go up", "4k3/8/8/8/8/4p3/8/4K3 b - - 0 1", "e3e4", false},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
    {"en passant refused: pinned on the rank", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "e5d6", false},
    {"en passant takes the pawn that gives check", "5r1k/8/2p5/1n1pP3/4K3/r7/8/8 w - d6 0 1",
     "e5d6", true},
    {"castling king side", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", true},
    {"castling queen side, black", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", true},
    {"castling refused without the right", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", "e1g1", false},
    {"castling refused: the rook is missing", "r3k2r/8/8/8/8/8/8/R3K3 w KQkq - 0 1", "e1g1", false},
    {"castling refused: a square between is occupied", "r3k2r/8/8/8/8/8/8/R3KB1R w KQkq - 0 1",
     "e1g1", false},
    {"castling refused: the king stands in check", "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", "e1g1",
     false},
    {"castling refused: the king passes an attacked square",
     "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", "e1g1", false},
    {"castling refused: the king lands on an attacked square",
     "r3k2r/8/8/8/8/8/6r1/R3K2R w KQkq - 0 1", "e1g1", false},
    {"castling queen side while b1 is attacked", "r3k2r/8/8/8/8/8/1r6/R3K2R w KQkq - 0 1", "e1c1",
     true},
    {"king two squares without castling", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1e3", false},
    {"king cannot take a protected piece", "4k3/8/8/8/8/4p3/3p4/4K3 w - - 0 1", "e1d2", false},
    {"king takes an unprotected piece", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1d2", true},
    {"pinned piece cannot leave the pin", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false},
    {"pinned rook moves along the pin", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2e5", true},
    {"a move must answer a check", "4k3/4r3/8/8/8/8/8/R3K3 w - - 0 1", "a1a2", false},
    {"blocking a check", "4k3/4r3/8/8/8/8/8/3RK3 w - - 0 1", "d1e1", false},
    {"rook slides along the rank", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1d1", true},
    {"rook cannot jump", "4k3/8/8/8/8/8/8/R1N1K3 w - - 0 1", "a1d1", false},
    {"queen moves diagonally", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1h5", true},
};

class Legality : public testing::TestWithParam<TLegalityRow>
{
};

// Each row gets a fresh game, so no earlier row's position carries over.
TEST_P(Legality, AgreesWithTheRules)
{
    const TLegalityRow& row = GetParam();
    TChessGame game;
    LoadFen(game, row.Fen);
    const auto move = MoveFromText(row.Move);
    ASSERT_TRUE(move) << row.Move;
    EXPECT_EQ(game.IsLegalMove(move->From, move->To), row.Legal);
}

INSTANTIATE_TEST_SUITE_P(Rows, Legality, testing::ValuesIn(LegalityRows),
                         [](const auto& row) { return RowName(row.param.Name); });

// Square 0 is None, and values above 64 lie outside the 1..64 range that Perft walks. All of these
// must be refused rather than read past the board. The knight check is tested on its own as well.
TEST(Legality, SquaresOffTheBoardAreRefused)
{
    TChessGame game;
    EXPECT_FALSE(game.IsLegalMove(Square::None, Square::E4));
    EXPECT_FALSE(game.IsLegalMove(Square::E2, Square::None));
    EXPECT_FALSE(game.IsLegalMove(Square::E2, static_cast<Square>(65)));
    EXPECT_FALSE(game.CheckKnightMove(Square::G1, static_cast<Square>(70)));
}

// Counts the from-to pairs IsLegalMove accepts, down to the given depth; a promotion is one
// pair and goes on as a queen.
std::uint64_t Perft(TChessGame& game, int depth, std::ostringstream* divide = nullptr)
{
    // The snapshot is taken once, before the loops. After each child count, reloading it restores
    // the position exactly, including rights and the en-passant square, without needing a reverse
    // move.
    const TPositionSnapshot here = game.Snapshot();
    std::uint64_t total = 0;
    // Every ordered pair of squares is tried and IsLegalMove filters them. Each legal pair counts
    // once, whatever piece a promotion would choose.
    for (int from = 1; from <= 64; ++from)
    {
        for (int to = 1; to <= 64; ++to)
        {
            const auto f = static_cast<Square>(from);
            const auto t = static_cast<Square>(to);
            if (!game.IsLegalMove(f, t))
                continue;
            // At depth 1 a legal pair counts as 1 without being played. A depth of 0 or less
            // therefore counts the same as depth 1.
            std::uint64_t count = 1;
            if (depth > 1)
            {
                game.PerformMove(f, t);
                // The recursive call passes no stream, so the divide listing covers only root
                // moves. For example, the start position at depth 2 lists 20 root moves, each with
                // 20 replies, giving 400.
                count = Perft(game, depth - 1);
                game.LoadSnapshot(here);
            }
            total += count;
            if (divide)
                *divide << SquareName(f) << SquareName(t) << ": " << count << '\n';
        }
    }
    return total;
}

// One perft case: a position, the search depth, and the expected number of pairs.
struct TPerftRow
{
    const char* Name;
    const char* Fen;
    int Depth;
    std::uint64_t Pairs;
};

// Counts for this way of counting, a promotion being one pair that continues as a queen. Where a
// promotion occurs, the usual tables (four moves per promotion, each with its own subtree) do
// not apply; those counts come from a standard generator restricted to queen promotions.
const TPerftRow PerftRows[] = {
    {"start_1", "startpos", 1, 20},
    {"start_2", "startpos", 2, 400},
    {"start_3", "startpos", 3, 8902},
    {"kiwipete_2", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
    {"kiwipete_3", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3,
     97862},
    {"endgame_4", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"promotions_2", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2, 228},
    {"promotions_3", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 8087},
    {"promotion_capture_1", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 1, 41},
    {"promotion_capture_2", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 1373},
};

class PerftWalk : public testing::TestWithParam<TPerftRow>
{
};

TEST_P(PerftWalk, CountsTheLegalPairs)
{
    const TPerftRow& row = GetParam();
    TChessGame game;
    LoadFen(game, row.Fen);
    std::ostringstream divide;
    // The per-root-move listing is printed only when the total differs, to show which root move's
    // subtree is off.
    const std::uint64_t pairs = Perft(game, row.Depth, &divide);
    EXPECT_EQ(pairs, row.Pairs) << "per root move:\n" << divide.str();
}

// The row names already consist only of letters, digits and underscores, so they are used
// unchanged.
INSTANTIATE_TEST_SUITE_P(Positions, PerftWalk, testing::ValuesIn(PerftRows),
                         [](const testing::TestParamInfo<TPerftRow>& row)
                         { return std::string(row.param.Name); });

TEST(AttackTests, NameTheAttackerAndKeepTheOldNameOtherwise)
{
    TChessGame game;
    LoadFen(game, "4r2k/8/8/8/8/8/8/4K3 w - - 0 1");
    // The two squares act as a move tried before the attack test. With the king staying on e1, the
    // rook on e8 gives check and SchachFrom becomes "E8".
    EXPECT_TRUE(game.SchachOnWhite(Square::E1, Square::E1));
    EXPECT_EQ(game.SchachFrom, "E8");
    // Moving the king to d1 takes it off the e-file. The result is false, and SchachFrom still
    // holds the name from the previous call.
    EXPECT_FALSE(game.SchachOnWhite(Square::E1, Square::D1));
    EXPECT_EQ(game.SchachFrom, "E8");
    EXPECT_FALSE(game.SchachOnBlack(Square::H8, Square::H8));
    EXPECT_FALSE(game.GardezOnWhite(Square::E1, Square::E1)) << "White has no queen";
    // A None from-square is refused, not looked up.
    EXPECT_FALSE(game.SchachOnWhite(Square::None, Square::E1));
}

TEST(AttackTests, SearchPawnsKnightsDiagonalsRanksFilesInThisOrder)
{
    // The white king on d4 is attacked by a rook (d8), a bishop (a7), a knight (e6) and a pawn
    // (e5); taking them away one by one shows the order of the search.
    const std::pair<const char*, const char*> rows[] = {
        {"3r3k/b7/4n3/4p3/3K4/8/8/8 w - - 0 1", "E5"},
        {"3r3k/b7/4n3/8/3K4/8/8/8 w - - 0 1", "E6"},
        {"3r3k/b7/8/8/3K4/8/8/8 w - - 0 1", "A7"},
        {"3r3k/8/8/8/3K4/8/8/8 w - - 0 1", "D8"},
    };
    // Each position removes the attacker reported by the one before it. The names therefore go
    // from the pawn to the knight, the bishop and then the rook: E5, E6, A7, D8.
    for (const auto& [fen, attacker] : rows)
    {
        TChessGame game;
        LoadFen(game, fen);
        EXPECT_TRUE(game.SchachOnWhite(Square::D4, Square::D4)) << fen;
        EXPECT_EQ(game.SchachFrom, attacker) << fen;
    }
}

TEST(AttackTests, QueenTestsLookAtTheFirstQueenOnlyAndMoveThePieceFirst)
{
    TChessGame game;
    // Black queens on b8 (safe) and h1 (attacked by the rook on a1): only b8 is looked at.
    LoadFen(game, "1q2k3/8/8/8/8/8/8/R3K2q w - - 0 1");
    // With the rook staying on a1, no attack on the first queen is found, so the result is false.
    EXPECT_FALSE(game.GardezOnBlack(Square::A1, Square::A1));
    // The rook going to a8 attacks the queen on b8.
    EXPECT_TRUE(game.GardezOnBlack(Square::A1, Square::A8));
    EXPECT_EQ(game.GardezFrom, "A8");
}

TEST(OnlyKingsLeft, CountsExactlyTwoKings)
{
    // The test expects exactly two kings: a pawn beside them makes the result false, and so does a
    // lone king.
    TChessGame game;
    LoadFen(game, "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_TRUE(game.OnlyKingsLeft());
    LoadFen(game, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    EXPECT_FALSE(game.OnlyKingsLeft());
    LoadFen(game, "4k3/8/8/8/8/8/8/8 w - - 0 1");
    EXPECT_FALSE(game.OnlyKingsLeft());
}

// A text passed to SetPosition and the 64-character board that Position must return afterwards.
struct TPositionRow
{
    const char* Name;
    std::string Text;
    std::string Board;
};

const std::string Empty64(64, ' ');

// Digits are not FEN run lengths: in "rx1k" both "x" and "1" leave their squares blank. In "new
// game" only the "n" is a piece letter, so the blank and "ewgame" all become empty squares. That
// is why only the exact keywords, in any letter case, load the starting board.
const TPositionRow PositionRows[] = {
    {"short text fills the first squares", "rnb", "rnb" + std::string(61, ' ')},
    {"long text is cut after 64", StartBoardText + "QQQ", StartBoardText},
    {"NUL ends the copy", std::string("rn\0bq", 5), "rn" + std::string(62, ' ')},
    {"invalid characters leave their square empty", "rx1k", "r  k" + std::string(60, ' ')},
    {"keyword init", "init", StartBoardText},
    {"keyword in capitals", "INIT", StartBoardText},
    {"keyword newgame in mixed case", "NewGame", StartBoardText},
    {"new game with a blank is a board text", "new game", "n" + std::string(63, ' ')},
    {"empty text empties the board", "", Empty64},
};

class PositionText : public testing::TestWithParam<TPositionRow>
{
};

// Writing the position must cause exactly one PaintControl view call and no other view call.
TEST_P(PositionText, IsCopiedSquareBySquare)
{
    TChessGame game;
    TChessGameRecorder recorder(game);
    game.SetPosition(GetParam().Text);
    EXPECT_EQ(game.Position(), GetParam().Board);
    EXPECT_EQ(recorder.Views, std::vector<std::string>{"PaintControl"});
}

INSTANTIATE_TEST_SUITE_P(Rows, PositionText, testing::ValuesIn(PositionRows),
                         [](const auto& row) { return RowName(row.param.Name); });

// After e2e4, SetPosition only rewrites the squares. Black stays to move, E3 stays the en-passant
// square, and both move counters stay at 1.
TEST(PositionModel, WritingThePositionChangesNothingElse)
{
    TChessGame game;
    game.NewGame();
    ASSERT_TRUE(PlayMoves(game, {"e2e4"}));
    game.SetPosition("init");
    EXPECT_FALSE(game.WhiteToMove());
    EXPECT_EQ(game.EnPassant(), Square::E3);
    EXPECT_EQ(game.LastMove(), 1);
    EXPECT_EQ(game.MoveCount(), 1);
}

// Only squares on the third or sixth rank replace the stored value. E4, E5, None and H8 are
// ignored and leave E3 in place.
TEST(PositionModel, EnPassantIsStoredOnlyOnTheThirdAndSixthRank)
{
    TChessGame game;
    game.SetEnPassant(Square::E3);
    EXPECT_EQ(game.EnPassant(), Square::E3);
    for (const Square ignored : {Square::E4, Square::E5, Square::None, Square::H8})
    {
        game.SetEnPassant(ignored);
        EXPECT_EQ(game.EnPassant(), Square::E3);
    }
    game.SetEnPassant(Square::A6);
    EXPECT_EQ(game.EnPassant(), Square::A6);
}

// PieceColour gives 1 for white, 0 for black, and -1 for an empty square or None. ColourName
// treats a blank as white.
TEST(PositionModel, NamesAndColours)
{
    TChessGame game;
    EXPECT_EQ(TChessGame::SquareNames[0], "None");
    EXPECT_EQ(TChessGame::SquareNames[SquareIndex(Square::E2)], "E2");
    EXPECT_EQ(TChessGame::PieceName('n'), "Pferd");
    EXPECT_EQ(TChessGame::PieceName('B'), "Läufer");
    EXPECT_EQ(TChessGame::PieceName('K'), "König");
    EXPECT_EQ(TChessGame::PieceName(' '), "");
    EXPECT_EQ(TChessGame::ColourName(' '), "weiß");
    EXPECT_EQ(TChessGame::ColourName('q'), "schwarz");
    EXPECT_EQ(TChessGame::OtherColourName('q'), "weiß");
    EXPECT_EQ(TChessGame::OtherColourName('Q'), "schwarz");
    EXPECT_EQ(game.PieceColour(Square::E2), 1);
    EXPECT_EQ(game.PieceColour(Square::E7), 0);
    EXPECT_EQ(game.PieceColour(Square::E4), -1);
    EXPECT_EQ(game.PieceColour(Square::None), -1);
}

TEST(PositionModel, SnapshotRoundTrip)
{
    TChessGame game;
    const auto position = ParseFen("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 17");
    ASSERT_TRUE(position);
    game.LoadSnapshot(*position);
    // The snapshot round-trips unchanged. The fullmove field 17 becomes CurrentMove, and "Kq"
    // becomes the two matching castling flags.
    EXPECT_EQ(game.Snapshot(), *position);
    EXPECT_EQ(game.CurrentMove(), 17);
    EXPECT_EQ(game.CastlingAllowed(), WhiteKingSide | BlackQueenSide);
}
} // namespace
