// The colours of every control's text: the view's own in the normal theme, and under a
// high-contrast theme the theme's, every text readable on its back.
#include <windows.h>
//
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "calc/form.h"
#include "frame/presenter.h"
#include "win/colours.h"

namespace {

// WCAG's contrast ratio of two colours, 1 to 21.
double Luminance(COLORREF c) {
  // The lambda linearises one 8-bit sRGB channel. Values at or below 0.03928 are divided by 12.92,
  // and higher ones follow the 2.4 power curve.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // The three weights sum to 1, so white has luminance 1.0 and black has 0.0.
  return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
         0.0722 * channel(GetBValue(c));
}
double Contrast(COLORREF a, COLORREF b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Taking the max over the min makes the order of the arguments irrelevant. White against black
  // gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Theme {
  std::string name;
  std::map<int, COLORREF> colours;
};
// Lets gtest print a theme by its name rather than by its bytes.
void PrintTo(const Theme& t, std::ostream* os) { *os << t.name; }

// Windows' own high-contrast themes, as their colours stand.
const Theme kBlack{"high_contrast_black",
                   {{COLOR_WINDOW, RGB(0, 0, 0)},
                    {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
                    {COLOR_BTNFACE, RGB(0, 0, 0)},
                    {COLOR_BTNTEXT, RGB(255, 255, 255)},
                    {COLOR_HIGHLIGHT, RGB(26, 235, 255)},
                    {COLOR_HIGHLIGHTTEXT, RGB(0, 0, 0)},
                    {COLOR_MENU, RGB(0, 0, 0)},
                    {COLOR_MENUTEXT, RGB(255, 255, 255)}}};
const Theme kWhite{"high_contrast_white",
                   {{COLOR_WINDOW, RGB(255, 255, 255)},
                    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                    {COLOR_BTNFACE, RGB(255, 255, 255)},
                    {COLOR_BTNTEXT, RGB(0, 0, 0)},
                    {COLOR_HIGHLIGHT, RGB(55, 0, 110)},
                    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                    {COLOR_MENU, RGB(255, 255, 255)},
                    {COLOR_MENUTEXT, RGB(0, 0, 0)}}};

// Members are built in declaration order, so messages must come before form, and form before
// presenter, which takes both. The constructor builds Form1 and raises its load before any view is
// asked for.
struct Window {
  zub::QueuedMessages messages;
  zub::FormModel form{messages};
  zub::Presenter presenter{form, [](std::string_view) { return std::vector<zub::DrawnWord>{}; },
                           &messages};
  Window() {
    zub::BuildForm1(form);
    form.RaiseLoad();
  }
};

class HighContrast : public ::testing::TestWithParam<Theme> {};

TEST_P(HighContrast, EveryTextIsReadableAndRolesTakeTheThemesColours) {
  const Theme& theme = GetParam();
  Window w;
  std::vector<int> asked;
  // Records each index asked for, so the test can check that the high-contrast path consulted the
  // system. The call to at() throws for an index the theme lacks, which fails the test.
  auto system = [&](int index) {
    asked.push_back(index);
    return theme.colours.at(index);
  };
  for (const zub::Control& c : w.form.Controls()) {
    SCOPED_TRACE(c.name);
    const zub::ControlView v = w.presenter.View(c);
    const zub::win::TextColours colours =
        zub::win::ColoursOf(v, zub::Presenter::PageBack(), true, system);
    // Seven to one is WCAG's AAA level for normal text.
    EXPECT_GE(Contrast(colours.text, colours.back), 7.0);
    // Only an opaque control whose design names a system back colour must take that colour from
    // the theme.
    if (c.design != nullptr && c.design->back.sys != zub::SysColour::None && !colours.transparent) {
      EXPECT_EQ(colours.back, theme.colours.at(zub::win::SystemColourIndex(c.design->back.sys)));
    }
  }
  EXPECT_FALSE(asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Themes, HighContrast, ::testing::Values(kBlack, kWhite),
                         [](const ::testing::TestParamInfo<Theme>& info) {
                           // The names hold only letters and underscores, as gtest requires of
                           // parameter names.
                           return info.param.name;
                         });

// Without the high-contrast theme the light look is the views' own, whatever the system's
// colours (a dark app mode changes none of them).
TEST(NormalTheme, TheViewsColoursAreKept) {
  Window w;
  // Every index gives the same dark grey, so any system colour leaking into the normal theme shows
  // up as a mismatch.
  auto system = [](int) -> COLORREF { return RGB(32, 32, 32); };  // a dark theme's
  for (const zub::Control& c : w.form.Controls()) {
    SCOPED_TRACE(c.name);
    const zub::ControlView v = w.presenter.View(c);
    const zub::win::TextColours colours =
        zub::win::ColoursOf(v, zub::Presenter::PageBack(), false, system);
    EXPECT_EQ(colours.text,
              zub::win::ColourRef(v.fore >= 0 ? v.fore : zub::Presenter::WindowFore()));
    if (!colours.transparent) {
      EXPECT_EQ(colours.back, zub::win::ColourRef(v.back));
    }
  }
}

}  // namespace
