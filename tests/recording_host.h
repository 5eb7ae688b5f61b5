// A host for tests: records every message box instead of showing it, and answers the instance
// check as told.
#pragma once

#include <memory>
#include <vector>

#include "calc/form.h"
#include "frame/form_model.h"

namespace zub::testing {

class RecordingHost : public Host {
 public:
  void ShowMessage(const Message& message) override { messages.push_back(message); }
  bool AnotherInstanceRunning() override { return anotherInstance; }

  std::vector<Message> messages;
  bool anotherInstance = false;
};

// The window as it is once Load has run, with its message boxes recorded.
struct Window {
  Window() : form(host) {
    BuildForm1(form);
    form.RaiseLoad();
    host.messages.clear();
    form.TakeChanges();
  }
  // Types texts into fields, as a user would.
  void Type(std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, text] : fields) form.UserSetText(name, text);
  }
  std::string Text(const char* name) const { return form.Text(name); }

  RecordingHost host;
  FormModel form;
};

}  // namespace zub::testing
