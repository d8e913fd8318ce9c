#pragma once

#include "platform/design.h"

#include <vector>

namespace ruvo {

// The two pictures of the start page, drawn by the program itself at their designed sizes.
std::vector<platform::DrawOp> Emblem();    // 1455 x 885 twips
std::vector<platform::DrawOp> Titelbild(); // 9855 x 7335 twips

} // namespace ruvo
