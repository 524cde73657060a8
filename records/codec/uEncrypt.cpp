/*
 * Encrypts text with a byte-wise keystream whose 16-bit state is fed back with each cipher byte,
 * then packs the result into six-bit symbols. EncryptText XORs and then calls Encode; DecryptText
 * calls Decode and then applies the same XOR. Both directions advance the state with the cipher
 * byte, so each byte gets the same mask in both.
 */
#include "records/codec/uEncrypt.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{
// Fixed for good: every saved record was written with them.
constexpr std::uint32_t Multiplier = 40501;
constexpr std::uint32_t Addend = 11111;

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The table is value-initialised, so any byte outside Alphabet decodes as 0, the same as 'A'.
constexpr std::array<std::uint8_t, 256> SymbolValues = []
{
    std::array<std::uint8_t, 256> values{};
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

// Both directions advance the state with the ciphertext byte, so decrypting restores the text.
class TKeystream
{
public:
    // Only the low 16 bits of the key take part, so keys 65536 apart give the same stream.
    explicit TKeystream(int key)
        : m_state(static_cast<std::uint16_t>(key))
    {
    }

    std::uint8_t Mask() const { return static_cast<std::uint8_t>(m_state >> 8); }

    void Advance(std::uint8_t cipherByte)
    {
        // The uint16_t cast reduces the state modulo 65536 after the multiply and add.
        m_state =
            static_cast<std::uint16_t>((std::uint32_t{m_state} + cipherByte) * Multiplier + Addend);
    }

private:
    std::uint16_t m_state;
};

std::string Encode(const std::string& bytes)
{
    // n bytes give ceil(4n/3) symbols: 1 byte gives 2, 2 give 3, 3 give 4 and 4 give 6. Each
    // group's bytes fill the value lowest first, and count + 1 six-bit symbols are taken from its
    // low end.
    std::string symbols((bytes.size() * 4 + 2) / 3, '\0');
    std::size_t out = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3)
    {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < count; ++k)
            value |= std::uint32_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
        for (std::size_t k = 0; k <= count; ++k)
            symbols[out++] = Alphabet[(value >> (6 * k)) & 63];
    }
    return symbols;
}

std::string Decode(std::string_view symbols)
{
    // Every full group of four gives three bytes, a last group of n symbols n - 1.
    const std::size_t rest = symbols.size() % 4;
    // For example, 6 symbols are one full group of 3 bytes plus a group of 2 symbols giving 1
    // byte; a rest of 1 adds no byte.
    std::string bytes(symbols.size() / 4 * 3 + (rest > 0 ? rest - 1 : 0), '\0');
    std::size_t out = 0;
    for (std::size_t i = 0; i < symbols.size(); i += 4)
    {
        const std::size_t count = std::min<std::size_t>(4, symbols.size() - i);
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < count; ++k)
            value |= std::uint32_t{SymbolValues[static_cast<unsigned char>(symbols[i + k])]}
                     << (6 * k);
        for (std::size_t k = 0; k + 1 < count; ++k)
            bytes[out++] = static_cast<char>((value >> (8 * k)) & 255);
    }
    return bytes;
}
} // namespace

std::string EncryptText(std::string_view text, int key)
{
    TKeystream stream(key);
    std::string cipher(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto out =
            static_cast<std::uint8_t>(static_cast<unsigned char>(text[i]) ^ stream.Mask());
        cipher[i] = static_cast<char>(out);
        stream.Advance(out);
    }
    return Encode(cipher);
}

std::string DecryptText(std::string_view text, int key)
{
    std::string bytes = Decode(text);
    TKeystream stream(key);
    for (char& byte : bytes)
    {
        const auto in = static_cast<std::uint8_t>(static_cast<unsigned char>(byte));
        byte = static_cast<char>(in ^ stream.Mask());
        // The state is fed with the cipher byte just read, as encryption feeds the byte it wrote.
        stream.Advance(in);
    }
    return bytes;
}
