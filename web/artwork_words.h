// The words drawn in each picture of the artwork, read by the core from the SVG texts compiled in
// (artwork-words.js writes them).
#pragma once

#include <string_view>
#include <vector>

#include "frame/window_layout.h"

namespace zub::web {

std::vector<DrawnWord> ArtworkWords(std::string_view picture);

}  // namespace zub::web
