/*
 * Converts between FEN text and TPositionSnapshot. ParseFen splits the text on whitespace and
 * checks each field in turn with the helpers in the anonymous namespace; castling becomes none
 * when its field is absent, and later absent fields keep the snapshot's defaults. The board
 * travels as a 64-character string, rank 8 first, a space for each empty square, which WriteFen
 * turns back into ranks with digit runs.
 */
#include "chess/Fen.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace
{
constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// Runs of spaces, tabs and line breaks separate fields; leading, trailing or repeated separators
// give no empty fields, so blank text gives none.
std::vector<std::string_view> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const std::size_t start = text.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        fields.push_back(text.substr(start, end - start));
        pos = end;
    }
    return fields;
}

std::optional<std::string> ParseBoard(std::string_view field)
{
    std::string board;
    int rank = 8;
    int file = 0;
    for (const char c : field)
    {
        // A slash is accepted only after a full rank and never after rank 1, so a trailing slash
        // fails.
        if (c == '/')
        {
            if (file != 8 || rank == 1)
                return std::nullopt;
            --rank;
            file = 0;
        }
        else if (c >= '1' && c <= '8')
        {
            // Digits add that many empty squares and adjacent digits add up, so "44" fills a rank
            // while "54" reaches 9 and fails.
            file += c - '0';
            if (file > 8)
                return std::nullopt;
            board.append(static_cast<std::size_t>(c - '0'), ' ');
        }
        else if (PieceLetters.find(c) != std::string_view::npos)
        {
            if (++file > 8)
                return std::nullopt;
            board.push_back(c);
        }
        else
            return std::nullopt;
    }
    // The text must end exactly at the end of rank 1; seven ranks, a short last rank or an empty
    // field all fail.
    if (rank != 1 || file != 8)
        return std::nullopt;
    return board;
}

std::optional<CastleSet> ParseCastling(std::string_view field)
{
    // A lone dash means no rights; otherwise letters may come in any order but each only once, so
    // "KQkq" and "qK" pass while "KK" and "K-" fail.
    if (field == "-")
        return CastleSet{0};
    CastleSet rights = 0;
    for (const char c : field)
    {
        CastleSet bit = 0;
        switch (c)
        {
        case 'K':
            bit = WhiteKingSide;
            break;
        case 'Q':
            bit = WhiteQueenSide;
            break;
        case 'k':
            bit = BlackKingSide;
            break;
        case 'q':
            bit = BlackQueenSide;
            break;
        default:
            return std::nullopt;
        }
        if (rights & bit)
            return std::nullopt;
        rights |= bit;
    }
    return rights;
}

std::optional<int> ParseCount(std::string_view field, int minimum)
{
    int value = 0;
    // The whole field must be a number at or above minimum; trailing text such as "5x", values too
    // large for int and values below minimum all fail.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < minimum)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<TPositionSnapshot> ParseFen(std::string_view fen)
{
    const std::vector<std::string_view> fields = SplitFields(fen);
    // "startpos" counts only as the whole text; followed by more fields it fails the board check.
    if (fields.size() == 1 && fields[0] == "startpos")
        return TPositionSnapshot{};
    // Only board and side are required; up to four more fields may follow.
    if (fields.size() < 2 || fields.size() > 6)
        return std::nullopt;

    TPositionSnapshot position;
    const auto board = ParseBoard(fields[0]);
    if (!board)
        return std::nullopt;
    position.Board = *board;

    if (fields[1] != "w" && fields[1] != "b")
        return std::nullopt;
    position.WhiteToMove = fields[1] == "w";

    position.Castling = 0;
    if (fields.size() > 2)
    {
        const auto rights = ParseCastling(fields[2]);
        if (!rights)
            return std::nullopt;
        position.Castling = *rights;
    }
    if (fields.size() > 3 && fields[3] != "-")
    {
        const Square ep = SquareFromName(fields[3]);
        // The en-passant square lies behind a pawn that just made a double step: rank 6 when White
        // moves next, rank 3 when Black does, so "e3" passes only with b to move.
        const int wantedRank = position.WhiteToMove ? 6 : 3;
        if (ep == Square::None || SquareRank(ep) != wantedRank)
            return std::nullopt;
        position.EnPassant = ep;
    }
    if (fields.size() > 4)
    {
        const auto clock = ParseCount(fields[4], 0);
        if (!clock)
            return std::nullopt;
        position.HalfMoveClock = *clock;
    }
    if (fields.size() > 5)
    {
        const auto number = ParseCount(fields[5], 1);
        if (!number)
            return std::nullopt;
        position.MoveNumber = *number;
    }
    return position;
}

std::string WriteFen(const TPositionSnapshot& position)
{
    std::ostringstream out;
    for (int rank = 0; rank < 8; ++rank)
    {
        int empty = 0;
        for (int file = 0; file < 8; ++file)
        {
            // Rank 0 is rank 8, matching the order ParseBoard appends squares in.
            const char c = position.Board[static_cast<std::size_t>(rank * 8 + file)];
            if (c == ' ')
            {
                ++empty;
                continue;
            }
            // A pending run of empty squares is written as one count before the next piece and
            // again at the rank's end.
            if (empty > 0)
                out << empty;
            empty = 0;
            out << c;
        }
        if (empty > 0)
            out << empty;
        if (rank < 7)
            out << '/';
    }
    out << (position.WhiteToMove ? " w " : " b ");
    std::string rights;
    // Rights are written in KQkq order whatever order they were read in, or as a dash when none
    // remain.
    if (position.Castling & WhiteKingSide)
        rights += 'K';
    if (position.Castling & WhiteQueenSide)
        rights += 'Q';
    if (position.Castling & BlackKingSide)
        rights += 'k';
    if (position.Castling & BlackQueenSide)
        rights += 'q';
    out << (rights.empty() ? "-" : rights) << ' ';
    if (position.EnPassant == Square::None)
        out << '-';
    else
        out << static_cast<char>('a' + SquareFile(position.EnPassant) - 1)
            << static_cast<char>('0' + SquareRank(position.EnPassant));
    out << ' ' << position.HalfMoveClock << ' ' << position.MoveNumber;
    return out.str();
}
