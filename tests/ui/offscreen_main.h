// The fixture and the main() of the window test programs: offscreen, at a fixed scale, with a
// private runtime folder, so that no display is needed and nothing of the user's session is
// touched.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/opened_window.h"
#include "ui/application.h"

namespace zub::ui::testing {

// The real window after Load, shown, with every page built.
class ShownWindow : public ::testing::Test, public OpenedWindow {
 protected:
  ShownWindow() { window->BuildAllPages(); }
};

inline int RunOffscreen(int argc, char** argv, const char* scale) {
  OffscreenSession session(scale);
  QApplication app(argc, argv);
  SetUpApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace zub::ui::testing
