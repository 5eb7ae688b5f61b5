// The presenter: everything a front end shows and does that is not about its toolkit, worked out
// once from the design data and the model. A front end asks it, for each control, for one
// resolved view and converts that to its widgets; it hands every key press to the keyboard
// policy, and after every user action it takes one change set and applies it. It decides
// nothing itself.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form1.h"
#include "frame/form_model.h"
#include "frame/window_layout.h"

namespace zub {

// ---- The design tables' numbers, typed ------------------------------------------------------

enum class Alignment : std::uint8_t { Left, Right, Centre };
enum class ScrollBars : std::uint8_t { None, Horizontal, Vertical, Both };
enum class ButtonStyle : std::uint8_t { Caption, Picture };  // a command button's face
enum class BackStyle : std::uint8_t { Transparent, Opaque };
enum class Border : std::uint8_t { None, Sunken };

Alignment AlignmentOf(const ControlSpec& s);
ScrollBars ScrollBarsOf(const ControlSpec& s);
ButtonStyle ButtonStyleOf(const ControlSpec& s);
BackStyle BackStyleOf(const ControlSpec& s);
Border BorderOf(const Control& c);

bool HasVerticalBar(ScrollBars bars);
bool HasHorizontalBar(ScrollBars bars);

// ---- Pixels ---------------------------------------------------------------------------------

// Twips to pixels at a scale (1: device-independent pixels), by the one rounding rule of Px.
int PixelsAt(int twips, double scale);

// A rectangle in pixels: left and top edges in the container's pixels, width and height.
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A line's element spans the pixels of its two ends; the ends are given inside that span.
struct LineEnds {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const LineEnds&, const LineEnds&) = default;
};

// ---- Fonts ----------------------------------------------------------------------------------

// The faces that stand in for a design face where it is not installed, first choice first (the
// design face itself not included), and the generic family to end a list with.
struct FaceFallbacks {
  std::vector<std::string_view> faces;
  std::string_view generic;  // "serif" or "sans-serif"
};
FaceFallbacks FallbacksOf(std::string_view face);
// The faces the design tables name.
std::vector<std::string_view> DesignFaces();

struct FontView {
  std::string face;                        // the design's face ("宋体", "Arial", ...)
  std::vector<std::string_view> families;  // the face, then its stand-ins
  std::string_view generic;
  double points = 0;
  double pixels = 0;  // at 96 pixels to the inch
  bool bold = false, italic = false, underline = false;
  int weight = 400;  // CSS weight: 400, 700 bold, 900 a bold black face
};
FontView FontViewOf(const Font& font);

// ---- Look rules -----------------------------------------------------------------------------

// How a label lays out its caption: sized to it, on one line (growing wider, never clipped), or
// wrapped inside its width (growing taller).
enum class LabelWrap : std::uint8_t { AutoSize, OneLine, Wraps };
// A label wraps when its box is at least two lines of its font high.
LabelWrap LabelWrapOf(const Control& c);

// A frame's caption: its indent from the frame's left edge and the padding either side, in
// pixels; the frame's top edge runs through the caption's middle, at `edge` from the top.
struct FrameCaption {
  int indent = 6;
  int padding = 2;
  int edge = 0;
};
FrameCaption FrameCaptionOf(const Font& font);

// The ring that marks the keyboard focus on a picture or a picture button: `width` pixels along
// the inside of its edge, in the highlight colour. Other controls show their toolkit's own.
struct FocusRing {
  bool drawn = false;
  int width = 2;
  std::int32_t rgb = -1;
};

// ---- The resolved view of one control -------------------------------------------------------

struct ControlView {
  const Control* control = nullptr;
  std::string name;
  Kind kind = Kind::Label;
  std::string container;  // "Form1", a tab page, a frame or a picture box
  int page = -1;          // the tab page it shows on, -1 outside the tab control
  Role role = Role::Ordinary;
  int layer = 0;  // among the controls of its container, 0 lowest

  PixelRect rect;  // in the container's pixels (a picture box's: inside its border)
  LineEnds line;   // a line's ends, in rect's pixels
  bool autoSize = false;

  FontView font;
  std::int32_t fore = -1;  // RGB; -1: the container's text colour
  std::int32_t back = -1;  // RGB, the kind's default filled in; -1: none (a line)
  std::int32_t lineColour = -1;
  BackStyle backStyle = BackStyle::Opaque;
  Border border = Border::None;
  Alignment alignment = Alignment::Left;
  ScrollBars scrollBars = ScrollBars::None;
  bool multiLine = false;
  LabelWrap wrap = LabelWrap::OneLine;  // labels
  FrameCaption frameCaption;            // frames
  FocusRing focusRing;

  ButtonStyle buttonStyle = ButtonStyle::Caption;
  std::string picture;         // artwork name, "" for none
  bool showsPicture = false;   // a picture box or picture button with artwork
  bool takesClicks = false;    // a click does something (buttons, choices, clickable pictures)
  bool keepsKeyboard = false;  // the overlay: once shown it holds the keyboard
  bool tabStop = false;
  std::string spokenName;  // what a screen reader calls it ("" : its caption or nothing)

  std::string caption, text, toolTip;
  int value = 0;
  bool enabled = true, visible = true;
};

// ---- The keyboard ---------------------------------------------------------------------------

// The model's own key codes (those a KeyUp handler receives) and its shift bits. Each front end
// converts its toolkit's keys to these in one place.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;

