// zorv-engine record as a user calls it: the golden vector through standard input and output,
// writing and reading record files, and every record it does not load.
#include "ToolRun.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
// Two listing lines with CRLF ends, then the two clocks, with no line end after the last one;
// encode must turn exactly these bytes into GoldenLine.
const std::string GoldenPlain = "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   \r\n"
                                "00:00:03\r\n00:00:02";
// The encoded form is one line ending in CRLF.
const std::string GoldenLine =
    "zsTcw4wUTU5jTJy6xWOjtKBCl2pZ2RhQGu85cR65fSjksGk6KhMER7qv7KkzRSp5u8bc"
    "PV9MLx+9vA6DSj6KW+QBDB1AUC\r\n";

class RecordCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and test name keep each test's folder apart from other tests and other
        // runs.
        folder = std::filesystem::temp_directory_path() /
                 ("zorv-record-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // Writes the bytes unchanged in binary mode and returns a shell redirect from that file; the
    // temporary stream closes at the end of the statement, before the engine reads the file.
    std::string WithInput(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return " < '" + PathOf(name) + "'";
    }

    std::filesystem::path folder;
};
} // namespace

TEST_F(RecordCommand, EncodesAndDecodesTheGoldenVector)
{
    const TToolRun encoded = RunEngineTool("record encode" + WithInput("plain", GoldenPlain));
    EXPECT_EQ(encoded.Status, 0);
    EXPECT_EQ(encoded.Output, GoldenLine);
    // Decoding the encoded line must give back the plain bytes exactly, CRLFs included.
    const TToolRun decoded = RunEngineTool("record decode" + WithInput("line", GoldenLine));
    EXPECT_EQ(decoded.Status, 0);
    EXPECT_EQ(decoded.Output, GoldenPlain);
    // Another program name is another key.
    const TToolRun other =
        RunEngineTool("record --name ZorvChess~ encode" + WithInput("plain", GoldenPlain));
    EXPECT_NE(other.Output, GoldenLine);
}

// The clocks given on the command line land in the file as the same bytes the encode test
// produced, and read turns the file back into listing lines with plain line ends, the clocks and
// the side to move.
TEST_F(RecordCommand, WritesTheFileTheWindowWritesAndReadsItBack)
{
    const std::string file = PathOf("ZorvChess_01022024.HSC");
    EXPECT_EQ(
        RunEngineTool("record write --clocks 00:00:03 00:00:02 '" + file + "' e2e4 e7e5").Status,
        0);
    std::ifstream written(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), GoldenLine);

    const TToolRun read = RunEngineTool("record read '" + file + "'");
    EXPECT_EQ(read.Status, 0);
    EXPECT_EQ(read.Output, "1. E2-E4 Bauer weiß   \n1. E7-E5 Bauer schwarz   \n"
                           "clocks 00:00:03 00:00:02\nto-move weiß\n");
}

// e7e4 is refused with status 1, and a single half-move is not a full move and gives status 2;
// neither run may leave any file in the folder.
TEST_F(RecordCommand, WritesNothingForARefusedMoveOrLessThanOneFullMove)
{
    const std::string file = PathOf("game.HSC");
    const TToolRun refused = RunEngineTool("record write '" + file + "' e2e4 e7e4");
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Errors, "refused e7e4\n");
    const TToolRun tooShort = RunEngineTool("record write '" + file + "' e2e4");
    EXPECT_EQ(tooShort.Status, 2);
    EXPECT_EQ(tooShort.Errors, "Es gibt keinen Spielverlauf der gesichert werden könnte.\n");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0);
}

TEST_F(RecordCommand, LoadsNoRecordThatTheWindowWouldNotLoad)
{
    // An ofstream with nothing written leaves a zero-byte file.
    std::ofstream(PathOf("empty.HSC"));
    std::ofstream(PathOf("plain.HSC"), std::ios::binary) << GoldenPlain;
    // One byte over 1 MiB, so the size limit is tested at its edge.
    std::ofstream(PathOf("large.HSC"), std::ios::binary) << std::string(1024 * 1024 + 1, 'A');
    const struct
    {
        const char* Name;
        std::string Errors;
    } rows[] = {
        {"missing.HSC", "Es gibt keinen gespeicherten Spielverlauf.\nfile not found\n"},
        {"empty.HSC", "empty record\n"},
        {"plain.HSC", "Spielverlauf konnte nicht geladen werden.\nnot a game record\n"},
        {"large.HSC", "Spielverlauf konnte nicht geladen werden.\nfile larger than 1 MiB\n"},
    };
    // Each refused file gives status 2, no output and the exact error text; only the empty file
    // lacks the German line ahead of the reason.
    for (const auto& row : rows)
    {
        const TToolRun read = RunEngineTool("record read '" + PathOf(row.Name) + "'");
        EXPECT_EQ(read.Status, 2) << row.Name;
        EXPECT_EQ(read.Output, "") << row.Name;
        EXPECT_EQ(read.Errors, row.Errors) << row.Name;
    }
}
