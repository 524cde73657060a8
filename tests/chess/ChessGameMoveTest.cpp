// Making a move: the position afterwards, the status, the record, and the exact order of the
// events, view requests and clips.
#include "ChessGameRecorder.h"

namespace
{
using TLines = std::vector<std::string>;

// Speech is on for every test, so each move's clips are recorded along with its views and events.
class MoveTest : public testing::Test
{
protected:
    TChessGame Game;
    TChessGameRecorder Recorder{Game};

    void SetUp() override
    {
        Game.NewGame();
        Game.SpeekEngine = true;
    }

    // Loads a position and plays moves, then forgets what they raised.
    void Prepare(const std::string& fen, const TLines& moves = {})
    {
        // "startpos" keeps NewGame's start position; any other text is loaded as a FEN.
        if (fen != "startpos")
            LoadFen(Game, fen);
        ASSERT_TRUE(PlayMoves(Game, moves));
        // The preparing moves have already run, and clearing here leaves only what the move under
        // test raises.
        Recorder.Clear();
    }

    bool Play(const std::string& move) { return PlayMoves(Game, {move}); }

    std::string LastLine() const
    {
        TLines lines;
        Game.GameListing(lines);
        // An empty string when the listing has no line.
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(MoveTest, PawnDoubleStepFromTheStart)
{
    Prepare("startpos");
    ASSERT_TRUE(Play("e2e4"));

    EXPECT_EQ(Recorder.Views,
              (TLines{"DrawSquare E2", "DrawSquare E4", "DrawPiece E4 P", "DrawBoardLines"}));
    // LegalMove carries the move, four status digits, the colour now due, both squares, then the
    // gardez squares and the check squares. In these tests gardez shows as 1000, check with mate
    // as 0110 and any draw as 0001.
    EXPECT_EQ(Recorder.Events, (TLines{"Paint", "LegalMove E2E4 0000 schwarz E2 E4 [] []"}));
    // Squares are spoken as a file letter, then "Z" plus the rank. The side due and "ZUG" follow.
    EXPECT_EQ(Recorder.Clips, (TLines{"Bauer", "weiß", "E", "Z2", "E", "Z4", "schwarz", "ZUG"}));
    EXPECT_EQ(Game.FromMove, "E2");
    EXPECT_EQ(Game.ToMove, "E4");
    // A double step sets the en passant square to the square passed over.
    EXPECT_EQ(Game.EnPassant(), Square::E3);
    EXPECT_EQ(Game.NextMoveColor, "schwarz");
    EXPECT_EQ(Game.CurrentMove(), 1);
    EXPECT_FALSE(Game.WhiteToMove());
    EXPECT_EQ(Game.MoveCount(), 1);
    EXPECT_EQ(Game.LastMove(), 1);
    // LastMove and LastMoveSide point at the slot due next: Black's half of move 1.
    EXPECT_FALSE(Game.LastMoveSide());

    const MoveInfo record = Game.GetHistoryRecord(1, true);
    EXPECT_EQ(record.PositionText, Game.Position());
    // The record keeps the position and castling rights as they stand after the move.
    EXPECT_EQ(record.Castling, AllCastlingRights);
    EXPECT_EQ(record.OldSq, Square::E2);
    EXPECT_EQ(record.NewSq, Square::E4);
    EXPECT_EQ(record.EnPassantSq, Square::E3);
    EXPECT_EQ(record.PieceText, "Bauer");
    EXPECT_EQ(record.ColourText, "weiß");
    EXPECT_EQ(record.Remark, "");
    EXPECT_TRUE(record.WhiteMoved);
    EXPECT_EQ(record.MoveNumber, 1);
}

TEST_F(MoveTest, GlidesEveryMoveButTheOneJustDropped)
{
    Game.AnimateMoves = true;
    Prepare("startpos");
    ASSERT_TRUE(Play("e2e4"));
    // A glide clears the from-square and redraws the lines, runs AnimateMove, and only then draws
    // the piece on its target.
    EXPECT_EQ(Recorder.Views, (TLines{"DrawSquare E2", "DrawBoardLines", "AnimateMove E2E4",
                                      "DrawSquare E4", "DrawPiece E4 P", "DrawBoardLines"}));
    Recorder.Clear();
    Game.DragFromSquare = Square::E7;
    Game.DropSquare = Square::E5;
    // A move that matches DragFromSquare and DropSquare was dropped by hand, so it is drawn in
    // place without a glide.
    ASSERT_TRUE(Play("e7e5"));
    EXPECT_EQ(Recorder.Views,
              (TLines{"DrawSquare E7", "DrawSquare E5", "DrawPiece E5 p", "DrawBoardLines"}));
}

TEST_F(MoveTest, ReplayDrawsNothingButTheSquares)
{
    Game.AnimateMoves = true;
    Prepare("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // The third argument marks a replay: only the squares are redrawn, including the rook's h1,
    // and ReplayMode is set.
    ASSERT_TRUE(Game.PlayMove(Square::E1, Square::G1, true));
    EXPECT_EQ(Recorder.Views, (TLines{"DrawSquare E1", "DrawSquare G1", "DrawSquare H1"}));
    EXPECT_TRUE(Game.ReplayMode);
}

TEST_F(MoveTest, FoolsMateEndsTheGame)
{
    Prepare("startpos", {"f2f3", "e7e5", "g2g4"});
    ASSERT_TRUE(Play("d8h4"));
    // Check and Mate come before Paint and LegalMove, and H4 is listed as the checking square.
    EXPECT_EQ(Recorder.Events, (TLines{"Check D8H4", "Mate D8H4", "Paint",
                                       "LegalMove D8H4 0110 weiß D8 H4 [] [H4]"}));
    // On mate, SCHACH and MATT take the place of the side-due clips.
    EXPECT_EQ(Recorder.Clips, (TLines{"Dame", "schwarz", "D", "Z8", "H", "Z4", "SCHACH", "MATT"}));
    EXPECT_TRUE(Game.IsSchach);
    EXPECT_TRUE(Game.IsMatt);
    EXPECT_TRUE(Game.GameOver);
    EXPECT_FALSE(Game.GameRunning);
    EXPECT_EQ(Game.GetHistoryRecord(2, false).Remark, ", Schachmatt");
    // The remark ", Schachmatt" is followed by two spaces: the empty gardez and check fields.
    EXPECT_EQ(LastLine(), "2. D8-H4 Dame schwarz , Schachmatt  ");
}

TEST_F(MoveTest, RefusedMoveChangesNothing)
{
    Prepare("startpos", {"f2f3", "e7e5", "g2g4", "d8h4"});
    const TPositionSnapshot before = Game.Snapshot();
    // After mate every move is refused, whether a normal move like e2e4 or an impossible one like
    // a2a5. Nothing is raised, and the status of the last move stays.
    EXPECT_FALSE(Play("e2e4"));
    EXPECT_FALSE(Play("a2a5"));
    EXPECT_TRUE(Recorder.Views.empty());
    EXPECT_TRUE(Recorder.Events.empty());
    EXPECT_TRUE(Recorder.Clips.empty());
    EXPECT_EQ(Game.Snapshot(), before);
    EXPECT_EQ(Game.MoveCount(), 4);
    EXPECT_TRUE(Game.IsMatt) << "the status of the last move stays";
    EXPECT_TRUE(Game.GameOver);
    EXPECT_EQ(Game.SchachFrom, "H4");
}

TEST_F(MoveTest, CaptureComesBeforeTheOtherEvents)
{
    Prepare("startpos", {"e2e4", "d7d5"});
    ASSERT_TRUE(Play("e4d5"));
    // Capture names the taken piece by its letter, lower case for black, and comes first.
    EXPECT_EQ(Recorder.Events,
              (TLines{"Capture E4D5 p", "Paint", "LegalMove E4D5 0000 schwarz E4 D5 [] []"}));
}

TEST_F(MoveTest, EnPassantTakesThePawnBeside)
{
    Prepare("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", {"d7d5"});
    ASSERT_TRUE(Play("e5d6"));
    EXPECT_EQ(Recorder.Events,
              (TLines{"Capture E5D6 p", "Paint", "LegalMove E5D6 0000 schwarz E5 D6 [] []"}));
    EXPECT_EQ(Recorder.Views, (TLines{"DrawSquare E5", "DrawSquare D6", "DrawPiece D6 P",
                                      "DrawBoardLines", "DrawSquare D5", "DrawBoardLines"}));
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::D5)], ' ');
    EXPECT_EQ(Game.EnPassant(), Square::None);
}

TEST_F(MoveTest, CastlingBringsTheRookAndTakesBothRights)
{
    Prepare("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    ASSERT_TRUE(Play("e1g1"));
    EXPECT_EQ(Recorder.Views,
              (TLines{"DrawSquare E1", "DrawSquare G1", "DrawPiece G1 K", "DrawBoardLines",
                      "DrawSquare H1", "DrawPiece F1 R", "DrawBoardLines"}));
    EXPECT_EQ(Recorder.Events,
              (TLines{"Castle E1G1", "Paint", "LegalMove E1G1 0000 schwarz E1 G1 [] []"}));
    EXPECT_EQ(Recorder.Clips.front(), "König");
    // Rank 1 now reads a1 rook, f1 rook, g1 king.
    EXPECT_EQ(Game.Position().substr(56), "R    RK ");
    EXPECT_EQ(Game.CastlingAllowed(), BlackKingSide | BlackQueenSide);
}

// Each row gives a position, one move and the castling rights left after it.
struct TRightsRow
{
    const char* Name;
    const char* Fen;
    const char* Move;
    CastleSet Left;
};

// A rook leaving or taken on its corner takes that side's right; a king move takes both rights of
// its colour. Rook a8 takes a1 and removes one right on each side.
const TRightsRow RightsRows[] = {
    {"rook_leaving_h1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h5",
     WhiteQueenSide | BlackKingSide | BlackQueenSide},
    {"rook_captured_on_h1", "r3k2r/8/8/8/8/8/6b1/R3K2R b KQkq - 0 1", "g2h1",
     WhiteQueenSide | BlackKingSide | BlackQueenSide},
    {"black_king_moves", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8d8",
     WhiteKingSide | WhiteQueenSide},
    {"rook_a8_takes_a1", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a1",
     WhiteKingSide | BlackKingSide},
};

class CastlingRights : public MoveTest, public testing::WithParamInterface<TRightsRow>
{
};

TEST_P(CastlingRights, GoWithTheirSquares)
{
    Prepare(GetParam().Fen);
    ASSERT_TRUE(Play(GetParam().Move));
    EXPECT_EQ(Game.CastlingAllowed(), GetParam().Left);
}

INSTANTIATE_TEST_SUITE_P(Rows, CastlingRights, testing::ValuesIn(RightsRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(MoveTest, PromotionWithoutHandlerGivesAQueenThatChecks)
{
    Game.OnPromotion = nullptr;
    Prepare("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // Without a handler the stored 'q' is used, in upper case for White. The record and the clips
    // still name the pawn.
    ASSERT_TRUE(Play("a7a8"));
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::A8)], 'Q');
    EXPECT_TRUE(Game.IsSchach);
    EXPECT_FALSE(Game.IsMatt);
    EXPECT_EQ(Game.GetHistoryRecord(1, true).PieceText, "Bauer");
    EXPECT_EQ(Recorder.Events.front(), "Check A7A8");
    EXPECT_EQ(Recorder.Clips,
              (TLines{"Bauer", "weiß", "A", "Z7", "A", "Z8", "SCHACH", "schwarz", "ZUG"}));
}

TEST_F(MoveTest, BlackPromotesToLowerCase)
{
    Prepare("4k3/8/8/8/8/8/p7/4K3 b - - 0 1");
    ASSERT_TRUE(Play("a2a1"));
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::A1)], 'q');
    EXPECT_EQ(Recorder.Events.front(), "Promotion A2A1");
    // The view first draws the pawn on A1, then redraws that square with the queen.
    EXPECT_EQ(Recorder.Views, (TLines{"DrawSquare A2", "DrawSquare A1", "DrawPiece A1 p",
                                      "DrawBoardLines", "DrawSquare A1", "DrawPiece A1 q"}));
}

