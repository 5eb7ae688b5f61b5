/*
 * Builds Form1 into the recording host's model and raises Load, on construction and after each
 * Reset.
 */
#include "calc/headless.h"

#include "calc/form.h"

namespace zub {

HeadlessWindow::HeadlessWindow(bool anotherInstance) {
  host.anotherInstance = anotherInstance;
  BuildForm1(form);
  form.RaiseLoad();
}

void HeadlessWindow::Reset() {
  host.messages.clear();
  form.Reset();
  form.RaiseLoad();
}

}  // namespace zub
