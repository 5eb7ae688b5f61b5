// The look rules: colours, the palette, fonts and borders.
#include <algorithm>
#include <cmath>

#include "frame/window_layout.h"

namespace zub {

Colour BackColourOf(const Control& c) {
  if (c.design->back.IsSet()) return c.design->back;
  return Sys(c.kind == Kind::TextBox ? SysColour::WindowBackground : SysColour::ButtonFace);
}

Colour ForeColourOf(const Control& c) { return c.design->fore; }

std::int32_t SystemRgb(SysColour role) {
  switch (role) {
    case SysColour::WindowBackground:
      return 0xFFFFFF;
    case SysColour::WindowText:
      return 0x000000;
    case SysColour::ButtonFace:
    case SysColour::MenuBackground:
      return 0xF0F0F0;
    case SysColour::Highlight:
      return 0x2050A0;  // dark enough for the captions drawn in it
    case SysColour::HighlightText:
      return 0xFFFFFF;
    case SysColour::None:
      break;
  }
  return -1;
}

std::int32_t RgbOf(Colour c) { return c.rgb >= 0 ? c.rgb : SystemRgb(c.sys); }

double ContrastRatio(std::int32_t a, std::int32_t b) {
  auto luminance = [](std::int32_t rgb) {
    auto channel = [rgb](int shift) {
      double v = ((rgb >> shift) & 0xFF) / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
  };
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour LineColourOf(const Control& c) { return c.design->borderColor; }

Font FontOf(const Font& font) {
  Font resolved = font;
  if (resolved.face.empty()) resolved.face = kForm1.font.face;
  if (resolved.size <= 0) resolved.size = kForm1.font.size;
  return resolved;
}

bool HasBorder(const Control& c) {
  switch (c.kind) {
    case Kind::TextBox:
    case Kind::PictureBox:
      return c.design->borderStyle != 0;
    case Kind::Label:
      return c.design->borderStyle == 1;
    default:
      return false;
  }
}

}  // namespace zub
