#pragma once

#include <string>
#include <string_view>

// The scrambler of the game-record files: a keystream XOR over the bytes, then a 6-bit text
// encoding with the Base64 alphabet, lowest bits first and without padding (so it is not
// standard Base64). Saved files depend on every detail here, the constants included.

// Keystream XOR, then the 6-bit encoding. The result holds only alphabet symbols.
std::string EncryptText(std::string_view text, int key);

// The 6-bit decoding, then the keystream XOR; symbols outside the alphabet count as 0, a lone
// symbol left at the end gives no byte.
std::string DecryptText(std::string_view text, int key);
