// FormModel: the in-memory window. Handlers read and write it; the window and the driver render it
// and feed user actions back to it as events.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/control.h"

namespace zub {

enum class Icon : std::uint8_t { None, Warning, Question };

struct Message {
  std::string text;
  Icon icon = Icon::None;
  std::string title;
};

std::string_view IconName(Icon icon);

// What the model needs from its surroundings: a modal message box and the instance check. The
// window shows real boxes, the driver writes JSON, the tests record.
class Host {
 public:
  virtual ~Host() = default;
  // Returns when the user has dismissed the box with OK.
  virtual void ShowMessage(const Message& message) = 0;
  virtual bool AnotherInstanceRunning() = 0;
};

// The title of every message box that names no title of its own.
inline constexpr std::string_view kApplicationTitle = "ZUB201b";

class FormModel {
 public:
  explicit FormModel(Host& host) : host_(&host) {}
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;

  // Builds the controls of one design table, in table order.
  void Add(std::span<const ControlSpec> table);
  // Puts every control back to its design-time state, as Add built it, without building anything
  // again: no focus, the program not ended, nothing waiting to be shown. Load is not raised.
  void Reset();
  void SetLoadHandler(ClickHandler load) { load_ = load; }

  // Looks a control up by name; an unknown name is a programming fault (std::out_of_range).
  Control& Get(std::string_view name);
  const Control& Get(std::string_view name) const;
  Control* Find(std::string_view name);
  const Control* Find(std::string_view name) const;
  // Every control in design order. Addresses are stable for the life of the model.
  const std::deque<Control>& Controls() const { return controls_; }

  // Property reads and writes of the handlers.
  const std::string& Text(std::string_view name) const { return Get(name).text; }
  void SetText(std::string_view name, std::string text);
  const std::string& Caption(std::string_view name) const { return Get(name).caption; }
  void SetCaption(std::string_view name, std::string caption);
  int Value(std::string_view name) const { return Get(name).value; }
  // A check box whose Value this changes runs its Click at once, nested; an option button set to
  // true while it was false clears the others of its group and runs its Click.
  void SetValue(std::string_view name, int value);
  void SetEnabled(std::string_view name, bool enabled);
  void SetVisible(std::string_view name, bool visible);
  void SetTop(std::string_view name, int top);
  void SetLeft(std::string_view name, int left);
  void SetToolTip(std::string_view name, std::string tip);
  // Sets a Value without running any event; an option button set to true still clears the others
  // of its group.
  void SetValueQuietly(std::string_view name, int value);
  // Any other change to a control, shown by the window like every write.
  template <class Change>
  void Modify(std::string_view name, Change&& change) {
    Control& c = Get(name);
    change(c);
    Touch(c);
  }

  void SetFocus(std::string_view name);
  const std::string& Focus() const { return focus_; }

  // A modal message box; an empty title means the application title.
  void ShowMessage(std::string_view text, Icon icon, std::string_view title = {});

  // Closes the window and stops the program.
  void End() { ended_ = true; }
  bool Ended() const { return ended_; }
  bool AnotherInstanceRunning() { return host_->AnotherInstanceRunning(); }

  // SSTab1's current page (0 to kPageCount - 1). Changing the page runs no handler.
  int CurrentPage() const;
  void SelectPage(int page);

  // User actions.
  enum class ClickResult { Done, Disabled, Hidden };
  // A click as a user makes it: ignored on a control whose own Enabled or Visible is false; a
  // check box toggles and then runs its Click; an option button is selected and runs its Click.
  ClickResult UserClick(std::string_view name);
  void UserKeyUp(std::string_view name, int key, int shift);
  // Typing into a text box: changes only its Text.
  void UserSetText(std::string_view name, std::string text);
  // The window reports where the keyboard focus went; no event runs.
  void NoteFocus(std::string_view name) { focus_ = std::string(name); }
  void RaiseLoad();

  // Window sync: the controls written since the last call, in the order of their first write.
  std::vector<Control*> TakeChanges();
  // A focus move asked for by a handler since the last call ("" for none).
  std::string TakeFocusRequest();

 private:
  void Touch(Control& c);
  static void SetDesignState(Control& c);
  void RaiseClick(Control& c);
  // Clears the other option buttons of the selected one's group.
  void ClearGroup(Control& selected);

  Host* host_;
  std::deque<Control> controls_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> byName_;
  std::vector<Control*> changes_;
  ClickHandler load_ = nullptr;
  std::string focus_;
  std::string focusRequest_;
  bool ended_ = false;
};

}  // namespace zub
