#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Squares numbered from the top-left corner as White sees the board: a8 = 1 ... h1 = 64.
enum class Square : std::uint8_t
{
    // clang-format off
    None = 0,
    A8, B8, C8, D8, E8, F8, G8, H8,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A1, B1, C1, D1, E1, F1, G1, H1,
    // clang-format on
};

constexpr int SquareIndex(Square s)
{
    return static_cast<int>(s);
}

constexpr bool IsOnBoard(Square s)
{
    return s >= Square::A8 && s <= Square::H1;
}

// File 1 (a) .. 8 (h).
constexpr int SquareFile(Square s)
{
    return (SquareIndex(s) - 1) % 8 + 1;
}

// Rank 1 .. 8.
constexpr int SquareRank(Square s)
{
    return 8 - (SquareIndex(s) - 1) / 8;
}

// The square of a file and rank, None off the board.
constexpr Square SquareOf(int file, int rank)
{
    if (file < 1 || file > 8 || rank < 1 || rank > 8)
        return Square::None;
    return static_cast<Square>((8 - rank) * 8 + file);
}

// "E4" for E4; only meaningful for squares on the board.
inline std::string SquareName(Square s)
{
    return {static_cast<char>(64 + SquareFile(s)), static_cast<char>(48 + SquareRank(s))};
}

// "e2" or "E2" gives E2; anything that is not exactly a file letter and a rank digit gives None.
constexpr Square SquareFromName(std::string_view text)
{
    if (text.size() != 2)
        return Square::None;
    const char file =
        (text[0] >= 'A' && text[0] <= 'Z') ? static_cast<char>(text[0] + 32) : text[0];
    if (file < 'a' || file > 'h' || text[1] < '1' || text[1] > '8')
        return Square::None;
    return SquareOf(file - 'a' + 1, text[1] - '0');
}

// A move typed as its two squares, and the piece a pawn promotes to when it names one.
struct TCoordinateMove
{
    Square From = Square::None;
    Square To = Square::None;
    char Promotion = 0; // 'n', 'b', 'r' or 'q'; 0 when none is named
};

// "e2e4" or "E2E4" gives E2 to E4, "a7a8n" also the knight; anything that is not exactly two
// square names and perhaps one of those four letters gives none.
constexpr std::optional<TCoordinateMove> MoveFromText(std::string_view text)
{
    if (text.size() != 4 && text.size() != 5)
        return std::nullopt;
    const Square from = SquareFromName(text.substr(0, 2));
    const Square to = SquareFromName(text.substr(2, 2));
    const char promotion = text.size() == 5 ? text[4] : 0;
    if (from == Square::None || to == Square::None ||
        (promotion != 0 && std::string_view("nbrq").find(promotion) == std::string_view::npos))
        return std::nullopt;
    return TCoordinateMove{from, to, promotion};
}
