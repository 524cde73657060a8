/*
 * Tests the speech clips and their player: the lookup of clips by name in any letter case, the WAV
 * parser's accepted and refused formats, and TClipPlayer's playback. Without a usable sound server
 * the player must skip clips at once. With one, TSinkRecorder records the default sink's monitor
 * through PulseAudio's simple API, and Listen measures loudness and audible span. These checks
 * cover a clip played whole, missing names skipped, silence for unknown names, and a game's move
 * announcement asking for the expected sequence.
 */
#include "audio/ClipPlayer.h"

#include "audio/SoundClip.h"
#include "chess/ChessGame.h"
#include "chess/ChessView.h"
#include "support/SoundServer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <pulse/sample.h>
#include <pulse/simple.h>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{
// The form in which the program asks for each clip, and the clip it must find.
struct TLookupRow
{
    // Situation becomes the instantiated test's name, with blanks turned into underscores.
    const char* Situation;
    std::string Asked;
    QString Clip;
};

// Requests in lower case and capitals, with umlauts or ß, must find the same clip; ß stays ß in
// clip names, so "weiß" finds WEIß.
const TLookupRow LookupRows[] = {
    {"file letter", "E", "E"},
    {"file letter in lower case", "h", "H"},
    {"rank", "Z2", "Z2"},
    {"rank in lower case", "z8", "Z8"},
    {"piece", "Bauer", "BAUER"},
    {"piece with umlaut", "Läufer", "LÄUFER"},
    {"king", "König", "KÖNIG"},
    {"knight", "Pferd", "PFERD"},
    {"rook", "Turm", "TURM"},
    {"queen", "Dame", "DAME"},
    {"white with sharp s", "weiß", "WEIß"},
    {"white in capitals", "WEIß", "WEIß"},
    {"black", "schwarz", "SCHWARZ"},
    {"check", "SCHACH", "SCHACH"},
    {"mate", "MATT", "MATT"},
    {"draw", "REMIS", "REMIS"},
    {"to move", "ZUG", "ZUG"},
    {"greeting on switching speech on", "willkommen", "WILLKOMMEN"},
    {"greeting of the window", "WILLKOMMEN", "WILLKOMMEN"},
    {"greeting of the mascot", "HALLO", "HALLO"},
};

class TClipLookupTest : public testing::TestWithParam<TLookupRow>
{
};

