// The start-up floor of the Windows window (windows_bench.sh): the least a Win32 window of the
// program's shape needs. A fixed window of the program's size with a tab control of seven pages,
// and on each page plain labels, edit boxes and push buttons at fixed positions in the program's
// Song face: 252 controls on the pages. No artwork, no model behind them.
#include <windows.h>
//
#include <commctrl.h>

#include <string>

namespace {

const wchar_t* const kPageCaptions[] = {L"空芯电感", L"衰减器",   L"幅度均衡", L"分支分配",
                                        L"微带线",   L"电缆阻抗", L"工程常量"};
constexpr int kRows = 5;  // per page: 5 rows of two (label, edit, unit) and 6 buttons
constexpr int kButtons = 6;

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.lpfnWndProc = Proc;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  c.lpszClassName = L"ZUB.Floor";
  RegisterClassExW(&c);
  HWND window =
      CreateWindowExW(0, c.lpszClassName, L"floor_window",
                      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CW_USEDEFAULT,
                      CW_USEDEFAULT, 613, 428, nullptr, nullptr, instance, nullptr);
  const UINT dpi = GetDpiForWindow(window);
  HFONT font = CreateFontW(-MulDiv(9, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                           DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
  HWND tab = CreateWindowExW(0, WC_TABCONTROLW, nullptr,
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 32, 38, 560,
                             360, window, nullptr, instance, nullptr);
  SendMessageW(tab, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  int page = 0;
  for (const wchar_t* caption : kPageCaptions) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption);
    SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&item));
    HWND holder = CreateWindowExW(0, L"STATIC", nullptr,
                                  WS_CHILD | WS_CLIPCHILDREN | (page == 0 ? WS_VISIBLE : 0), 0, 24,
                                  560, 336, tab, nullptr, instance, nullptr);
    auto add = [&](const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w,
                   int h) {
      HWND child = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, holder,
                                   nullptr, instance, nullptr);
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < 2; ++col) {
        const int x = 10 + col * 270, y = 10 + row * 34;
        add(L"STATIC", L"标称电感量", 0, x, y + 3, 80, 18);
        add(L"EDIT", L"12.5", WS_BORDER | ES_AUTOHSCROLL, x + 84, y, 100, 22);
        add(L"STATIC", L"nH", 0, x + 190, y + 3, 30, 18);
      }
    }
    for (int b = 0; b < kButtons; ++b) {
      add(L"BUTTON", L"计算", BS_PUSHBUTTON, 10 + b * 90, 200, 80, 28);
    }
    ++page;
  }
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  return 0;
}
