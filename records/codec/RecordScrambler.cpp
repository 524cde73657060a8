/*
 * Derives the scrambling key from the program name and wraps the uEncrypt cipher with trimming, so
 * blanks or line breaks around a file's text never reach it.
 */
#include "records/codec/RecordScrambler.h"

#include "records/codec/uEncrypt.h"

int RecordKey(std::string_view programName)
{
    std::string digits;
    for (const char character : programName)
    {
        const auto byte = static_cast<unsigned char>(character);
        // Each byte gives two or three digits, so a pair can straddle two bytes. For example, "Ab"
        // gives "6566", which sums to 65 + 66 = 131.
        digits += std::to_string(byte >= 'a' && byte <= 'z' ? byte - 32 : byte);
    }
    int key = 0;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        key += (digits[i] - '0') * 10 + (digits[i + 1] - '0');
    return key;
}

std::string_view TrimRecordText(std::string_view text)
{
    const auto isSpace = [](char character)
    { return static_cast<unsigned char>(character) <= ' '; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ScrambleRecordText(std::string_view text, std::string_view programName)
{
    return EncryptText(TrimRecordText(text), RecordKey(programName));
}

std::string UnscrambleRecordText(std::string_view text, std::string_view programName)
{
    return DecryptText(TrimRecordText(text), RecordKey(programName));
}