TEST_P(TClipLookupTest, FindsTheClip)
{
    const TLookupRow& row = GetParam();
    // The expected samples come from the embedded resource itself, so the lookup is compared with
    // the file it should have chosen.
    QFile file(QStringLiteral(":/sounds/") + row.Clip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.Clip.toStdString();
    const auto expected = ParseWave(file.readAll());
    ASSERT_TRUE(expected);

    const auto found = FindSoundClip(row.Asked);
    ASSERT_TRUE(found);
    // Comparing samples rather than names shows the right clip was found.
    EXPECT_EQ(found->Samples, expected->Samples);
}

INSTANTIATE_TEST_SUITE_P(Names, TClipLookupTest, testing::ValuesIn(LookupRows),
                         [](const auto& row)
                         {
                             std::string name = row.param.Situation;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(TClipLookup, UnknownAndEmptyNamesFindNothing)
{
    // Near misses: an unknown word, the empty name, a rank beyond 8, a letter outside A–H, a
    // compound word and a resource path.
    for (const std::string name : {"Gardez", "", "Z9", "I", "Schachmatt", "sounds/A.wav"})
        EXPECT_FALSE(FindSoundClip(name)) << '"' << name << '"';
}

// Every clip a move announcement can ask for exists, in the format the output is opened for.
TEST(TClipLookup, AllThirtyClipsAreShortMonoSpeech)
{
    // Fourteen word clips plus file letters A–H and ranks Z1–Z8 make thirty.
    std::vector<std::string> names = {"BAUER", "PFERD", "LÄUFER",  "TURM",      "DAME",
                                      "KÖNIG", "WEIß",  "SCHWARZ", "SCHACH",    "MATT",
                                      "REMIS", "ZUG",   "HALLO",   "WILLKOMMEN"};
    for (char file = 'A'; file <= 'H'; ++file)
        names.push_back(std::string(1, file));
    for (char rank = '1'; rank <= '8'; ++rank)
        names.push_back(std::string("Z") + rank);
    ASSERT_EQ(names.size(), 30u);
    for (const std::string& name : names)
    {
        const auto clip = FindSoundClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Channels, 1) << name;
        EXPECT_EQ(clip->SampleRate, 11025) << name;
        // Bounds of 200 ms and 1 s reject empty or cut clips as well as overlong ones.
        EXPECT_GT(clip->Duration(), 200ms) << name;
        EXPECT_LT(clip->Duration(), 1000ms) << name;
    }
}

// Builds a minimal mono WAV at 11025 Hz: a RIFF header with size zero, a 16-byte fmt chunk and a
// data chunk whose size field says claimedSize, so a false length can be tested.
QByteArray WaveFile(quint16 format, quint16 bits, const QByteArray& samples, int claimedSize)
{
    QByteArray file("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto put16 = [&file](quint16 value) { file.append(reinterpret_cast<char*>(&value), 2); };
    const auto put32 = [&file](quint32 value) { file.append(reinterpret_cast<char*>(&value), 4); };
    put32(16);
    put16(format);
    put16(1);
    put32(11025);
    // Byte rate and block align follow from bits: 8 bits give 11025 bytes a second and 1 byte a
    // frame.
    put32(11025 * bits / 8);
    put16(bits / 8);
    put16(bits);
    file.append("data");
    put32(static_cast<quint32>(claimedSize));
    file.append(samples);
    return file;
}

TEST(TParseWave, ReadsPcmAndRefusesWhatItCannotPlay)
{
    const QByteArray samples(100, '\x10');
    const auto pcm = ParseWave(WaveFile(1, 8, samples, 100));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->BitsPerSample, 8);
    EXPECT_EQ(pcm->Samples, samples);

    EXPECT_FALSE(ParseWave(QByteArray())) << "empty";
    EXPECT_FALSE(ParseWave(WaveFile(3, 16, samples, 100))) << "floating point";
    EXPECT_FALSE(ParseWave(WaveFile(1, 24, samples, 100))) << "24 bits";
    EXPECT_FALSE(ParseWave(WaveFile(1, 8, samples, 5000))) << "data chunk longer than the file";
    // 30 bytes end inside the 36 bytes of RIFF header and fmt chunk, before any "data".
    EXPECT_FALSE(ParseWave(WaveFile(1, 8, samples, 100).left(30))) << "no data chunk";
}

// An announcement as long as that of a move, so playing it would take seconds.
const std::vector<std::string> Announcement = {"Bauer", "weiß", "E",       "Z2",
                                               "E",     "Z4",   "schwarz", "ZUG"};

// Sums the clips' durations; unknown names add nothing, so this is the expected playing time of
// the sequence.
std::chrono::milliseconds LengthOf(const std::vector<std::string>& names)
{
    std::chrono::milliseconds total{};
    for (const std::string& name : names)
        if (const auto clip = FindSoundClip(name))
            total += clip->Duration();
    return total;
}

// Speaks the names one after the other and answers how long that took.
Clock::duration Speak(TClipPlayer& player, const std::vector<std::string>& names)
{
    const auto start = Clock::now();
    for (const std::string& name : names)
        player.SpeakClip(name);
    return Clock::now() - start;
}

// Without a usable server every clip is skipped at once, silently.
TEST(TClipPlayerWithoutServer, SkipsEveryClipAtOnce)
{
    const TUnusableServers unusable;
    ASSERT_TRUE(unusable.IsValid());
    // Each address names a server that cannot be used; the player must neither wait long nor open
    // a window.
    for (const QByteArray& address : unusable.Addresses())
    {
        TScopedEnvironment server("PULSE_SERVER", address);
        TClipPlayer player;
        // Playing would take the whole announcement's length; a short wait for the server once
        // is all it may cost.
        EXPECT_LT(Speak(player, Announcement), LengthOf(Announcement) / 2) << address.toStdString();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
}

// Records what the default sink plays, from its construction on.
class TSinkRecorder
{
public:
    TSinkRecorder()
    {
        // The recording format matches the clips: signed 16-bit little-endian mono at 11025 Hz.
        m_spec.format = PA_SAMPLE_S16LE;
        m_spec.rate = 11025;
        m_spec.channels = 1;
        pa_buffer_attr buffer{};
        // A maxlength of -1 leaves the server's default; 20 ms fragments keep latency low, so
        // recording starts close to construction.
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(20000, &m_spec));
        // @DEFAULT_MONITOR@ is the default sink's monitor source, so what players play gets
        // recorded; without a server the stream is null, which IsOpen reports.
        m_stream = pa_simple_new(nullptr, "ZorvChess tests", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                                 "Mithören", &m_spec, nullptr, &buffer, nullptr);
    }
    ~TSinkRecorder()
    {
        if (m_stream)
            pa_simple_free(m_stream);
    }
    TSinkRecorder(const TSinkRecorder&) = delete;
    TSinkRecorder& operator=(const TSinkRecorder&) = delete;

    bool IsOpen() const { return m_stream != nullptr; }

    // Waits until `length` has been recorded since construction and gives it.
    std::vector<std::int16_t> Read(Clock::duration length)
    {
        // Length in samples at 11025 Hz: 1300 ms gives 14332 samples.
        const auto samples = static_cast<std::size_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(length).count() * m_spec.rate /
            1000);
        std::vector<std::int16_t> recorded(samples);
        // pa_simple_read blocks until all bytes have arrived, so Read waits out the length; on
        // error the result is empty, which Listen reports as silence.
        if (pa_simple_read(m_stream, recorded.data(), samples * sizeof(std::int16_t), nullptr) < 0)
            recorded.clear();
        return recorded;
    }

private:
    pa_sample_spec m_spec{};
    pa_simple* m_stream = nullptr;
};

// What a recording held: its loudest sample (full scale 1) and the time from the first to the
// last sample that is clearly not silence.
struct THeard
{
    double Peak = 0;
    std::chrono::milliseconds Span{};
};

THeard Listen(const std::vector<std::int16_t>& recorded)
{
    constexpr int Audible = 328; // 1 % of full scale
    THeard heard;
    std::size_t first = recorded.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < recorded.size(); ++i)
    {
        const int level = std::abs(int(recorded[i]));
        // Peak is relative to 32768, so -32768 gives 1.0.
        heard.Peak = std::max(heard.Peak, level / 32768.0);
        if (level >= Audible)
        {
            first = std::min(first, i);
            last = i;
        }
    }
    // Span stays zero when nothing crossed the threshold; otherwise samples convert at 11025 Hz,
    // so 5512 samples apart gives 499 ms.
    if (first < recorded.size())
        heard.Span = std::chrono::milliseconds((last - first) * 1000 / 11025);
    return heard;
}

