// The keyboard order: which controls are Tab stops, and in what order a page visits them.
#include <algorithm>
#include <map>
#include <tuple>

#include "frame/form_model.h"
#include "frame/reading_order.h"
#include "frame/window_layout.h"

namespace zub {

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

}  // namespace zub