TEST_F(MoveTest, PromotionHandlerChoosesThePieceForGood)
{
    // The handler's choice is stored in PromotionPiece. It is kept after the handler is removed
    // and gives Black a lower-case knight.
    Game.OnPromotion = [](Square, Square, char& piece) { piece = 'n'; };
    Prepare("4k3/P7/8/8/8/8/7p/4K3 w - - 0 1");
    ASSERT_TRUE(Play("a7a8"));
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::A8)], 'N');
    Game.OnPromotion = nullptr;
    ASSERT_TRUE(Play("h2h1"));
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::H1)], 'n');
    EXPECT_EQ(Game.PromotionPiece, 'n');
}

TEST_F(MoveTest, PromotionToSomethingThatIsNoPieceGivesAQueen)
{
    // An unknown letter gives a queen on the board, but 'x' stays stored as the promotion piece.
    Game.OnPromotion = [](Square, Square, char& piece) { piece = 'x'; };
    Prepare("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    ASSERT_TRUE(Play("a7a8"));
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::A8)], 'Q');
    EXPECT_EQ(Game.PromotionPiece, 'x');
}

TEST_F(MoveTest, PromotionThatMates)
{
    Prepare("k7/7P/1K6/8/8/8/8/8 w - - 0 1");
    ASSERT_TRUE(Play("h7h8"));
    EXPECT_TRUE(Game.IsSchach);
    EXPECT_TRUE(Game.IsMatt);
    EXPECT_EQ(LastLine(), "1. H7-H8 Bauer weiß , Schachmatt  ");
}

