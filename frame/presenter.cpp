#include "frame/presenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zub {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

// A line of text stands this many times its font's pixel size.
constexpr double kLineSpacing = 1.2;
// A frame's top edge runs this far down a line of its caption's font.
constexpr double kFrameEdgeShare = 0.6;

// The faces that stand in for the design's faces, first choice first.
constexpr std::string_view kSongFallbacks[] = {
    "SimSun", "Songti SC", "STSong", "AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC",
};
constexpr std::string_view kArialFallbacks[] = {"Liberation Sans", "Arimo", "Helvetica"};

}  // namespace

// ---- Typed design values --------------------------------------------------------------------

Alignment AlignmentOf(const ControlSpec& s) {
  switch (s.alignment) {
    case 1:
      return Alignment::Right;
    case 2:
      return Alignment::Centre;
    default:
      return Alignment::Left;
  }
}

ScrollBars ScrollBarsOf(const ControlSpec& s) {
  switch (s.scrollBars & 3) {
    case 1:
      return ScrollBars::Horizontal;
    case 2:
      return ScrollBars::Vertical;
    case 3:
      return ScrollBars::Both;
    default:
      return ScrollBars::None;
  }
}

ButtonStyle ButtonStyleOf(const ControlSpec& s) {
  return s.style == 1 ? ButtonStyle::Picture : ButtonStyle::Caption;
}

BackStyle BackStyleOf(const ControlSpec& s) {
  return s.backStyle == 0 ? BackStyle::Transparent : BackStyle::Opaque;
}

Border BorderOf(const Control& c) { return HasBorder(c) ? Border::Sunken : Border::None; }

bool HasVerticalBar(ScrollBars bars) {
  return bars == ScrollBars::Vertical || bars == ScrollBars::Both;
}

bool HasHorizontalBar(ScrollBars bars) {
  return bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
}

// ---- Pixels, fonts, look rules --------------------------------------------------------------

int PixelsAt(int twips, double scale) {
  if (scale == 1) return Px(twips);
  return Px(static_cast<int>(std::lround(twips * scale)));
}

FaceFallbacks FallbacksOf(std::string_view face) {
  if (face == "宋体") return {{std::begin(kSongFallbacks), std::end(kSongFallbacks)}, "serif"};
  if (face == "Arial" || face == "Arial Black") {
    return {{std::begin(kArialFallbacks), std::end(kArialFallbacks)}, "sans-serif"};
  }
  // Any other face falls back to the window's.
  return {{kForm1.font.face}, "serif"};
}

std::vector<std::string_view> DesignFaces() { return {"宋体", "Arial", "Arial Black"}; }

FontView FontViewOf(const Font& font) {
  const Font f = FontOf(font);
  FontView v;
  v.face = std::string(f.face);
  FaceFallbacks fallbacks = FallbacksOf(f.face);
  v.families.push_back(f.face);
  for (std::string_view other : fallbacks.faces) {
    if (std::find(v.families.begin(), v.families.end(), other) == v.families.end()) {
      v.families.push_back(other);
    }
  }
  v.generic = fallbacks.generic;
  v.points = f.size;
  v.pixels = f.size * kPixelsPerPoint;
  v.bold = f.bold;
  v.italic = f.italic;
  v.underline = f.underline;
  v.weight = !f.bold ? 400 : f.face == "Arial Black" ? 900 : 700;
  return v;
}

LabelWrap LabelWrapOf(const Control& c) {
  if (c.design->autoSize) return LabelWrap::AutoSize;
  const double line = std::ceil(FontViewOf(c.design->font).pixels * kLineSpacing);
  return Px(c.height) >= 2 * line ? LabelWrap::Wraps : LabelWrap::OneLine;
}

FrameCaption FrameCaptionOf(const Font& font) {
  FrameCaption caption;
  caption.edge = static_cast<int>(std::lround(FontViewOf(font).pixels * kFrameEdgeShare));
  return caption;
}

std::vector<Message> QueuedMessages::Take() { return std::exchange(queued_, {}); }

// ---- The presenter --------------------------------------------------------------------------

Presenter::Presenter(FormModel& form, PictureWords words, QueuedMessages* messages)
    : form_(form), words_(std::move(words)), messages_(messages) {
  NoteStops();
}

void Presenter::NoteStops() {
  for (int page = 0; page < kPageCount; ++page) {
    for (const Control* stop : TabStops(form_, page)) stopBoxes_[stop] = BoxOf(*stop);
  }
}

PixelRect Presenter::WindowRect(double scale) {
  return {0, 0, PixelsAt(kForm1.width, scale), PixelsAt(kForm1.height, scale)};
}

