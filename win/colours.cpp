/*
 * Converts packed colours and colour roles into Win32 colour values and chooses a control's text
 * and back colours. Outside high contrast these come from the view, and under high contrast from a
 * system colour index that systemColour resolves.
 */
#include "win/colours.h"

namespace zub::win {

COLORREF ColourRef(std::int32_t rgb) {
  // The int holds 0xRRGGBB, and RGB repacks it for GDI, so 0x112233 gives red 0x11, green 0x22,
  // blue 0x33.
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int SystemColourIndex(SysColour role) {
  switch (role) {
    case SysColour::WindowBackground:
      return COLOR_WINDOW;
    case SysColour::WindowText:
      return COLOR_WINDOWTEXT;
    case SysColour::Highlight:
      return COLOR_HIGHLIGHT;
    case SysColour::HighlightText:
      return COLOR_HIGHLIGHTTEXT;
    case SysColour::MenuBackground:
      return COLOR_MENU;
    case SysColour::ButtonFace:
    case SysColour::None:
      break;
  }
  // ButtonFace, None and any unlisted role all end up as the button face.
  return COLOR_BTNFACE;
}

namespace {

// The text colour that goes with a back colour role.
int TextIndexOn(int backIndex) {
  switch (backIndex) {
    case COLOR_WINDOW:
      return COLOR_WINDOWTEXT;
    case COLOR_HIGHLIGHT:
      return COLOR_HIGHLIGHTTEXT;
    case COLOR_MENU:
      return COLOR_MENUTEXT;
    default:
      // Any other back index, the button face included, pairs with button text.
      return COLOR_BTNTEXT;
  }
}

}  // namespace

TextColours ColoursOf(const ControlView& v, std::int32_t containerBack, bool highContrast,
                      const std::function<COLORREF(int)>& systemColour) {
  TextColours colours;
  // A negative back means no colour is given, so the control is treated as transparent.
  colours.transparent = v.backStyle == BackStyle::Transparent || v.back < 0;
  if (!highContrast) {
    colours.text = ColourRef(v.fore >= 0 ? v.fore : Presenter::WindowFore());
    colours.back = ColourRef(colours.transparent ? containerBack : v.back);
    return colours;
  }
  int backIndex = v.kind == Kind::TextBox ? COLOR_WINDOW : COLOR_BTNFACE;
  const ControlSpec* design = v.control != nullptr ? v.control->design : nullptr;
  // A design role counts only for opaque controls, and transparent ones keep the default back.
  if (design != nullptr && design->back.sys != SysColour::None && !colours.transparent) {
    backIndex = SystemColourIndex(design->back.sys);
  }
  colours.back = systemColour(backIndex);
  colours.text = systemColour(TextIndexOn(backIndex));
  return colours;
}

bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace zub::win
