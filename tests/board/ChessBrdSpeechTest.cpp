// The board speaks through the clip speaker it is given, and only while speech is on.
#include "BoardFixture.h"
#include "audio/ClipSpeaker.h"

#include <string>
#include <vector>

namespace
{
// Stands in for the board's clip speaker and records each clip name it is asked for, so the test
// can compare the exact sequence.
class TRecordingSpeaker : public TClipSpeaker
{
public:
    void SpeakClip(const std::string& name) override { Asked.push_back(name); }

    // Clip names in the order they were requested. The test clears them between its two halves.
    std::vector<std::string> Asked;
};

using ChessBrdSpeech = TBoardFixture;

TEST_F(ChessBrdSpeech, AnnouncesAMoveThroughItsSpeakerWhileSpeechIsOn)
{
    TRecordingSpeaker speaker;
    Board->SetClipSpeaker(&speaker);
    Board->SetAnimateMoves(false);
    Board->SetSpeekEngine(true);
    ASSERT_TRUE(Board->PlayMove(Square::E2, Square::E4, false));
    // The spoken order for E2-E4: piece, colour, the from file and rank, the to file and rank,
    // then the side now to move and "ZUG".
    const std::vector<std::string> announcement = {"Bauer", "weiß", "E",       "Z2",
                                                   "E",     "Z4",   "schwarz", "ZUG"};
    EXPECT_EQ(speaker.Asked, announcement);

    speaker.Asked.clear();
    // With speech off, neither the next move nor a direct SpeakClip call reaches the speaker.
    Board->SetSpeekEngine(false);
    ASSERT_TRUE(Board->PlayMove(Square::E7, Square::E5, false));
    Board->SpeakClip("WILLKOMMEN");
    EXPECT_TRUE(speaker.Asked.empty());
}
} // namespace
