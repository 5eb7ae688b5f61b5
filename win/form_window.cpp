/*
 * Creates the Form1 top-level window: registers its class once per instance, creates it hidden,
 * then sizes the frame so the client area matches the presenter's rectangle at the window's DPI
 * and centres it on the work area. WindowProc hands every message first to the MessageHook pointer
 * that SetMessageHook stores in the window's user data. Only messages the hook declines reach the
 * DPI, destroy and default handling.
 */
#include "win/form_window.h"

#include <string>

#include "frame/form1.h"
#include "frame/presenter.h"
#include "win/resources.h"
#include "win/text.h"

namespace zub::win {
namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The user data is zero until SetMessageHook runs, so messages sent during CreateWindowExW go
  // straight to the switch below.
  if (auto* hook = reinterpret_cast<MessageHook*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    LRESULT result = 0;
    // A hook that returns true owns the answer: its result goes back to Windows and the default
    // handling is skipped.
    if ((*hook)(window, message, wParam, lParam, result)) return result;
  }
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
      // GetMessageW then returns 0, ending the thread's message loop with exit code 0.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HICON AppIcon(HINSTANCE instance, int size) {
  // Loaded at exactly the requested size, so the big and the small icon are each taken at their
  // own system metric.
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ZUB_RES_APP_ICON), IMAGE_ICON,
                                       size, size, LR_DEFAULTCOLOR));
}

}  // namespace

void SetMessageHook(HWND form1, MessageHook* hook) {
  SetWindowLongPtrW(form1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hook));
}

// MulDiv multiplies in 64 bits and rounds: 1440 twips at 144 dpi gives 144 pixels, 15 twips at 96
// dpi gives 1.
int Pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

HWND CreateForm1Window(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Success means this instance already registered the class, so a second window reuses it.
  if (!GetClassInfoExW(instance, kForm1WindowClass, &windowClass)) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kForm1WindowClass;
    windowClass.hIcon = AppIcon(instance, GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = AppIcon(instance, GetSystemMetrics(SM_CXSMICON));
    RegisterClassExW(&windowClass);
  }

  // Without WS_THICKFRAME, WS_MAXIMIZEBOX or WS_VISIBLE, the window has a fixed size and stays
  // hidden until ShowWindow.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const std::wstring caption = Wide(kForm1.caption);
  // Created at zero size first, because its DPI, and so its size, is only known once the window
  // exists.
  HWND window = CreateWindowExW(0, kForm1WindowClass, caption.c_str(), style, CW_USEDEFAULT,
                                CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(monitor, &screen);
  // Form1's size is its client area, as the desktop window and the page show it: every control of
  // the design, the credit strip along the bottom edge included, lies inside it. The frame and
  // the title bar come on top.
  const UINT dpi = GetDpiForWindow(window);
  // At 144 dpi the scale factor is 1.5.
  const PixelRect client = Presenter::WindowRect(static_cast<double>(dpi) / 96);
  RECT outer{0, 0, client.width, client.height};
  // Grows the client rectangle by the frame and caption at this DPI; FALSE means no menu bar.
  AdjustWindowRectExForDpi(&outer, style, FALSE, 0, dpi);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const RECT& work = screen.rcWork;
  // Work area 0 to 1920 and width 800 give x = (0 + 1920 - 800) / 2 = 560.
  SetWindowPos(window, nullptr, (work.left + work.right - width) / 2,
               (work.top + work.bottom - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  return window;
}

}  // namespace zub::win