std::vector<std::string_view> Presenter::PageCaptions() {
  return {kTabCaptions.begin(), kTabCaptions.end()};
}

ControlView Presenter::View(const Control& c, double scale) {
  const ControlSpec& s = *c.design;
  ControlView v;
  v.control = &c;
  v.name = c.name;
  v.kind = c.kind;
  v.container = c.container;
  v.page = PlaceOf(form_, c).page;
  v.role = RoleOf(c);
  v.layer = StackLayer(c);

  if (c.kind == Kind::Line) {
    const int x1 = PixelsAt(c.x1, scale), y1 = PixelsAt(c.y1, scale);
    const int x2 = PixelsAt(c.x2, scale), y2 = PixelsAt(c.y2, scale);
    v.rect = {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
    v.line = {x1 - v.rect.left, y1 - v.rect.top, x2 - v.rect.left, y2 - v.rect.top};
  } else {
    v.rect = {PixelsAt(c.left, scale), PixelsAt(c.top, scale), PixelsAt(c.width, scale),
              PixelsAt(c.height, scale)};
  }
  v.autoSize = s.autoSize;

  v.font = FontViewOf(s.font);
  v.fore = RgbOf(ForeColourOf(c));
  v.back = c.kind == Kind::Line ? -1 : RgbOf(BackColourOf(c));
  v.lineColour = RgbOf(LineColourOf(c));
  v.backStyle = BackStyleOf(s);
  v.border = BorderOf(c);
  v.alignment = AlignmentOf(s);
  v.scrollBars = ScrollBarsOf(s);
  v.multiLine = s.multiLine;
  if (c.kind == Kind::Label) v.wrap = LabelWrapOf(c);
  if (c.kind == Kind::Frame) v.frameCaption = FrameCaptionOf(s.font);

  v.buttonStyle = ButtonStyleOf(s);
  const bool pictured = c.kind == Kind::PictureBox ||
                        (c.kind == Kind::CommandButton && v.buttonStyle == ButtonStyle::Picture);
  if (pictured) v.picture = std::string(s.picture);
  v.showsPicture = pictured && !s.picture.empty();
  v.keepsKeyboard = v.role == Role::Overlay;
  v.tabStop = TakesFocus(c);
  switch (c.kind) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      v.takesClicks = true;
      break;
    case Kind::PictureBox:
      v.takesClicks = v.tabStop || v.keepsKeyboard;
      break;
    default:
      break;
  }
  v.focusRing.drawn = pictured && (v.takesClicks || c.kind == Kind::CommandButton);
  v.focusRing.rgb = SystemRgb(SysColour::Highlight);
  v.spokenName = SpokenNameOf(c);

  v.caption = c.caption;
  v.text = c.text;
  v.toolTip = c.toolTip;
  v.value = c.value;
  v.enabled = c.enabled;
  v.visible = c.visible;
  return v;
}

std::vector<const Control*> Presenter::ChildrenOf(std::string_view container) const {
  std::vector<const Control*> list;
  for (const Control& c : form_.Controls()) {
    if (c.container == container) list.push_back(&c);
  }
  std::stable_sort(list.begin(), list.end(), [](const Control* a, const Control* b) {
    return StackLayer(*a) < StackLayer(*b);
  });
  return list;
}

std::vector<const Control*> Presenter::TabChain() const {
  std::vector<const Control*> chain;
  for (int page = 0; page < kPageCount; ++page) {
    for (const Control* stop : TabStops(form_, page)) chain.push_back(stop);
  }
  return chain;
}

void Presenter::FindNames() {
  if (named_) return;
  named_ = true;
  for (int page = 0; page < kPageCount; ++page) {
    for (FieldName& name : FindFieldNames(form_, page, words_)) {
      for (const Control* part : name.parts) namedBy_.emplace(part, name.field);
      fieldNames_[name.field] = std::move(name);
    }
  }
}

std::string Presenter::SpokenNameOf(const Control& c) {
  if (c.kind == Kind::TextBox) {
    FindNames();
    auto it = fieldNames_.find(&c);
    return it == fieldNames_.end() ? std::string() : SpokenName(it->second);
  }
  return PictureName(c);
}

bool Presenter::Shows(const Control& c) const {
  const Control* at = &c;
  while (at != nullptr) {
    if (!at->visible) return false;
    at = form_.Find(at->container);
  }
  return true;
}

