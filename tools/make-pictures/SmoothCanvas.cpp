/*
 * Supersamples: it paints anti-aliased on a transparent canvas factor times larger, under a
 * matching scale, then shrinks the result smoothly.
 */
#include "SmoothCanvas.h"

namespace Pictures
{

QImage DrawSmooth(QSize size, const std::function<void(QPainter&)>& draw, int factor)
{
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(factor, factor);
    draw(painter);
    // Painting must end before the image is scaled.
    painter.end();
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace Pictures
