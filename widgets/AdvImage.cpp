/*
 * Loads pictures through Qt's image readers, keeping the file's bytes together with the decoded
 * image. LoadFromData throws on failure, and LoadFromFile turns any failure into false. Width and
 * Height scale the pixel size by the set resolution relative to 96.
 */
#include "widgets/AdvImage.h"

#include <cmath>
#include <stdexcept>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace
{
// Pictures are sized as if shown at this resolution.
constexpr int DesignResolution = 96;
} // namespace

void TAdvImage::LoadFromData(const QByteArray& bytes)
{
    // Cleared first, so any throw below leaves the picture empty.
    Clear();
    if (bytes.isEmpty())
        throw std::runtime_error("Empty image stream created");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader detects the format from the content; an empty name means no reader recognised the
    // bytes.
    if (reader.format().isEmpty())
        throw std::runtime_error("Could not load image. Invalid format");
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("Could not load image");
    // Bytes and image are stored together, and only after a successful decode.
    m_data = bytes;
    m_image = std::move(image);
}

bool TAdvImage::LoadFromFile(const QString& path)
{
    try
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Could not create image stream");
        LoadFromData(file.readAll());
        return true;
    }
    catch (const std::exception&)
    {
        // A file that cannot be opened throws here too, so every failure returns false with
        // nothing stored.
        Clear();
        return false;
    }
}

void TAdvImage::Clear()
{
    m_data.clear();
    m_image = QImage();
}

int TAdvImage::Width() const
{
    // A picture 200 pixels wide reads as 300 at 144 dpi and 150 at 72 dpi, rounded to the nearest
    // integer.
    return static_cast<int>(
        std::lround(double(m_image.width()) * m_resolutionX / DesignResolution));
}

int TAdvImage::Height() const
{
    return static_cast<int>(
        std::lround(double(m_image.height()) * m_resolutionY / DesignResolution));
}

void TAdvImage::SetResolution(int dotsPerInchX, int dotsPerInchY)
{
    m_resolutionX = dotsPerInchX;
    m_resolutionY = dotsPerInchY;
}

void TAdvImage::Draw(QPainter& painter, const QRect& target) const
{
    // An empty picture draws nothing.
    if (!m_image.isNull())
        painter.drawImage(target, m_image);
}
