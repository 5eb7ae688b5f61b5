// The fixture and the main() of the window test programs: offscreen, at a fixed scale, with a
// private runtime folder, so that no display is needed and nothing of the user's session is
// touched.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "calc/form.h"
#include "ui/application.h"
#include "ui/binder.h"
#include "ui/qt_host.h"

namespace zub::ui::testing {

// The real window after Load, shown, with every page built.
class ShownWindow : public ::testing::Test {
 protected:
  ShownWindow() : host(nullptr), form(host) {
    BuildForm1(form);
    form.RaiseLoad();
    window = std::make_unique<FormWindow>(form);
    host.SetWindow(window.get());
    window->show();
    window->BuildAllPages();
  }
  ~ShownWindow() override { host.SetWindow(nullptr); }

  QtHost host;
  FormModel form;
  std::unique_ptr<FormWindow> window;
};

inline int RunOffscreen(int argc, char** argv, const char* scale) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", scale);
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QApplication app(argc, argv);
  SetUpApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace zub::ui::testing