TEST_F(MoveTest, StalemateIsADraw)
{
    Prepare("k7/8/3Q4/8/8/8/8/7K w - - 0 1");
    ASSERT_TRUE(Play("d6b6"));
    EXPECT_EQ(Recorder.Events,
              (TLines{"StaleMate D6B6", "Paint", "LegalMove D6B6 0001 schwarz D6 B6 [] []"}));
    // On a draw, REMIS takes the place of the side-due clips.
    EXPECT_EQ(Recorder.Clips, (TLines{"Dame", "weiß", "D", "Z6", "B", "Z6", "REMIS"}));
    EXPECT_TRUE(Game.IsRemis);
    EXPECT_TRUE(Game.GameOver);
    EXPECT_FALSE(Game.GameRunning);
    EXPECT_EQ(LastLine(), "1. D6-B6 Dame weiß , Remis  ");
}

TEST_F(MoveTest, KingsAloneAreADraw)
{
    Prepare("4k3/8/8/8/8/8/4q3/4K3 w - - 0 1");
    ASSERT_TRUE(Play("e1e2"));
    // Taking the last queen raises Capture, then both StaleMate and NoMatingMaterial, and the game
    // is drawn.
    EXPECT_EQ(Recorder.Events, (TLines{"Capture E1E2 q", "StaleMate E1E2", "NoMatingMaterial",
                                       "Paint", "LegalMove E1E2 0001 schwarz E1 E2 [] []"}));
    EXPECT_TRUE(Game.IsRemis);
}

