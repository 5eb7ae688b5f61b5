// The colours a control's text is drawn in: the view's, or under a high-contrast theme the
// theme's own, so that every text stays readable there.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "frame/presenter.h"

namespace zub::win {

struct TextColours {
  COLORREF text = 0;
  COLORREF back = 0;
  bool transparent = false;  // the container's back shows through
};

COLORREF ColourRef(std::int32_t rgb);

// The system colour index (COLOR_WINDOW, ...) of a colour role.
int SystemColourIndex(SysColour role);

// A control's text and back colours. containerBack: the back of what holds it. Under a
// high-contrast theme (highContrast), a back the design gives by a colour role takes the theme's
// colour of that role with its text colour; every other back takes the theme's window (text boxes)
// or button face, with its text. systemColour answers GetSysColor for an index.
TextColours ColoursOf(const ControlView& v, std::int32_t containerBack, bool highContrast,
                      const std::function<COLORREF(int)>& systemColour);

// Whether the high-contrast theme is on (SPI_GETHIGHCONTRAST).
bool HighContrastOn();

}  // namespace zub::win
