#pragma once

#include <functional>

#include <QImage>
#include <QPainter>

namespace Pictures
{

// Runs draw on a canvas of `size` logical pixels that is really `factor` times larger, and
// returns the result scaled down: anti-aliasing far finer than a direct paint gives, with true
// transparency (premultiplied ARGB) around whatever was drawn.
QImage DrawSmooth(QSize size, const std::function<void(QPainter&)>& draw, int factor = 8);

} // namespace Pictures
