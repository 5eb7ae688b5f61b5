// Control: one entry of the in-memory window, and ControlSpec, the design-time row it is built
// from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zub {

class FormModel;

enum class Kind : std::uint8_t {
  TextBox,
  Label,
  CommandButton,
  OptionButton,
  CheckBox,
  Frame,
  PictureBox,
  Line,
  SSTab,
};

std::string_view KindName(Kind kind);

// A colour: none (the kind's default), an RGB value, or a system colour by role.
enum class SysColour : std::uint8_t {
  None,
  WindowBackground,
  WindowText,
  ButtonFace,
  Highlight,
  HighlightText,
  MenuBackground,
};

// The role's name as the driver writes it ("WindowBackground"); empty for None.
std::string_view SysColourName(SysColour role);

struct Colour {
  std::int32_t rgb = -1;  // 0xRRGGBB, or -1
  SysColour sys = SysColour::None;

  constexpr bool IsSet() const { return rgb >= 0 || sys != SysColour::None; }
  friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour Rgb(std::int32_t rgb) { return Colour{rgb, SysColour::None}; }
constexpr Colour Sys(SysColour role) { return Colour{-1, role}; }

struct Font {
  std::string_view face;  // empty: the window's font
  double size = 0;        // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Event handlers are plain functions on the form model.
using ClickHandler = void (*)(FormModel&);
using KeyUpHandler = void (*)(FormModel&, int key, int shift);

// The key code a KeyUp handler receives for Enter (either Enter key).
inline constexpr int kEnterKey = 13;

constexpr int kDefault = -1;

// What a field holds: any text, or a magnitude (a length, a resistance, a loss, an inductance …)
// that no calculation may give below 0.
enum class Holds : std::uint8_t { AnyText, Magnitude };

// The container name of the controls that lie on the window itself.
inline constexpr std::string_view kWindowName = "Form1";

// One row of a page's design table. Positions in twips, relative to the container (for a control
// on a tab page: the top-left corner of SSTab1, caption strip included).
struct ControlSpec {
  std::string_view name;
  Kind kind = Kind::Label;
  std::string_view container = kWindowName;  // the window, a tab page ("SSTab1:0"..), a frame or
                                             // a picture box
  int left = 0, top = 0, width = 0, height = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a Line's end points
  std::string_view caption;
  std::string_view text;
  std::string_view toolTip;
  int value = 0;  // option button: 1 = selected; check box: 0 or 1
  bool enabled = true;
  bool visible = true;
  bool overlay = false;  // lies above every other control of the window once shown
  Font font;
  Colour fore;
  Colour back;
  int alignment = 0;           // 0 left, 1 right, 2 centred
  int borderStyle = kDefault;  // 0 none, 1 single/sunken; kDefault: the kind's default
  int backStyle = 1;           // 0 transparent (labels)
  bool autoSize = false;
  bool multiLine = false;
  int scrollBars = 0;        // 2 vertical
  int style = 0;             // 1: a command button that shows its picture
  std::string_view picture;  // artwork name, e.g. "play"
  Colour borderColor;        // lines
  // What a screen reader says for a control whose look alone tells it: what a picture shows, what
  // a text box without a caption of its own holds.
  std::string_view description;
  // The keyboard order: the calculator of its page the control belongs to (controls with one
  // number are one calculator), and whether it is a field the calculator writes.
  int calculator = 0;
  bool result = false;
  Holds holds = Holds::AnyText;
  ClickHandler click = nullptr;
  KeyUpHandler keyUp = nullptr;
};

// The run-time control: the design-time row plus the properties handlers and users change.
struct Control {
  const ControlSpec* design = nullptr;  // design-time look, events
  std::string name;
  Kind kind = Kind::Label;
  std::string container;
  int index = 0;  // position in the form's design order

  int left = 0, top = 0, width = 0, height = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string caption;
  std::string text;
  std::string toolTip;
  int value = 0;
  bool enabled = true;
  bool visible = true;

  bool changed = false;  // set by every write; cleared when the window has shown it
};

}  // namespace zub
