// One driver session: the window at its design-time values after Load, answering JSON requests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/headless.h"
#include "frame/form_model.h"

namespace zub::script {

class Session {
 public:
  // Every output line (message lines and replies) goes to sink, without its line end.
  // anotherInstance: what the form's Load hears when it asks whether another copy runs.
  explicit Session(std::function<void(std::string_view)> sink, bool anotherInstance = false);

  // Answers one request line. Returns false once the program has ended.
  bool Handle(std::string_view line);
  bool Ended() const { return window_.form.Ended(); }

  // For a front end that shows the model (the driver itself ignores these): the model, the
  // controls written since the last call in the order of their first write, and the control a
  // handler moved the focus to since the last call ("" for none).
  FormModel& Form() { return window_.form; }
  std::vector<const Control*> TakeChanges();
  std::string TakeFocusRequest();

 private:
  // Writes the message boxes shown since the last call, one line each, in the order shown.
  void WriteMessages();

  std::function<void(std::string_view)> sink_;
  HeadlessWindow window_;
  std::vector<const Control*> written_;
  std::string focusRequest_;
};

}  // namespace zub::script
