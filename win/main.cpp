// ZUB's Windows window: the form model built, Load raised (the single-instance check), and the
// window Form1 shown centred on the screen.
#include <windows.h>
//
#include <commctrl.h>

#include "calc/form.h"
#include "frame/form1.h"
#include "frame/form_model.h"
#include "win/message_box.h"
#include "win/resources.h"
#include "win/single_instance.h"
#include "win/text.h"

namespace {

constexpr const wchar_t* kWindowClass = L"ZUB.Form1";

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

// Twips to pixels at a number of dots per inch (1440 twips to the inch).
int Pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DPICHANGED: {
      // Moved to a screen of another scale: the size Windows suggests for it.
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HICON AppIcon(HINSTANCE instance, int size) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ZUB_RES_APP_ICON), IMAGE_ICON,
                                       size, size, LR_DEFAULTCOLOR));
}

// Form1: fixed single border, no maximise button, its outer size from the design at the DPI of
// the screen it opens on, centred on that screen's work area.
HWND CreateForm1(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  windowClass.hIcon = AppIcon(instance, GetSystemMetrics(SM_CXICON));
  windowClass.hIconSm = AppIcon(instance, GetSystemMetrics(SM_CXSMICON));
  RegisterClassExW(&windowClass);

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const std::wstring caption = zub::win::Wide(zub::kForm1.caption);
  HWND window = CreateWindowExW(0, kWindowClass, caption.c_str(), style, CW_USEDEFAULT,
                                CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(monitor, &screen);
  const UINT dpi = GetDpiForWindow(window);
  const int width = Pixels(zub::kForm1.width, dpi);
  const int height = Pixels(zub::kForm1.height, dpi);
  const RECT& work = screen.rcWork;
  SetWindowPos(window, nullptr, (work.left + work.right - width) / 2,
               (work.top + work.bottom - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  return window;
}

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

  HWND window = CreateForm1(instance);
  if (window == nullptr) return 1;
  host.SetWindow(window);
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
