// The real window after Load, shown, on the offscreen platform with a private runtime folder: for
// the window tests and the window benchmark alike (no test framework here).
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "calc/form.h"
#include "ui/binder.h"
#include "ui/qt_host.h"

namespace zub::ui::testing {

// Offscreen, at a fixed scale (none when null), with a runtime folder of its own, so that no
// display is needed and nothing of the user's session is touched. Make one before the
// QApplication and keep it for the program's life.
class OffscreenSession {
 public:
  explicit OffscreenSession(const char* scale) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale != nullptr) qputenv("QT_SCALE_FACTOR", scale);
    QFile::setPermissions(runtime_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }

 private:
  QTemporaryDir runtime_;
};

// The window after Load, with only its current page built; shown at once unless asked not to.
struct OpenedWindow {
  enum class Show { Now, Later };
  explicit OpenedWindow(Show show = Show::Now) : host(nullptr), form(host) {
    BuildForm1(form);
    form.RaiseLoad();
    window = std::make_unique<FormWindow>(form);
    host.SetWindow(window.get());
    if (show == Show::Now) window->show();
  }
  ~OpenedWindow() { host.SetWindow(nullptr); }
  OpenedWindow(const OpenedWindow&) = delete;
  OpenedWindow& operator=(const OpenedWindow&) = delete;

  QtHost host;
  FormModel form;
  std::unique_ptr<FormWindow> window;
};

}  // namespace zub::ui::testing
