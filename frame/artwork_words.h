// The words drawn in a picture of the artwork, read from its SVG text: one reader for every front
// end (the desktop reads its artwork files, the page has their texts compiled in).
#pragma once

#include <string_view>
#include <vector>

#include "frame/window_layout.h"

namespace zub {

// Each <text> element's words, white space runs made one blank and none at the ends, at the
// start of its baseline in pixels of the picture (the viewBox scaled to the picture's width and
// height). Words inside a transformed group, or transformed themselves, are left out: where they
// land is not worth working out.
std::vector<DrawnWord> WordsOfSvg(std::string_view svg);

}  // namespace zub
