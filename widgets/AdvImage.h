#pragma once
// TAdvImage: a picture kept as the raw bytes of its file (BMP, ICO, GIF, JPEG, PNG and whatever
// else Qt's image readers know), decoded once and drawn scaled into any rectangle.
#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;
class QRect;

class TAdvImage
{
public:
    // Takes the file's bytes and decodes them. Throws std::runtime_error with "Empty image
    // stream created", "Could not load image. Invalid format" or "Could not load image"; the
    // picture is then empty.
    void LoadFromData(const QByteArray& bytes);
    // Like LoadFromData from a file, but any failure just leaves the picture empty.
    bool LoadFromFile(const QString& path);
    void Clear();

    bool Empty() const { return m_image.isNull(); }
    // The file's bytes, as stored in settings or forms.
    const QByteArray& Data() const { return m_data; }
    // The picture's size at the resolution (pixels per inch; 96 after construction).
    int Width() const;
    int Height() const;
    void SetResolution(int dotsPerInchX, int dotsPerInchY);

    // Renders the whole picture scaled into the target.
    void Draw(QPainter& painter, const QRect& target) const;

private:
    QByteArray m_data;
    QImage m_image;
    int m_resolutionX = 96;
    int m_resolutionY = 96;
};
