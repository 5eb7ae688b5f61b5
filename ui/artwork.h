// The artwork of the window: vector pictures compiled in as resources, each parsed once when it is
// first needed and drawn at the screen's own density.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <string_view>
#include <vector>

#include "frame/window_layout.h"

namespace zub::ui {

// Where a picture of the artwork lies among the compiled-in resources.
QString ArtworkPath(std::string_view name);

// The renderer of a picture, shared and kept for the program's life (nullptr: no such picture).
QSvgRenderer* Artwork(std::string_view name);

// An icon drawn from the artwork at the size asked for, in device pixels: a picture button shows
// its picture sharp at any screen scale, never a small bitmap blown up.
QIcon ArtworkIcon(std::string_view name);

// A picture drawn into an image at a device pixel ratio, on any thread: it reads the artwork with
// a renderer of its own.
QImage RenderArtwork(std::string_view name, qreal ratio);

// The words drawn in a picture, each with the start of its baseline, in pixels of the picture.
// Read by the core (frame/artwork_words.h).
std::vector<DrawnWord> ArtworkWords(std::string_view name);

}  // namespace zub::ui
