// The record's plain text and the loader's check: what counts as a record, what a replay gives,
// and that saving and loading give the same game back.
#include "records/codec/GameRecord.h"

#include "chess/ChessGame.h"
#include "records/codec/RecordScrambler.h"
#include "records/codec/uEncrypt.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// GameListing fills a vector it is given, so this wraps it to return the listing by value; the
// tests compare two games line by line with it.
std::vector<std::string> Listing(const TChessGame& game)
{
    std::vector<std::string> lines;
    game.GameListing(lines);
    return lines;
}

// Turns each move text into a move and plays it. An ASSERT in a void helper only leaves the
// helper, so a refused move stops the remaining moves and the failure names the text that was
// refused.
void Play(TChessGame& game, const std::vector<std::string>& moves)
{
    for (const std::string& text : moves)
    {
        const auto move = MoveFromText(text);
        ASSERT_TRUE(move && game.PlayMove(move->From, move->To, false)) << text;
    }
}

// Scrambles the plain text with the key taken from the given name and appends a CRLF, so the file
// ends with a line break. The default name is the one the tests pass to CheckRecordFile, so a file
// built under any other name has to fail the check.
std::string FileOf(const std::string& plain, const char* name = "ZorvChess")
{
    return ScrambleRecordText(plain, name) + "\r\n";
}
} // namespace

// Each row gives a test name, a plain record text and whether ParseRecordText must accept it.
struct TPlainRow
{
    const char* Name;
    std::string Plain;
    bool WellFormed;
};

class RecordText : public testing::TestWithParam<TPlainRow>
{
};

TEST_P(RecordText, IsAcceptedOnlyWhenWellFormed)
{
    // This checks only acceptance; what an accepted text yields is checked separately below.
    EXPECT_EQ(ParseRecordText(GetParam().Plain).has_value(), GetParam().WellFormed);
}

// The rows show the rules. Move lines come first, then exactly two clock lines, and the last clock
// needs no line break. Lines may end in LF alone, squares may be lower case, and hours may have
// one digit but not ten. Minutes and seconds must be two digits below 60. A text whose last two
// lines are moves is refused, and so is an empty line among the moves. Each row's Name becomes the
// test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordText,
    testing::Values(
        TPlainRow{"two_moves",
                  "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   \r\n"
                  "00:00:03\r\n00:00:02",
                  true},
        TPlainRow{"lower_case_squares_and_lf", "12. e2-e4 x\n0:00:00\n123:59:59", true},
        TPlainRow{"clocks_only", "00:01:30\r\n00:00:00", true},
        TPlainRow{"cut_at_a_line_end", "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   ",
                  false},
        TPlainRow{"one_line", "00:00:03", false}, TPlainRow{"nothing", "", false},
        TPlainRow{"minutes_not_below_60", "00:60:00\r\n00:00:00", false},
        TPlainRow{"seconds_one_digit", "00:00:0\r\n00:00:00", false},
        TPlainRow{"clock_no_time", "1. E2-E4 x\r\nweiß\r\n00:00:00", false},
        TPlainRow{"clock_with_date", "1. E2-E4 x\r\n01.01.2024 00:00:00\r\n00:00:00", false},
        TPlainRow{"ten_hour_digits", "0000000001:00:00\r\n00:00:00", false},
        TPlainRow{"square_off_the_board", "1. E2-E9 x\r\n00:00:00\r\n00:00:00", false},
        TPlainRow{"no_move_number", ". E2-E4 x\r\n00:00:00\r\n00:00:00", false},
        TPlainRow{"no_blank_after_the_move", "1. E2-E4\r\n00:00:00\r\n00:00:00", false},
        TPlainRow{"empty_line_among_moves", "1. E2-E4 x\r\n\r\n00:00:00\r\n00:00:00", false}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(RecordText, GivesTheMovesAndBothClocks)
{
    // The first clock is White's and the second Black's. "1:02:03" reads as 1h + 2min + 3s, and
    // "123456789:00:59" shows that nine hour digits are accepted. "e2-E4" shows that case may
    // differ inside one move.
    const auto record = ParseRecordText("1. e2-E4 Bauer weiß   \r\n1. E7-E5 x\n1:02:03\r\n"
                                        "123456789:00:59");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->Moves.size(), 2u);
    EXPECT_EQ(record->Moves[0].From, Square::E2);
    EXPECT_EQ(record->Moves[0].To, Square::E4);
    EXPECT_EQ(record->Moves[1].From, Square::E7);
    EXPECT_EQ(record->Moves[1].To, Square::E5);
    // The clocks come back as std::chrono durations, which is why the literals from
    // std::chrono_literals compare directly.
    EXPECT_EQ(record->WhiteTime, 1h + 2min + 3s);
    EXPECT_EQ(record->BlackTime, 123456789h + 59s);
}

