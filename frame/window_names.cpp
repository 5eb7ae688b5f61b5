// The names a screen reader speaks for text boxes and pictures.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "frame/form_model.h"
#include "frame/reading_order.h"
#include "frame/window_layout.h"

namespace zub {

namespace {

// How far from its box a caption or a unit may stand on the box's row.
constexpr int kCaptionReach = 300;

// What a box with no caption, heading, frame or button of its own is called.
constexpr std::string_view kPlainFieldName = "文本框";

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

}  // namespace zub
