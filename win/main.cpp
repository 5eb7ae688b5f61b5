// ZUB's Windows window: the form model built, Load raised (the single-instance check), and the
// window Form1 shown centred on the screen.
#include <windows.h>
//
#include <commctrl.h>

#include "calc/form.h"
#include "frame/form_model.h"
#include "win/form_window.h"
#include "win/message_box.h"
#include "win/single_instance.h"

namespace {

class WinHost : public zub::Host {
 public:
  explicit WinHost(const zub::win::SingleInstance& instance) : instance_(instance) {}
  void SetWindow(HWND window) { window_ = window; }
  void ShowMessage(const zub::Message& message) override {
    zub::win::ShowMessageBox(window_, message);
  }
  bool AnotherInstanceRunning() override { return instance_.AnotherRunning(); }

 private:
  const zub::win::SingleInstance& instance_;
  HWND window_ = nullptr;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);

  zub::win::SingleInstance single;
  WinHost host(single);
  zub::FormModel form(host);
  zub::BuildForm1(form);
  form.RaiseLoad();
  if (form.Ended()) return 0;  // another copy runs: it keeps the window

  HWND window = zub::win::CreateForm1Window(instance);
  if (window == nullptr) return 1;
  host.SetWindow(window);
  ShowWindow(window, show);
  UpdateWindow(window);

  // No dialog manager on the window: it would take the Tab order from the windows' stacking,
  // which is not the window's Tab order.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
