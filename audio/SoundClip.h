#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <QByteArray>

// One spoken word of the program's resources, decoded from its RIFF/WAVE file: uncompressed PCM
// samples, 8-bit unsigned or 16-bit signed little-endian.
struct TSoundClip
{
    int Channels = 1;
    int SampleRate = 11025;
    int BitsPerSample = 16;
    QByteArray Samples;

    std::chrono::milliseconds Duration() const;
};

// The clip of that name, compared without regard to letter case, umlauts included ("Läufer"
// finds "LÄUFER", "weiß" finds "WEIß"); none for an unknown or empty name.
std::optional<TSoundClip> FindSoundClip(const std::string& name);

// Decodes a RIFF/WAVE file; none when it is not uncompressed PCM of 8 or 16 bits.
std::optional<TSoundClip> ParseWave(const QByteArray& file);
