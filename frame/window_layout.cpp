#include "frame/window_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "frame/form_model.h"
#include "numtext/utf8.h"

namespace zub {

namespace {

// The page containers are the tab control's name, a colon and the page index.
constexpr char kPageSeparator = ':';

// How far from its box a caption or a unit may stand on the box's row.
constexpr int kCaptionReach = 300;

// What a box with no caption, heading, frame or button of its own is called.
constexpr std::string_view kPlainFieldName = "文本框";

using utf8::Next;

// Whether a code point is a letter or a digit of any script. Outside ASCII everything counts but
// the blocks of punctuation, symbols, marks and blanks.
bool IsLetterOrNumber(char32_t cp) {
  if (cp < 0x80) {
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
  }
  struct Range {
    char32_t first, last;
  };
  // Letters and numbers inside the blocks below: ª ² ³ µ ¹ º ¼ ½ ¾, the dingbat digits, 々 〆 〇,
  // the Hangzhou numerals, the kana repeat marks and 〸 〹 〺 〻 〼.
  static constexpr Range kInside[] = {
      {0xAA, 0xAA},     {0xB2, 0xB3},     {0xB5, 0xB5},     {0xB9, 0xBA},     {0xBC, 0xBE},
      {0x2776, 0x2793}, {0x3005, 0x3007}, {0x3021, 0x3029}, {0x3031, 0x3035}, {0x3038, 0x303C},
  };
  // Punctuation, symbols, marks and blanks of the Latin, Greek, Cyrillic and CJK blocks, the
  // symbols of the letter-like block (℃, №, ℗, ...) included.
  static constexpr Range kNotLetters[] = {
      {0x80, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},     {0x300, 0x36F},   {0x375, 0x375},
      {0x37E, 0x37E},   {0x384, 0x385},   {0x387, 0x387},   {0x3F6, 0x3F6},   {0x482, 0x489},
      {0x1680, 0x1680}, {0x1DC0, 0x1DFF}, {0x2000, 0x206F}, {0x207A, 0x207E}, {0x208A, 0x208E},
      {0x20A0, 0x20FF}, {0x2100, 0x2101}, {0x2103, 0x2106}, {0x2108, 0x2109}, {0x2114, 0x2114},
      {0x2116, 0x2118}, {0x211E, 0x2123}, {0x2125, 0x2125}, {0x2127, 0x2127}, {0x2129, 0x2129},
      {0x212E, 0x212E}, {0x213A, 0x213B}, {0x2140, 0x2144}, {0x214A, 0x214D}, {0x214F, 0x214F},
      {0x218A, 0x218F}, {0x2190, 0x245F}, {0x249C, 0x24E9}, {0x2500, 0x2BFF}, {0x2E00, 0x2FFF},
      {0x3000, 0x303F}, {0x3099, 0x309C}, {0x30A0, 0x30A0}, {0x30FB, 0x30FB}, {0xE000, 0xF8FF},
      {0xFE00, 0xFE6F}, {0xFF00, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
      {0xFFE0, 0xFFFF},
  };
  auto in = [cp](const auto& ranges) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [cp](Range r) { return cp >= r.first && cp <= r.last; });
  };
  return in(kInside) || !in(kNotLetters);
}

bool IsBlank(char32_t cp) {
  return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

// Reading order: rows from the top (a control joins the row whose first control's top is within
// the tolerance of its own), each row from the left.
template <class Item>
void SortIntoReadingOrder(std::vector<Item>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.box.top < b.box.top; });
  for (std::size_t start = 0; start < items.size();) {
    std::size_t end = start + 1;
    while (end < items.size() && items[end].box.top - items[start].box.top <= kRowTolerance) ++end;
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                     items.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Item& a, const Item& b) { return a.box.left < b.box.left; });
    start = end;
  }
}

std::string CaptionText(const Control& c) { return std::string(Trimmed(c.caption)); }

