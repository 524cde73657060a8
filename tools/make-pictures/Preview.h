#pragma once

#include <functional>
#include <vector>

#include <QImage>

namespace Pictures
{

struct TPreview
{
    const char* Name;
    std::function<QImage()> Draw;
};

const std::vector<TPreview>& Previews();

} // namespace Pictures