struct KeyPress {
  int key = 0;
  int shift = 0;  // kShiftBit | kCtrlBit | kAltBit
  bool repeat = false;
};

// What the window does with a key pressed while `focused` has the keyboard.
struct KeyAnswer {
  enum class Act : std::uint8_t {
    Pass,      // the focused control's own toolkit handling
    StepPage,  // show the next (step 1) or previous (-1) page
    Click,     // click `target`
    Hold,      // swallowed: the overlay holds the keyboard
  };
  Act act = Act::Pass;
  int step = 0;
  std::string target;
};

// Where the keyboard focus is when a page step happens.
enum class FocusPlace : std::uint8_t { OnPage, OnTabStrip, Elsewhere };

// Where the focus goes after a page step: to a control, to the tab strip, or nowhere new.
struct FocusAfterStep {
  enum class To : std::uint8_t { Stay, Control, TabStrip };
  To to = To::Stay;
  std::string control;
};

// ---- The change set -------------------------------------------------------------------------

// What a user action changed, for the front end to show: the controls written (in the order of
// their first write), where the focus moves, the text boxes whose spoken name changed, whether
// the Tab order must be applied again, and the message boxes to show, in order.
struct ChangeSet {
  std::vector<const Control*> written;
  std::string focus;  // "" : the focus stays
  std::vector<const Control*> renamed;
  bool tabOrderChanged = false;
  std::vector<Message> messages;
  bool ended = false;
};

// A host that keeps the model's message boxes for the change set (the front end shows them
// after the action) and answers the instance check as told.
class QueuedMessages : public Host {
 public:
  explicit QueuedMessages(bool anotherInstance = false) : anotherInstance_(anotherInstance) {}
  void ShowMessage(const Message& message) override { queued_.push_back(message); }
  bool AnotherInstanceRunning() override { return anotherInstance_; }
  std::vector<Message> Take();

 private:
  bool anotherInstance_;
  std::vector<Message> queued_;
};

// The text on the one button of every message box.
inline constexpr std::string_view kMessageBoxButton = "确定";

// ---- The presenter --------------------------------------------------------------------------

class Presenter {
 public:
  // words: the words drawn in each picture's artwork (for the names of text boxes that lie on
  // one); messages: the host the model was built with, when it queues its boxes.
  Presenter(FormModel& form, PictureWords words, QueuedMessages* messages = nullptr);

  FormModel& Form() { return form_; }
  const FormModel& Form() const { return form_; }

  // The window itself: its size in pixels, title, colours and font.
  static std::string_view Title() { return kForm1.caption; }
  static PixelRect WindowRect(double scale = 1);
  static std::int32_t WindowFore() { return RgbOf(kForm1.fore); }
  static std::int32_t WindowBack() { return SystemRgb(SysColour::ButtonFace); }
  static FontView WindowFont() { return FontViewOf(kForm1.font); }
  // The artwork drawn from the window's top-left corner, and the window's icon.
  static std::string_view WindowBackground() { return kForm1.background; }
  static std::string_view WindowIcon() { return kForm1.icon; }
  // The tab control's page captions and the container name of each page.
  static std::vector<std::string_view> PageCaptions();
  static std::string PageName(int page) { return PageContainer(page); }
  static std::string_view WindowName() { return kWindowName; }
  // The tab pages are drawn on the button face.
  static std::int32_t PageBack() { return SystemRgb(SysColour::ButtonFace); }

  // Everything a front end draws for one control, at a scale.
  ControlView View(const Control& c, double scale = 1);
  ControlView View(std::string_view name, double scale = 1) { return View(form_.Get(name), scale); }
  // The controls of a container, lowest layer first (design order within a layer).
  std::vector<const Control*> ChildrenOf(std::string_view container) const;

  // The whole window's Tab chain: the tab strip comes first, then each page's stops in turn.
  std::vector<const Control*> TabChain() const;
  std::vector<const Control*> TabStopsOf(int page) const { return TabStops(form_, page); }

  // The name a screen reader speaks for a control: a text box's found name, a picture's.
  std::string SpokenNameOf(const Control& c);

  // The keyboard policy.
  KeyAnswer OnKey(const Control* focused, KeyPress key) const;
  // The page a step leads to from the current one, wrapping.
  int PageAfterStep(int step) const;
  // Where the focus goes once the page has changed to `page` after a step taken from `from`.
  FocusAfterStep FocusAfter(FocusPlace from, int page) const;
  // Whether a control shows: its own Visible and that of every frame or picture box holding it.
  bool Shows(const Control& c) const;

  // Runs one user action and returns what it changed.
  template <class Action>
  ChangeSet Run(Action&& action) {
    action();
    return TakeChanges();
  }
  // What the model changed since the last call.
  ChangeSet TakeChanges();
  // The same for a host that takes the model's writes and focus requests itself (the driver's
  // session): the change set of those.
  ChangeSet Present(const std::vector<const Control*>& written, std::string focusRequest);

 private:
  void FindNames();
  void NoteStops();

  FormModel& form_;
  PictureWords words_;
  QueuedMessages* messages_;
  bool named_ = false;
  std::map<const Control*, FieldName> fieldNames_;
  std::multimap<const Control*, const Control*> namedBy_;  // caption -> the boxes it names
  std::map<const Control*, Box> stopBoxes_;  // where each stop lay when the order was last given
  std::string focusBeforeOverlay_;
};

}  // namespace zub