struct TGameRow
{
    const char* Name;
    std::vector<std::string> Moves;
};

class SavedGame : public testing::TestWithParam<TGameRow>
{
};

// As the window saves and loads: listing and clocks scrambled into a file, read back and replayed.
TEST_P(SavedGame, ComesBackWithItsListingByteForByte)
{
    TChessGame played;
    played.NewGame();
    Play(played, GetParam().Moves);
    // Builds the file the way a save does: the played listing plus White's and Black's clocks as
    // text, then scrambled.
    const std::string file = FileOf(PlainRecordText(Listing(played), "00:05:12", "01:00:07"));

    // CheckRecordFile unscrambles the file with the name's key, parses it, and returns a verdict
    // along with the parsed record.
    const TRecordCheck check = CheckRecordFile(file, "ZorvChess");
    ASSERT_EQ(check.Verdict, TRecordVerdict::Loadable);
    EXPECT_EQ(check.Record.WhiteTime, 5min + 12s);
    EXPECT_EQ(check.Record.BlackTime, 1h + 7s);
    TChessGame loaded;
    loaded.NewGame();
    // Replays the loaded moves into a fresh game; true means every move was played.
    ASSERT_TRUE(ReplayRecord(loaded, check.Record));
    EXPECT_EQ(Listing(loaded), Listing(played));
    // Equal listings alone do not prove the same game, so the position, the side to move and the
    // mate flag are compared as well.
    EXPECT_EQ(loaded.Position(), played.Position());
    EXPECT_EQ(loaded.WhiteToMove(), played.WhiteToMove());
    EXPECT_EQ(loaded.IsMatt, played.IsMatt);
}

// Castling appears as king moves (e1g1, e8c8), en passant as the pawn's diagonal step e5d6, and
// promotion as g7h8 with no piece named. The mate row ends the game with Black's queen move.
INSTANTIATE_TEST_SUITE_P(Games, SavedGame,
                         testing::Values(TGameRow{"castling_both_sides",
                                                  {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d7d6",
                                                   "e1g1", "c8e6", "d2d3", "d8d7", "b1c3", "e8c8"}},
                                         TGameRow{"en_passant",
                                                  {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "c7d6"}},
                                         TGameRow{"promotion",
                                                  {"h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7",
                                                   "h6g7", "g8f6", "g7h8"}},
                                         TGameRow{"mate", {"f2f3", "e7e5", "g2g4", "d8h4"}}),
                         [](const auto& row) { return std::string(row.param.Name); });

// Each row gives a test name, the raw file contents and the verdict CheckRecordFile must return
// for it.
struct TFileRow
{
    const char* Name;
    std::string File;
    TRecordVerdict Verdict;
};

class RecordFile : public testing::TestWithParam<TFileRow>
{
};

TEST_P(RecordFile, GetsItsVerdict)
{
    EXPECT_EQ(CheckRecordFile(GetParam().File, "ZorvChess").Verdict, GetParam().Verdict);
}

