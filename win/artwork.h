// The artwork (assets/*.svg), drawn into PNGs when the program is built and compiled in as
// resources at two steps, 100 % and 200 %. At any other scale a picture is drawn from the nearest
// step at or above it (above 200 %: from 200 %), smoothly scaled to its size at that scale.
#pragma once

#include <windows.h>

#include <string_view>

namespace zub::win {

// The resource name of a picture at a step (1 or 2): "ART_COIL_PHOTO_1" for "coil-photo".
std::wstring ArtworkResourceName(std::string_view name, int step);

// A picture's size in pixels at a scale (its size at 100 % times the scale, rounded); {0, 0} when
// there is no such picture.
SIZE ArtworkSize(std::string_view name, double scale);

// Draws a picture at a scale with its top-left corner at (x, y), blending its transparent parts.
// Returns false when there is no such picture.
bool DrawArtwork(HDC dc, std::string_view name, double scale, int x, int y);

}  // namespace zub::win
