// Reading order, shared by the keyboard order and the names of the text boxes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "frame/window_layout.h"

namespace zub {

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

}  // namespace zub