TEST_F(MoveTest, TooLittleMaterialEndsTheGameOnlyWithADrawHandler)
{
    Prepare("4k3/8/8/8/8/8/8/3BK3 w - - 0 1");
    ASSERT_TRUE(Play("d1e2"));
    // King and bishop against king raises NoMatingMaterial, yet the game goes on without a draw.
    EXPECT_EQ(Recorder.Events.front(), "NoMatingMaterial");
    EXPECT_FALSE(Game.IsRemis);
    EXPECT_FALSE(Game.GameOver);
    EXPECT_TRUE(Game.GameRunning);

    bool drawn = false;
    Game.OnDraw = [&] { drawn = true; };
    ASSERT_TRUE(Play("e8d8"));
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(Game.GameOver);
    // Once OnDraw is set, the next move calls it and sets GameOver, but IsRemis stays false and
    // the game still counts as running.
    EXPECT_FALSE(Game.IsRemis);
    EXPECT_TRUE(Game.GameRunning);
}

TEST_F(MoveTest, GardezNamesTheAttacker)
{
    Prepare("startpos", {"e2e4", "d7d5", "e4d5", "d8d5"});
    ASSERT_TRUE(Play("b1c3"));
    EXPECT_TRUE(Game.IsGardez);
    // GardezFrom names the attacker's square. Here the knight on c3 attacks the queen on d5.
    EXPECT_EQ(Game.GardezFrom, "C3");
    EXPECT_EQ(LastLine(), "3. B1-C3 Pferd weiß , Gardez von C3 ");
    EXPECT_EQ(Recorder.Events.back(), "LegalMove B1C3 1000 schwarz B1 C3 [C3] []");
}

TEST_F(MoveTest, CheckNamesTheCheckingPieceNotAnAttackerOfAnotherSquare)
{
    // Black's king could step to d8, which the bishop on a5 attacks; the check still comes
    // from the rook on e1.
    Prepare("4k3/8/8/B7/8/8/8/R6K w - - 0 1");
    ASSERT_TRUE(Play("a1e1"));
    EXPECT_EQ(Game.SchachFrom, "E1");
    // Check text sits in the last field, so the empty gardez field leaves two spaces before "von
    // E1".
    EXPECT_EQ(LastLine(), "1. A1-E1 Turm weiß , Schach  von E1");
}