// The name of a text box with no caption of its own: the headings drawn on its row of the picture
// it lies on, or the button its row belongs to ("" when neither is found, and for a box in a
// frame or a picture box, which its holder names).
std::string FallbackName(const FormModel& form, const Control& field,
                         const std::vector<const Control*>& neighbours,
                         const PictureWords& pictureWords) {
  Box bf = BoxOf(field);
  // The headings of a table drawn in the picture the box lies on: the words on the box's row, to
  // its left.
  for (const Control* c : neighbours) {
    if (c->kind != Kind::PictureBox || c == &field) continue;
    Box bp = BoxOf(*c);
    if (bf.CentreX() < bp.left || bf.CentreX() > bp.right || bf.CentreY() < bp.top ||
        bf.CentreY() > bp.bottom) {
      continue;
    }
    if (!pictureWords || c->design->picture.empty()) continue;
    // The box in pixels of the picture's drawing area, inside its border.
    int inset = HasBorder(*c) ? kSunkenBorderPixels : 0;
    int left = Px(field.left) - Px(c->left) - inset;
    int top = Px(field.top) - Px(c->top) - inset;
    int bottom = top + Px(field.height);
    std::vector<DrawnWord> row;
    for (DrawnWord& w : pictureWords(c->design->picture)) {
      if (w.y >= top && w.y <= bottom && w.x < left) row.push_back(std::move(w));
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const DrawnWord& a, const DrawnWord& b) { return a.x < b.x; });
    std::string words;
    for (const DrawnWord& w : row) words += (words.empty() ? "" : " ") + w.text;
    if (!words.empty()) return words;
  }
  if (form.Find(field.container) != nullptr) return {};  // a frame's box: the frame's caption
  // The calculator the box belongs to: the button on its row, by its caption or its tooltip.
  const Control* button = nullptr;
  int best = 0;
  for (const Control* c : neighbours) {
    if (c->kind != Kind::CommandButton) continue;
    Box bc = BoxOf(*c);
    if (bc.top >= bf.bottom || bc.bottom <= bf.top) continue;
    int distance = std::abs(bc.CentreX() - bf.CentreX());
    if (button == nullptr || distance < best) {
      button = c;
      best = distance;
    }
  }
  if (button == nullptr) return {};
  return NamesSomething(button->caption) ? CaptionText(*button)
                                         : std::string(Trimmed(button->toolTip));
}

}  // namespace

std::string PageContainer(int page) {
  return std::string(kTabControlName) + kPageSeparator + std::to_string(page);
}

std::optional<int> PageOfContainer(std::string_view container) {
  if (container.size() <= kTabControlName.size() + 1 || !container.starts_with(kTabControlName) ||
      container[kTabControlName.size()] != kPageSeparator) {
    return std::nullopt;
  }
  const char* first = container.data() + kTabControlName.size() + 1;
  const char* last = container.data() + container.size();
  int page = -1;
  auto [end, error] = std::from_chars(first, last, page);
  if (error != std::errc() || end != last || page < 0 || page >= kPageCount) return std::nullopt;
  return page;
}

Role RoleOf(const Control& c) {
  if (c.kind == Kind::SSTab) return Role::TabControl;
  if (c.design != nullptr && c.design->overlay) return Role::Overlay;
  return Role::Ordinary;
}

int StackLayer(const Control& c) {
  if (RoleOf(c) == Role::Overlay) return 3;
  return c.kind == Kind::Line ? 0 : c.kind == Kind::Label ? 1 : 2;
}

bool TakesFocus(const Control& c) {
  switch (c.kind) {
    case Kind::TextBox:
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      return true;
    case Kind::PictureBox:
      return c.design->click != nullptr && PageOfContainer(c.container).has_value();
    default:
      return false;
  }
}

TabPart TabPartOf(const Control& c) {
  if (c.design->result) return TabPart::Result;
  return c.kind == Kind::CommandButton ? TabPart::Button : TabPart::Input;
}

Box BoxOf(const Control& c) { return {c.left, c.top, c.left + c.width, c.top + c.height}; }

