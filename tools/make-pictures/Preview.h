#pragma once

#include "Picture.h"

#include <vector>

namespace Pictures
{

// Pictures of the resources in use, for a person to judge.
const std::vector<TPicture>& Previews();

} // namespace Pictures
