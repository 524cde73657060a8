#pragma once

#include "chess/PositionSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

// Reading and writing positions in Forsyth-Edwards notation. "startpos" reads as the start
// position. Parsing checks the syntax only (eight ranks of eight squares, known letters, a valid
// side, rights and en-passant field); whether the position makes sense is the caller's question.
std::optional<TPositionSnapshot> ParseFen(std::string_view fen);
std::string WriteFen(const TPositionSnapshot& position);