Placement PlaceOf(const FormModel& form, const Control& c) {
  Placement p{-1, BoxOf(c)};
  std::string_view container = c.container;
  while (const Control* holder = form.Find(container)) {
    p.box.left += holder->left;
    p.box.right += holder->left;
    p.box.top += holder->top;
    p.box.bottom += holder->top;
    container = holder->container;
  }
  p.page = PageOfContainer(container).value_or(-1);
  return p;
}

std::vector<const Control*> TabStops(const FormModel& form, int page) {
  struct Stop {
    Box box;
    const Control* control;
  };
  std::vector<Stop> stops;
  for (const Control& c : form.Controls()) {
    if (!TakesFocus(c)) continue;
    Placement p = PlaceOf(form, c);
    if (p.page == page) stops.push_back({p.box, &c});
  }
  SortIntoReadingOrder(stops);
  // Each calculator takes the place of its first stop in reading order; inside it, the parts
  // follow one another, each in reading order.
  std::map<int, std::size_t> firstStop;  // by calculator
  for (std::size_t i = 0; i < stops.size(); ++i) {
    firstStop.try_emplace(stops[i].control->design->calculator, i);
  }
  std::vector<std::size_t> order(stops.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t i) {
    const Control& c = *stops[i].control;
    return std::tuple(firstStop.at(c.design->calculator), TabPartOf(c), i);
  };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<const Control*> controls;
  controls.reserve(stops.size());
  for (std::size_t i : order) controls.push_back(stops[i].control);
  return controls;
}

