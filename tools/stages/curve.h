// The campaign's win rates as a picture.
#pragma once

#include "stages/design.h"

namespace vessimor {

// An SVG drawing, from what autoplay printed for each policy. Throws when a line is not one of autoplay's.
std::string PlotCurve(const std::vector<Design>& designs, std::string_view greedyLines, std::string_view randomLines);

} // namespace vessimor
