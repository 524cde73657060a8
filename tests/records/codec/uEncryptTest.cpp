// The scrambler that saved records depend on: fixed outputs, the encoding's group sizes, the key
// from the program's name, and round trips.
#include "records/codec/uEncrypt.h"

#include "records/codec/RecordScrambler.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace
{
// Worked out by hand from the algorithm, independently of this code.
const std::string GoldenPlain = "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   \r\n"
                                "00:00:03\r\n00:00:02";
// The expected output of EncryptText for GoldenPlain under key 711. Its 70 bytes give 94 symbols:
// 23 groups of three bytes make 92, and the last byte makes 2.
const std::string GoldenCipher = "zsTcw4wUTU5jTJy6xWOjtKBCl2pZ2RhQGu85cR65fSjksGk6KhMER7qv7KkzRSp5"
                                 "u8bcPV9MLx+9vA6DSj6KW+QBDB1AUC";
} // namespace

TEST(uEncrypt, GoldenVectorBothWays)
{
    // The size is fixed here so that the symbol count of the cipher above follows from the group
    // rule.
    ASSERT_EQ(GoldenPlain.size(), 70u);
    EXPECT_EQ(EncryptText(GoldenPlain, 711), GoldenCipher);
    EXPECT_EQ(DecryptText(GoldenCipher, 711), GoldenPlain);
    // "Hallo" is 5 bytes: one group of three gives 4 symbols and the remaining two give 3, which
    // makes 7.
    EXPECT_EQ(EncryptText("Hallo", 711), "KpyEx7I");
    // ScrambleRecordText strips the leading "\r\n " and the trailing "\r\n" before encrypting,
    // since it gives the same cipher as the bare text.
    EXPECT_EQ(ScrambleRecordText("\r\n " + GoldenPlain + "\r\n", "ZorvChess"), GoldenCipher);
    // The file's final line break is ignored when unscrambling.
    EXPECT_EQ(UnscrambleRecordText(GoldenCipher + "\r\n", "ZorvChess"), GoldenPlain);
}

// Each row gives a test name, an input, whether to encrypt or decrypt it, and the output size
// expected.
struct TCodecRow
{
    const char* Name;
    std::string Input;
    bool Encrypt;
    std::size_t OutputSize;
};

class uEncryptSizes : public testing::TestWithParam<TCodecRow>
{
};

TEST_P(uEncryptSizes, GroupsGiveTheirSymbolsAndBytes)
{
    // Sizes follow from groups: 1, 2 and 3 bytes give 2, 3 and 4 symbols. Back again, 2 symbols
    // give 1 byte, and a lone leftover symbol gives nothing, so "KpyEx" decodes to only 3 bytes.
    const TCodecRow& row = GetParam();
    const std::string output =
        row.Encrypt ? EncryptText(row.Input, 711) : DecryptText(row.Input, 711);
    EXPECT_EQ(output.size(), row.OutputSize);
}

INSTANTIATE_TEST_SUITE_P(Table, uEncryptSizes,
                         testing::Values(TCodecRow{"one_byte_two_symbols", "a", true, 2},
                                         TCodecRow{"two_bytes_three_symbols", "ab", true, 3},
                                         TCodecRow{"three_bytes_four_symbols", "abc", true, 4},
                                         TCodecRow{"four_bytes_six_symbols", "abcd", true, 6},
                                         TCodecRow{"nothing_nothing", "", true, 0},
                                         TCodecRow{"spare_symbol_dropped", "KpyEx", false, 3},
                                         TCodecRow{"lone_symbol_nothing", "K", false, 0},
                                         TCodecRow{"two_symbols_one_byte", "Kp", false, 1}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(uEncrypt, SymbolsOutsideTheAlphabetReadAsTheFirstSymbol)
{
    // "A" stands for 0.
    EXPECT_EQ(DecryptText("K=y$x7I", 711), DecryptText("KAyAx7I", 711));
    // Every byte outside the alphabet counts as a single symbol, including each byte of a
    // multi-byte letter, so four bytes read as "AAAA".
    EXPECT_EQ(DecryptText("\xc3\xa4\xff!", 711), DecryptText("AAAA", 711));
}

TEST(uEncrypt, RandomTextsComeBackAndAnotherKeyGivesOtherBytes)
{
    // The seed is fixed, so a failing round repeats identically on every run.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // 711 and 723 share the high byte that masks the first byte; from the second on they differ.
    std::uniform_int_distribution<int> length(2, 300);
    for (int round = 0; round < 200; ++round)
    {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& character : text)
            character = static_cast<char>(byte(random));
        const std::string cipher = EncryptText(text, 711);
        // The cipher uses only the 64 symbols listed, whatever bytes went in.
        EXPECT_EQ(cipher.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
                  std::string::npos);
        EXPECT_EQ(DecryptText(cipher, 711), text);
        // Decrypting with the wrong key must not give back the text.
        EXPECT_NE(DecryptText(cipher, 723), text);
    }
}

// The name is upper-cased, and the decimal digits of its byte values are joined and summed in
// pairs. The nine letters here all have two-digit codes, and they sum to 711.
TEST(RecordKey, SumsTheUpperCaseNamesDigitsInPairs)
{
    EXPECT_EQ(RecordKey("ZorvChess"), 711);
    EXPECT_EQ(RecordKey("ZORVCHESS"), 711);
    // "~" is 126: the pair 12 counts, the lone 6 does not.
    EXPECT_EQ(RecordKey("ZorvChess~"), 723);
    // The bytes of "ä" (195 164) join as 1 9 5 1 6 4: 19 + 51 + 64.
    EXPECT_EQ(RecordKey("\xc3\xa4"), 134);
    EXPECT_EQ(RecordKey(""), 0);
    // A single-digit byte leaves only a lone digit, which counts for nothing, just as the empty
    // name does.
    EXPECT_EQ(RecordKey("\x07"), 0);
}