std::vector<FieldName> FindFieldNames(const FormModel& form, int page,
                                      const PictureWords& pictureWords) {
  std::map<std::string, std::vector<const Control*>> byContainer;
  for (const Control& c : form.Controls()) {
    if (PlaceOf(form, c).page == page) byContainer[c.container].push_back(&c);
  }

  std::vector<FieldName> names;
  for (const auto& [container, list] : byContainer) {
    std::vector<const Control*> fields, blockers, captions;
    for (const Control* c : list) {
      if (c->kind == Kind::TextBox) fields.push_back(c);
      if (TakesFocus(*c)) blockers.push_back(c);
      bool captioned =
          c->kind == Kind::Label || c->kind == Kind::CheckBox || c->kind == Kind::OptionButton;
      if (captioned && NamesSomething(c->caption)) captions.push_back(c);
    }
    // True when no text box or button stands between a and b on the row of the box `row`.
    auto clear = [&](const Control* a, const Control* b, const Box& row) {
      int from = std::min(BoxOf(*a).CentreX(), BoxOf(*b).CentreX());
      int to = std::max(BoxOf(*a).CentreX(), BoxOf(*b).CentreX());
      return std::none_of(blockers.begin(), blockers.end(), [&](const Control* k) {
        Box bk = BoxOf(*k);
        return k != a && k != b && bk.top < row.bottom && bk.bottom > row.top &&
               bk.CentreX() > from && bk.CentreX() < to;
      });
    };
    struct Found {
      const Control* control = nullptr;
      int gap = 0;
    };
    std::map<const Control*, Found> before, after, above;  // by field
    std::set<const Control*> used;
    // A caption on a box's row belongs to the box nearest to it: a label just right of one box
    // and just left of the next is the next one's caption. Only labels serve as units.
    for (const Control* caption : captions) {
      Box bc = BoxOf(*caption);
      const Control* owner = nullptr;
      int best = 0;
      bool leading = false;
      for (const Control* f : fields) {
        Box bf = BoxOf(*f);
        if (bc.CentreY() < bf.top || bc.CentreY() > bf.bottom) continue;
        bool isBefore = bc.CentreX() < bf.left && bc.right <= bf.left + kRowTolerance;
        bool isAfter = caption->kind == Kind::Label && bc.CentreX() > bf.right &&
                       bc.left >= bf.right - kRowTolerance;
        if ((!isBefore && !isAfter) || !clear(caption, f, bf)) continue;
        int gap = std::max(0, isBefore ? bf.left - bc.right : bc.left - bf.right);
        if (gap > kCaptionReach) continue;
        if (owner == nullptr || gap < best || (gap == best && isBefore)) {
          owner = f;
          best = gap;
          leading = isBefore;
        }
      }
      if (owner == nullptr) continue;
      used.insert(caption);
      Found& slot = leading ? before[owner] : after[owner];
      if (slot.control == nullptr || best < slot.gap) slot = {caption, best};
    }
    // A caption over its box: the nearest label just above it, for a box with none on its left.
    for (const Control* caption : captions) {
      if (caption->kind != Kind::Label || used.count(caption) != 0) continue;
      Box bc = BoxOf(*caption);
      const Control* owner = nullptr;
      int best = 0;
      for (const Control* f : fields) {
        Box bf = BoxOf(*f);
        int gap = bf.top - bc.bottom;
        if (before.count(f) != 0 || gap < 0 || gap > kCaptionReach || bc.left >= bf.right ||
            bc.right <= bf.left) {
          continue;
        }
        if (owner == nullptr || gap < best) {
          owner = f;
          best = gap;
        }
      }
      if (owner == nullptr) continue;
      Found& slot = above[owner];
      if (slot.control == nullptr || best < slot.gap) slot = {caption, best};
    }

    for (const Control* f : fields) {
      FieldName name{.field = f};
      if (!f->design->description.empty()) {
        name.fixed = f->design->description;  // what the box holds, where its look does not say
      } else if (auto it = before.find(f); it != before.end()) {
        name.parts.push_back(it->second.control);
      } else if (auto up = above.find(f); up != above.end()) {
        name.parts.push_back(up->second.control);
      } else {
        name.fixed = FallbackName(form, *f, list, pictureWords);
        if (name.fixed.empty()) {
          if (const Control* frame = form.Find(f->container);
              frame != nullptr && frame->kind == Kind::Frame) {
            name.parts.push_back(frame);
          } else {
            name.fixed = kPlainFieldName;
          }
        }
      }
      if (auto it = after.find(f); it != after.end()) name.parts.push_back(it->second.control);
      names.push_back(std::move(name));
    }
  }

  // Boxes of one page that would share a name are numbered in reading order.
  struct Named {
    Box box;
    FieldName* name;
    std::string spoken;
  };
  std::vector<Named> named;
  for (FieldName& n : names) named.push_back({PlaceOf(form, *n.field).box, &n, SpokenName(n)});
  SortIntoReadingOrder(named);
  std::map<std::string, int> count, seen;
  for (const Named& n : named) ++count[n.spoken];
  for (const Named& n : named) {
    if (count[n.spoken] >= 2) n.name->number = ++seen[n.spoken];
  }
  return names;
}

std::string SpokenName(const FieldName& name) {
  std::string spoken;
  auto add = [&spoken](std::string_view word) {
    if (!spoken.empty()) spoken += ' ';
    spoken += word;
  };
  if (!name.fixed.empty()) add(name.fixed);
  for (const Control* part : name.parts) {
    if (std::string_view caption = Trimmed(part->caption); !caption.empty()) add(caption);
  }
  if (name.number > 0) add(std::to_string(name.number));
  return spoken;
}

std::string PictureName(const Control& c) {
  if (c.kind == Kind::PictureBox) return std::string(c.design->description);
  if (c.kind == Kind::CommandButton && c.design->style == 1) {
    return std::string(Trimmed(c.toolTip));
  }
  return {};
}

bool NamesSomething(std::string_view caption) {
  for (std::size_t at = 0; at < caption.size();) {
    if (IsLetterOrNumber(Next(caption, at))) return true;
  }
  return false;
}

std::string_view Trimmed(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t next = start;
    if (!IsBlank(Next(text, next))) break;
    start = next;
  }
  std::size_t end = start;
  for (std::size_t at = start; at < text.size();) {
    if (!IsBlank(Next(text, at))) end = at;
  }
  return text.substr(start, end - start);
}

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
