#include "frame/form_model.h"

#include <stdexcept>

#include "frame/form1.h"

namespace zub {

std::string_view IconName(Icon icon) {
  switch (icon) {
    case Icon::None:
      return "none";
    case Icon::Warning:
      return "warning";
    case Icon::Question:
      return "question";
  }
  return "";
}

void FormModel::Add(std::span<const ControlSpec> table) {
  for (const ControlSpec& s : table) {
    if (byName_.contains(s.name)) {
      throw std::logic_error("duplicate control " + std::string(s.name));
    }
    Control& c = controls_.emplace_back();
    c.design = &s;
    c.name = std::string(s.name);
    c.kind = s.kind;
    c.index = static_cast<int>(controls_.size()) - 1;
    SetDesignState(c);
    byName_.emplace(c.name, &c);
  }
}

void FormModel::SetDesignState(Control& c) {
  const ControlSpec& s = *c.design;
  c.container.assign(s.container);
  c.left = s.left;
  c.top = s.top;
  c.width = s.width;
  c.height = s.height;
  c.x1 = s.x1;
  c.y1 = s.y1;
  c.x2 = s.x2;
  c.y2 = s.y2;
  c.caption.assign(s.caption);
  c.text.assign(s.text);
  c.toolTip.assign(s.toolTip);
  c.value = s.value;
  c.enabled = s.enabled;
  c.visible = s.visible;
  c.changed = false;
}

void FormModel::Reset() {
  for (Control& c : controls_) SetDesignState(c);
  changes_.clear();
  focus_.clear();
  focusRequest_.clear();
  ended_ = false;
}

Control* FormModel::Find(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Control* FormModel::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Control& FormModel::Get(std::string_view name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) throw std::out_of_range("no control " + std::string(name));
  return *it->second;
}

const Control& FormModel::Get(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) throw std::out_of_range("no control " + std::string(name));
  return *it->second;
}

void FormModel::Touch(Control& c) {
  if (!c.changed) {
    c.changed = true;
    changes_.push_back(&c);
  }
}

void FormModel::SetText(std::string_view name, std::string text) {
  Control& c = Get(name);
  c.text = std::move(text);
  Touch(c);
}

void FormModel::SetCaption(std::string_view name, std::string caption) {
  Control& c = Get(name);
  c.caption = std::move(caption);
  Touch(c);
}

void FormModel::SetToolTip(std::string_view name, std::string tip) {
  Control& c = Get(name);
  c.toolTip = std::move(tip);
  Touch(c);
}

void FormModel::SetEnabled(std::string_view name, bool enabled) {
  Control& c = Get(name);
  c.enabled = enabled;
  Touch(c);
}

void FormModel::SetVisible(std::string_view name, bool visible) {
  Control& c = Get(name);
  c.visible = visible;
  Touch(c);
}

void FormModel::SetTop(std::string_view name, int top) {
  Control& c = Get(name);
  c.top = top;
  Touch(c);
}

void FormModel::SetLeft(std::string_view name, int left) {
  Control& c = Get(name);
  c.left = left;
  Touch(c);
}

void FormModel::ClearGroup(Control& selected) {
  for (Control& other : controls_) {
    if (&other != &selected && other.kind == Kind::OptionButton &&
        other.container == selected.container && other.value != 0) {
      other.value = 0;
      Touch(other);
    }
  }
}

void FormModel::RaiseClick(Control& c) {
  if (c.design != nullptr && c.design->click != nullptr) c.design->click(*this);
}

void FormModel::SetValue(std::string_view name, int value) {
  Control& c = Get(name);
  switch (c.kind) {
    case Kind::CheckBox: {
      int v = value != 0 ? 1 : 0;
      if (c.value == v) return;
      c.value = v;
      Touch(c);
      RaiseClick(c);  // nested, before the writer's next statement
      return;
    }
    case Kind::OptionButton: {
      bool on = value != 0;
      bool was = c.value != 0;
      if (on && !was) ClearGroup(c);
      c.value = on ? 1 : 0;
      Touch(c);
      if (on && !was) RaiseClick(c);
      return;
    }
    case Kind::SSTab:
      SelectPage(value);
      return;
    default:
      throw std::logic_error("control has no Value: " + c.name);
  }
}

void FormModel::SetValueQuietly(std::string_view name, int value) {
  Control& c = Get(name);
  if (c.kind == Kind::OptionButton && value != 0) ClearGroup(c);
  c.value = c.kind == Kind::CheckBox || c.kind == Kind::OptionButton ? (value != 0 ? 1 : 0) : value;
  Touch(c);
}

void FormModel::SetFocus(std::string_view name) {
  Get(name);  // the control must exist
  focus_ = std::string(name);
  focusRequest_ = focus_;
}

void FormModel::ShowMessage(std::string_view text, Icon icon, std::string_view title) {
  Message m{std::string(text), icon, std::string(title.empty() ? kApplicationTitle : title)};
  host_->ShowMessage(m);
}

int FormModel::CurrentPage() const { return Get(kTabControlName).value; }

void FormModel::SelectPage(int page) {
  if (page < 0 || page >= kPageCount) throw std::out_of_range("no page " + std::to_string(page));
  Control& tab = Get(kTabControlName);
  if (tab.value == page) return;
  tab.value = page;
  Touch(tab);
}

FormModel::ClickResult FormModel::UserClick(std::string_view name) {
  Control& c = Get(name);
  if (!c.visible) return ClickResult::Hidden;
  if (!c.enabled) return ClickResult::Disabled;
  switch (c.kind) {
    case Kind::CheckBox:
      SetValue(name, c.value != 0 ? 0 : 1);  // the toggle runs the box's Click
      break;
    case Kind::OptionButton:
      if (c.value != 0) {
        RaiseClick(c);  // selecting the selected button still raises its Click
      } else {
        SetValue(name, 1);
      }
      break;
    default:
      RaiseClick(c);
      break;
  }
  return ClickResult::Done;
}

void FormModel::UserKeyUp(std::string_view name, int key, int shift) {
  Control& c = Get(name);
  if (c.design != nullptr && c.design->keyUp != nullptr) c.design->keyUp(*this, key, shift);
}

void FormModel::UserSetText(std::string_view name, std::string text) {
  SetText(name, std::move(text));
}

void FormModel::RaiseLoad() {
  if (load_ != nullptr) load_(*this);
}

std::vector<Control*> FormModel::TakeChanges() {
  std::vector<Control*> out;
  out.swap(changes_);
  for (Control* c : out) c->changed = false;
  return out;
}

std::string FormModel::TakeFocusRequest() {
  std::string out;
  out.swap(focusRequest_);
  return out;
}

}  // namespace zub
