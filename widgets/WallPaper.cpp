/*
 * Keeps one picture and paints it into the widget at the chosen position on every paint. Each
 * change of picture goes through PictureChanged, which sets the picture's resolution to the
 * screen's logical DPI, sizes the widget to the picture when AutoSize is on, and schedules a
 * repaint. A change of position only repaints.
 */
#include "widgets/WallPaper.h"

#include <algorithm>

#include <QPainter>
#include <QScreen>

TWallPaper::TWallPaper(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    resize(100, 100);
}

void TWallPaper::SetAdvImage(const TAdvImage& image)
{
    m_image = image;
    PictureChanged();
}

bool TWallPaper::LoadPicture(const QString& path)
{
    const bool loaded = m_image.LoadFromFile(path);
    PictureChanged();
    return loaded;
}

void TWallPaper::PictureChanged()
{
    // With no screen to ask, the picture keeps the resolution it had.
    if (const QScreen* display = screen())
    {
        const int dpi = static_cast<int>(display->logicalDotsPerInch());
        m_image.SetResolution(dpi, dpi);
    }
    // An empty picture leaves the widget's size as it is.
    if (m_autoSize && !m_image.Empty())
        resize(m_image.Width(), m_image.Height());
    update();
}

void TWallPaper::SetImagePosition(TImagePosition position)
{
    if (m_position == position)
        return;
    m_position = position;
    update();
}

void TWallPaper::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    // Turning AutoSize off keeps the current size; turning it on resizes at once.
    if (m_autoSize)
        PictureChanged();
}

void TWallPaper::paintEvent(QPaintEvent* /*event*/)
{
    if (m_image.Empty())
        return;
    QPainter painter(this);
    const int w = m_image.Width();
    const int h = m_image.Height();
    const int W = width();
    const int H = height();
    // These offsets put the picture against the far edge and are clamped at 0, so a picture larger
    // than the widget stays at the top-left. For example, a widget 300 wide with a picture 100
    // wide gives right = 200 and a centred x of 100.
    const int right = std::max(0, W - w);
    const int bottom = std::max(0, H - h);
    const auto drawAt = [&](int x, int y) { m_image.Draw(painter, QRect(x, y, w, h)); };
    switch (m_position)
    {
    case TImagePosition::ipTopLeft:
        drawAt(0, 0);
        break;
    case TImagePosition::ipTopRight:
        drawAt(right, 0);
        break;
    case TImagePosition::ipBottomLeft:
        drawAt(0, bottom);
        break;
    case TImagePosition::ipBottomRight:
        drawAt(right, bottom);
        break;
    case TImagePosition::ipCenter:
        drawAt(right / 2, bottom / 2);
        break;
    case TImagePosition::ipTiled:
        // A zero width or height would never advance the loops below.
        if (w <= 0 || h <= 0)
            break;
        // Tiles start at the origin, and the last row and column are clipped by the widget's edge.
        for (int y = 0; y < H; y += h)
        {
            for (int x = 0; x < W; x += w)
                drawAt(x, y);
        }
        break;
    case TImagePosition::ipStretched:
        m_image.Draw(painter, rect());
        break;
    }
}