TEST_F(MoveTest, EnPassantAsTheOnlyAnswerToACheckIsNoMate)
{
    Prepare("5r1k/3p4/2p5/1n2P3/4K3/r7/8/8 b - - 0 1");
    ASSERT_TRUE(Play("d7d5"));
    EXPECT_TRUE(Game.IsSchach);
    EXPECT_FALSE(Game.IsMatt);
    EXPECT_TRUE(Game.HasLegalMove());
    // SchachFrom names the pawn on d5. Taking it en passant counts as a legal answer.
    EXPECT_EQ(Game.SchachFrom, "D5");
    EXPECT_TRUE(Play("e5d6"));
}

TEST_F(MoveTest, SetupMovesAnyPieceAnywhereAndRemovesOnItsOwnSquare)
{
    Game.BeginSetup();
    Recorder.Clear();
    ASSERT_TRUE(Play("d1d1"));
    // A piece moved onto its own square is removed, and the removal is raised as Capture with its
    // letter.
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::D1)], ' ');
    EXPECT_EQ(Recorder.Events.front(), "Capture D1D1 Q");
    ASSERT_TRUE(Play("e7e3")) << "a black pawn may go anywhere, whoever is to move";
    ASSERT_TRUE(Play("f1f1"));
    ASSERT_TRUE(Play("g1g1"));
    ASSERT_TRUE(Play("e1g1")) << "the king brings its rook along";
    // With f1 and g1 emptied, e1g1 brings the rook to f1. The queen's d1 is already empty.
    EXPECT_EQ(Game.Position().substr(56), "RNB  RK ");
    EXPECT_EQ(Game.MoveCount(), 5);
    // PerformMove refuses None as a from-square.
    EXPECT_FALSE(Game.PerformMove(Square::None, Square::E4));
}

// The knights go out and back twice: the start position stands on the board a third time.
TEST_F(MoveTest, ThirdRepetitionEndsTheGameDrawn)
{
    Prepare("startpos", {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"});
    // After these seven half-moves the start position has stood twice, and f6g8 makes the third
    // time.
    EXPECT_FALSE(Game.IsRepetition());
    ASSERT_TRUE(Play("f6g8"));
    EXPECT_EQ(Recorder.Events,
              (TLines{"ThreefoldPosition", "Paint", "LegalMove F6G8 0001 weiß F6 G8 [] []"}));
    EXPECT_EQ(Recorder.Clips.back(), "REMIS");
    EXPECT_TRUE(Game.IsRepetition());
    EXPECT_TRUE(Game.IsRemis);
    EXPECT_TRUE(Game.GameOver);
    EXPECT_FALSE(Game.GameRunning);
    EXPECT_EQ(LastLine(), "4. F6-G8 Pferd schwarz , Remis  ");
    EXPECT_FALSE(Game.IsLegalMove(Square::E2, Square::E4));
    // After the draw no move counts as legal.
    EXPECT_FALSE(Game.HasLegalMove());
}

TEST_F(MoveTest, RepeatedCheckIsReportedAsDrawOnly)
{
    Prepare("8/4N2k/8/8/8/3Q4/8/K7 b - - 0 1",
            {"h7h8", "d3d8", "h8h7", "d8d3", "h7h8", "d3d8", "h8h7"});
    ASSERT_TRUE(Play("d8d3"));
    // The last queen move gives check and a third repetition. Check is raised and D3 is listed,
    // but the status digits are 0001.
    EXPECT_EQ(Recorder.Events, (TLines{"Check D8D3", "ThreefoldPosition", "Paint",
                                       "LegalMove D8D3 0001 schwarz D8 D3 [] [D3]"}));
    EXPECT_EQ(Recorder.Clips, (TLines{"Dame", "weiß", "D", "Z8", "D", "Z3", "REMIS"}));
    EXPECT_EQ(LastLine(), "5. D8-D3 Dame weiß , Remis  ");
    // The draw takes precedence: IsSchach is cleared and the remark reads Remis.
    EXPECT_FALSE(Game.IsSchach);
    EXPECT_FALSE(Game.GameRunning);
}

TEST_F(MoveTest, NoClipsWithoutSpeech)
{
    Game.SpeekEngine = false;
    Prepare("startpos");
    ASSERT_TRUE(Play("e2e4"));
    // With SpeekEngine off, no clip is requested.
    EXPECT_TRUE(Recorder.Clips.empty());
}
} // namespace
