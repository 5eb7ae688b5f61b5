// The message boxes of the program and the trap every calculation handler runs its body in.
#pragma once

#include <string_view>

#include "frame/form_model.h"
#include "numtext/calc_error.h"

namespace zub {

struct MessageBoxSpec {
  std::string_view text;
  Icon icon;
  std::string_view title;  // empty: the application title
};

inline constexpr MessageBoxSpec kInputErrorBox{"参数输入错误！", Icon::None, {}};
inline constexpr MessageBoxSpec kAlreadyRunningBox{"程序已经运行！", Icon::None, {}};
inline constexpr MessageBoxSpec kCoilInputErrorBox{"参数输入错误！", Icon::Warning, "错误信息"};
inline constexpr MessageBoxSpec kSearchInputErrorBox{"输入错误", Icon::Question, "错误信息"};

inline void Show(FormModel& form, const MessageBoxSpec& box) {
  form.ShowMessage(box.text, box.icon, box.title);
}

// Runs a calculation. A CalcError stops it at the failing step: what it wrote stays, and the
// handler's error box is shown.
template <class Body>
void Calculate(FormModel& form, const MessageBoxSpec& errorBox, Body&& body) {
  try {
    body();
  } catch (const CalcError&) {
    Show(form, errorBox);
  }
}

}  // namespace zub
