// Start-up of the window program.
#pragma once

class QApplication;

namespace zub::ui {

inline constexpr const char* kAppId = "io.github.zub_calc.Zub";

// Font substitutions and the application's look; call once after the QApplication exists.
void SetUpApplication(QApplication& app);

// Builds the model, raises Load (which may end the program when another copy runs), shows the
// window centred with page 0 current and runs until it closes. Returns the exit code.
int Run(QApplication& app);

}  // namespace zub::ui
