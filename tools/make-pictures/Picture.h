#pragma once

#include <functional>

#include <QImage>

namespace Pictures
{

// One picture file to write: its path below the target folder and how to draw it.
struct TPicture
{
    const char* Path;
    std::function<QImage()> Draw;
};

} // namespace Pictures
