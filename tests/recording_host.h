// The window the tests work: Form1 after Load, its message boxes recorded.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "calc/form.h"
#include "calc/headless.h"

namespace zub::testing {

using zub::RecordingHost;

// The window as it is once Load has run, with nothing recorded yet.
struct Window : HeadlessWindow {
  Window() {
    host.messages.clear();
    form.TakeChanges();
  }
  // Types texts into fields, as a user would.
  void Type(std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, text] : fields) form.UserSetText(name, text);
  }
  std::string Text(const char* name) const { return form.Text(name); }
};

}  // namespace zub::testing
