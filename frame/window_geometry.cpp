// Where controls lie: containers, roles, layers and boxes.
#include <charconv>

#include "frame/form_model.h"
#include "frame/window_layout.h"

namespace zub {

namespace {

// The page containers are the tab control's name, a colon and the page index.
constexpr char kPageSeparator = ':';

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

}  // namespace zub
