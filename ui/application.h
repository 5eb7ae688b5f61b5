// Start-up of the window program.
#pragma once

#include <thread>

class QApplication;

namespace zub::ui {

inline constexpr const char* kAppId = "io.github.zub_calc.Zub";

// Reads the font configuration on a thread of its own, begun before the QApplication is made, so
// that the reading overlaps the connection to the display instead of delaying the first font
// look-up. Wait() (or the destructor) joins the thread.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader() { Wait(); }
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;
  void Wait();

 private:
  std::thread thread_;
};

// Font substitutions and the application's look; call once after the QApplication exists.
void SetUpApplication(QApplication& app);

// Builds the model, raises Load (which may end the program when another copy runs), shows the
// window centred with page 0 current and runs until it closes. Returns the exit code.
int Run(QApplication& app);

}  // namespace zub::ui