KeyAnswer Presenter::OnKey(const Control* focused, KeyPress key) const {
  const bool plain = key.shift == 0;
  const bool clickKey = key.key == kKeySpace || key.key == kEnterKey;
  // The overlay once shown holds the keyboard: Space, Enter and Escape click it (which hides
  // it); nothing underneath sees any key.
  for (const Control& c : form_.Controls()) {
    if (RoleOf(c) != Role::Overlay || !Shows(c)) continue;
    if (plain && !key.repeat && (clickKey || key.key == kKeyEscape)) {
      return {KeyAnswer::Act::Click, 0, c.name};
    }
    return {KeyAnswer::Act::Hold, 0, {}};
  }
  // The page keys, from anywhere in the window: Ctrl+Tab and Ctrl+PageDown forward,
  // Ctrl+Shift+Tab and Ctrl+PageUp back.
  if ((key.shift & kCtrlBit) != 0 && (key.shift & kAltBit) == 0) {
    const bool shifted = (key.shift & kShiftBit) != 0;
    if (key.key == kKeyTab) return {KeyAnswer::Act::StepPage, shifted ? -1 : 1, {}};
    if (!shifted && key.key == kKeyPageDown) return {KeyAnswer::Act::StepPage, 1, {}};
    if (!shifted && key.key == kKeyPageUp) return {KeyAnswer::Act::StepPage, -1, {}};
  }
  if (focused == nullptr) return {};
  // Space or Enter clicks a picture that takes a click; Enter clicks a focused button.
  if (focused->kind == Kind::PictureBox && TakesFocus(*focused) && plain && clickKey) {
    if (key.repeat) return {KeyAnswer::Act::Hold, 0, {}};
    return {KeyAnswer::Act::Click, 0, focused->name};
  }
  if (focused->kind == Kind::CommandButton && key.key == kEnterKey) {
    return {KeyAnswer::Act::Click, 0, focused->name};
  }
  return {};
}

int Presenter::PageAfterStep(int step) const {
  return ((form_.CurrentPage() + step) % kPageCount + kPageCount) % kPageCount;
}

FocusAfterStep Presenter::FocusAfter(FocusPlace from, int page) const {
  switch (from) {
    case FocusPlace::OnPage:
      // The focus was on the page that went: it goes to the first stop of the new one that can
      // take it, or to the tab strip.
      for (const Control* stop : TabStops(form_, page)) {
        if (stop->enabled && Shows(*stop)) return {FocusAfterStep::To::Control, stop->name};
      }
      return {FocusAfterStep::To::TabStrip, {}};
    case FocusPlace::OnTabStrip:
      return {FocusAfterStep::To::TabStrip, {}};
    case FocusPlace::Elsewhere:
      break;
  }
  return {};
}

ChangeSet Presenter::TakeChanges() {
  std::vector<Control*> written = form_.TakeChanges();
  return Present({written.begin(), written.end()}, form_.TakeFocusRequest());
}

ChangeSet Presenter::Present(const std::vector<const Control*>& written, std::string focusRequest) {
  // A presenter made before the model's controls were built takes the stops it first sees; the
  // names of the text boxes are found from where the controls stand at the first change set.
  if (stopBoxes_.empty()) NoteStops();
  if (!form_.Controls().empty()) FindNames();
  ChangeSet changes;
  changes.written = written;
  changes.focus = std::move(focusRequest);
  for (const Control* c : changes.written) {
    // A caption a handler changes renames the boxes it names, as a tooltip does a picture
    // button.
    for (auto [it, end] = namedBy_.equal_range(c); it != end; ++it) {
      if (std::find(changes.renamed.begin(), changes.renamed.end(), it->second) ==
          changes.renamed.end()) {
        changes.renamed.push_back(it->second);
      }
    }
    if (!PictureName(*c).empty()) changes.renamed.push_back(c);
    if (auto stop = stopBoxes_.find(c); stop != stopBoxes_.end() && stop->second != BoxOf(*c)) {
      stop->second = BoxOf(*c);
      changes.tabOrderChanged = true;
    }
    // The overlay takes the focus when it shows, and gives it back when it hides.
    if (RoleOf(*c) == Role::Overlay) {
      if (c->visible && form_.Focus() != c->name) {
        focusBeforeOverlay_ = form_.Focus();
        changes.focus = c->name;
      } else if (!c->visible && form_.Focus() == c->name) {
        const Control* back = form_.Find(focusBeforeOverlay_);
        if (back != nullptr && back->enabled && Shows(*back)) changes.focus = back->name;
        focusBeforeOverlay_.clear();
      }
    }
  }
  if (messages_ != nullptr) changes.messages = messages_->Take();
  changes.ended = form_.Ended();
  return changes;
}

}  // namespace zub
