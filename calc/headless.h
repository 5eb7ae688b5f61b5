// The window without a toolkit: Form1's model, built and loaded, its message boxes recorded instead
// of shown. The driver, the tests, the fuzz targets, the soak generator and the model-limits
// program run the pages in it.
#pragma once

#include <vector>

#include "frame/form_model.h"

namespace zub {

// Records every message box instead of showing it, and answers the instance check as told.
class RecordingHost : public Host {
 public:
  void ShowMessage(const Message& message) override { messages.push_back(message); }
  bool AnotherInstanceRunning() override { return anotherInstance; }

  std::vector<Message> messages;
  bool anotherInstance = false;
};

class HeadlessWindow {
 public:
  // Builds Form1 and raises Load; what Load showed and wrote is in host.messages and the model's
  // change list.
  explicit HeadlessWindow(bool anotherInstance = false);
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  // The window as it was just after it was built: every control back at its design-time state and
  // Load raised again, without building the model again; the recorded boxes are dropped first.
  void Reset();

  RecordingHost host;
  FormModel form{host};
};

}  // namespace zub