namespace
{
const std::string TwoMoves = "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   \r\n"
                             "00:00:03\r\n00:00:02";

// Toggles the symbol at index 10 between 'A' and 'B', so it always changes whatever stood there.
// The file must be longer than 10 bytes.
std::string Edited(std::string file)
{
    file[10] = file[10] == 'A' ? 'B' : 'A';
    return file;
}

// Cuts or pads the scrambled two-move file with blanks to exactly `size` bytes.
std::string OfSize(std::size_t size)
{
    std::string file = FileOf(TwoMoves);
    file.resize(size, ' ');
    return file;
}
} // namespace

// Empty covers zero bytes, only blanks and line breaks, a text that unscrambles to blanks and a
// control byte, and a lone symbol, which decodes to nothing. The largest size stays Loadable
// although padded with blanks, while one byte more is TooLarge, so the limit counts raw bytes.
// MoveRefused means the text parses but replay fails: E2-E5 is not a pawn move, and in the later
// row the pawn on e4 cannot advance onto the black pawn on e5.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordFile,
    testing::Values(
        TFileRow{"two_moves", FileOf(TwoMoves), TRecordVerdict::Loadable},
        TFileRow{"clocks_only", FileOf("00:00:09\r\n00:00:00"), TRecordVerdict::Loadable},
        TFileRow{"largest_size", OfSize(MaxRecordFileBytes), TRecordVerdict::Loadable},
        TFileRow{"zero_bytes", "", TRecordVerdict::Empty},
        TFileRow{"blanks_and_line_breaks", " \r\n\r\n", TRecordVerdict::Empty},
        TFileRow{"unscrambles_to_blanks", EncryptText(" \r\n\x01 ", 711) + "\r\n",
                 TRecordVerdict::Empty},
        TFileRow{"one_symbol", "K\r\n", TRecordVerdict::Empty},
        TFileRow{"one_byte_too_large", OfSize(MaxRecordFileBytes + 1), TRecordVerdict::TooLarge},
        TFileRow{"truncated", FileOf(TwoMoves).substr(0, 60), TRecordVerdict::NotARecord},
        TFileRow{"edited", Edited(FileOf(TwoMoves)), TRecordVerdict::NotARecord},
        TFileRow{"another_programs_key", FileOf(TwoMoves, "OtherChess"),
                 TRecordVerdict::NotARecord},
        TFileRow{"plain_text", TwoMoves, TRecordVerdict::NotARecord},
        TFileRow{"one_line", FileOf("00:00:03"), TRecordVerdict::NotARecord},
        TFileRow{"clock_no_time", FileOf("1. E2-E4 x\r\nbald\r\n00:00:00"),
                 TRecordVerdict::NotARecord},
        TFileRow{"refused_first_move", FileOf("1. E2-E5 x\r\n00:00:00\r\n00:00:00"),
                 TRecordVerdict::MoveRefused},
        TFileRow{"refused_later_move",
                 FileOf("1. E2-E4 x\r\n1. E7-E5 x\r\n2. E4-E5 x\r\n00:00:00\r\n00:00:00"),
                 TRecordVerdict::MoveRefused}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(ReplayRecord, KeepsTheFirstPassesMovesAndTriesOnceMoreFromThere)
{
    // The first pass stops at the black rook's move onto its own knight, after five moves; the
    // second starts on that position, where Black is to move, and stops at once.
    const auto record = ParseRecordText("1. G1-F3 x\r\n1. G8-F6 x\r\n2. F3-G1 x\r\n2. F6-G8 x\r\n"
                                        "3. G1-F3 x\r\n3. H8-G8 x\r\n00:00:00\r\n00:00:00");
    ASSERT_TRUE(record);
    TChessGame game;
    game.NewGame();
    // Replay reports failure but does not reset the game: the five moves before the rook move stay
    // played.
    EXPECT_FALSE(ReplayRecord(game, *record));
    EXPECT_EQ(game.MoveCount(), 5);
    // The second pass began with Black to move and stopped at once, so Black is still to move.
    EXPECT_FALSE(game.WhiteToMove());
}
