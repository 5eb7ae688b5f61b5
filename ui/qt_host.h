// The window's host: real modal message boxes and the per-user instance check.
#pragma once

#include "frame/form_model.h"

namespace zub::ui {

class FormWindow;
class SingleInstance;

class QtHost : public Host {
 public:
  explicit QtHost(const SingleInstance* instance) : instance_(instance) {}
  void SetWindow(FormWindow* window) { window_ = window; }

  // Shows every pending write first, then a modal box with OK only.
  void ShowMessage(const Message& message) override;
  bool AnotherInstanceRunning() override;

 private:
  const SingleInstance* instance_;
  FormWindow* window_ = nullptr;
};

}  // namespace zub::ui