class TClipPlayerSoundTest : public TSoundServerTest
{
};

TEST_F(TClipPlayerSoundTest, PlaysTheWholeClipBeforeReturning)
{
    const auto clip = FindSoundClip("SCHWARZ");
    ASSERT_TRUE(clip);
    // The recorder opens before the player so the clip's start is captured.
    TSinkRecorder recorder;
    ASSERT_TRUE(recorder.IsOpen());
    TClipPlayer player;

    const auto took = Speak(player, {"schwarz"});

    // Speaking must block for most of the clip's length, 80 % leaving room for timing slack.
    EXPECT_GE(took, clip->Duration() * 8 / 10);
    // 300 ms more than the call took leaves room for sound still buffered when SpeakClip returns.
    const THeard heard = Listen(recorder.Read(took + 300ms));
    EXPECT_GT(heard.Peak, 0.3);
    // A peak above 0.3 shows the clip was loud, and a span of 70 % shows it was not cut short.
    EXPECT_GE(heard.Span, clip->Duration() * 7 / 10);
}

// A missing clip in the middle of a sequence is skipped; the clips after it still play.
TEST_F(TClipPlayerSoundTest, SkipsAMissingClipAndPlaysTheNext)
{
    // "Gardez" and "" are unknown, so LengthOf counts only "Bauer" and "weiß", and those two must
    // still fill the time.
    const std::vector<std::string> sequence = {"Bauer", "Gardez", "", "weiß"};
    TSinkRecorder recorder;
    ASSERT_TRUE(recorder.IsOpen());
    TClipPlayer player;

    const auto took = Speak(player, sequence);

    EXPECT_GE(took, LengthOf(sequence) * 8 / 10);
    EXPECT_GE(Listen(recorder.Read(took + 300ms)).Span, LengthOf(sequence) * 7 / 10);
}

// The board's part in a move announcement: the game asks for the clips, the player speaks them.
class TSpeakingView : public TChessView
{
public:
    explicit TSpeakingView(TClipPlayer& player)
        : m_player(player)
    {
    }

    // Records each requested name before passing it on, so the test can compare the game's
    // requests with Announcement.
    void SpeakClip(const std::string& name) override
    {
        Asked.push_back(name);
        m_player.SpeakClip(name);
    }

    std::vector<std::string> Asked;

private:
    TClipPlayer& m_player;
};

TEST_F(TClipPlayerSoundTest, AnnouncesAMoveOfTheGame)
{
    TClipPlayer player;
    TSpeakingView view(player);
    TChessGame game;
    game.SetView(&view);
    // With SpeekEngine on, playing E2–E4 is expected to ask for exactly the eight Announcement
    // clips.
    game.SpeekEngine = true;
    TSinkRecorder recorder;
    ASSERT_TRUE(recorder.IsOpen());

    const auto start = Clock::now();
    ASSERT_TRUE(game.PlayMove(Square::E2, Square::E4, false));
    const auto took = Clock::now() - start;

    EXPECT_EQ(view.Asked, Announcement);
    EXPECT_GE(took, LengthOf(Announcement) * 8 / 10);
    EXPECT_GE(Listen(recorder.Read(took + 300ms)).Span, LengthOf(Announcement) * 7 / 10);
}

struct TSilentRow
{
    const char* Situation;
    std::string Name;
};

class TClipPlayerSilenceTest : public TSoundServerTest,
                               public testing::WithParamInterface<TSilentRow>
{
};

TEST_P(TClipPlayerSilenceTest, PlaysNothing)
{
    TSinkRecorder recorder;
    ASSERT_TRUE(recorder.IsOpen());
    TClipPlayer player;

    const auto took = Speak(player, {GetParam().Name});

    // Exactly zero: not even a faint sound may reach the sink.
    EXPECT_EQ(Listen(recorder.Read(took + 300ms)).Peak, 0.0);
}

// The names come from Situation, which already has no blanks.
INSTANTIATE_TEST_SUITE_P(Requests, TClipPlayerSilenceTest,
                         testing::Values(TSilentRow{"unknown_name", "Gardez"},
                                         TSilentRow{"empty_name", ""}),
                         [](const auto& row) { return std::string(row.param.Situation); });
} // namespace
