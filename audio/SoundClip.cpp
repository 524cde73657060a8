#include "audio/SoundClip.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QString>

// The clips are resources of this static library, registered where they are first needed.
static void RegisterClipResources()
{
    Q_INIT_RESOURCE(sounds);
}

namespace
{
// Resource folder of the clips; each file's name there is its clip name.
const QString ClipFolder = QStringLiteral(":/sounds");

// Upper case with full case mapping: "ß" becomes "SS" on both sides of the comparison.
QString ClipKey(const QString& name)
{
    return name.toUpper();
}

// Clip key -> resource path, read once from the resource folder.
const QHash<QString, QString>& ClipPaths()
{
    static const QHash<QString, QString> paths = []
    {
        RegisterClipResources();
        QHash<QString, QString> found;
        QDirIterator files(ClipFolder, QDir::Files);
        while (files.hasNext())
        {
            files.next();
            found.insert(ClipKey(files.fileName()), files.filePath());
        }
        return found;
    }();
    return paths;
}

// Little-endian numbers of the RIFF headers; the caller has checked that the bytes exist.
quint32 Byte(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint8>(bytes[at]);
}

quint16 Read16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint16>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}

quint32 Read32(const QByteArray& bytes, qsizetype at)
{
    return Read16(bytes, at) | quint32(Read16(bytes, at + 2)) << 16;
}
} // namespace

std::chrono::milliseconds TSoundClip::Duration() const
{
    const qint64 bytesPerSecond = qint64(SampleRate) * Channels * (BitsPerSample / 8);
    return std::chrono::milliseconds(bytesPerSecond > 0 ? Samples.size() * 1000 / bytesPerSecond
                                                        : 0);
}

std::optional<TSoundClip> FindSoundClip(const std::string& name)
{
    const auto path = ClipPaths().constFind(ClipKey(QString::fromStdString(name)));
    if (name.empty() || path == ClipPaths().constEnd())
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseWave(file.readAll());
}

std::optional<TSoundClip> ParseWave(const QByteArray& file)
{
    constexpr qsizetype HeaderSize = 12;
    constexpr qsizetype ChunkHeaderSize = 8;
    constexpr qsizetype FormatSize = 16;
    constexpr quint16 PcmFormat = 1;
    if (file.size() < HeaderSize || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    TSoundClip clip;
    bool hasFormat = false;
    bool hasSamples = false;
    for (qsizetype at = HeaderSize; at + ChunkHeaderSize <= file.size();)
    {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = Read32(file, at + 4);
        const qsizetype body = at + ChunkHeaderSize;
        if (size > file.size() - body)
            return std::nullopt;
        if (id == "fmt ")
        {
            if (size < FormatSize || Read16(file, body) != PcmFormat)
                return std::nullopt;
            clip.Channels = Read16(file, body + 2);
            clip.SampleRate = static_cast<int>(Read32(file, body + 4));
            clip.BitsPerSample = Read16(file, body + 14);
            hasFormat = true;
        }
        else if (id == "data")
        {
            clip.Samples = file.mid(body, size);
            hasSamples = true;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    const bool supported = clip.Channels > 0 && clip.SampleRate > 0 &&
                           (clip.BitsPerSample == 8 || clip.BitsPerSample == 16);
    if (!hasFormat || !hasSamples || !supported)
        return std::nullopt;
    return clip;
}
