/*
 * Shows a modal message box built from an in-memory dialog template that has no controls.
 * ShowMessageBox converts the texts into a Box and passes it through DialogBoxIndirectParamW. On
 * WM_INITDIALOG, Lay creates the icon, label and button, measures the text in the system message
 * font at the dialog's DPI, sizes the frame and centres it. The button, Enter, Escape and the
 * close box all end the dialog with IDOK. The font that Lay creates is deleted by ShowMessageBox
 * after the dialog returns. The define must come before windows.h is included.
 */
#define OEMRESOURCE  // OIC_WARNING, OIC_QUES
#include "win/message_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "win/text.h"

namespace zub::win {
namespace {

constexpr const wchar_t* kButtonText = L"确定";

struct Box {
  std::wstring text;
  std::wstring title;
  Icon icon = Icon::None;
  // Created by Lay and deleted by ShowMessageBox once the dialog has closed.
  HFONT font = nullptr;
  HICON image = nullptr;  // shared: the system's own
};

// Lengths in pixels at 96 dots per inch, scaled to the dialog's.
int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

// Each child starts at zero size for the caller to place. Its id travels in the HMENU parameter,
// and WM_SETFONT with FALSE skips a redraw of the still unplaced control.
HWND Child(HWND dialog, const wchar_t* kind, const wchar_t* text, DWORD style, int id, HFONT font) {
  HWND child = CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// DT_CALCRECT measures without drawing. With DT_WORDBREAK the width stays within maxWidth and the
// height grows per line; with DT_SINGLELINE and a width of 0, the rectangle widens to fit the
// text.
SIZE Measure(HWND dialog, HFONT font, const std::wstring& text, int maxWidth, UINT flags) {
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, maxWidth, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | flags);
  // The previous font goes back into the DC before it is released.
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Builds and places the icon, the text and the button, and sizes and centres the box: on its
// owner, or without one on the screen.
void Lay(HWND dialog, Box& box) {
  const UINT dpi = GetDpiForWindow(dialog);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // The message font at the dialog's DPI, so the text scales with the screen.
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  box.font = CreateFontIndirectW(&metrics.lfMessageFont);
  SetWindowTextW(dialog, box.title.c_str());

  HWND owner = GetWindow(dialog, GW_OWNER);
  // The owner's screen is used when there is an owner, so the box opens beside it.
  HMONITOR monitor = MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(monitor, &screen);
  const RECT& work = screen.rcWork;

  // At 144 dpi the margin is 24 and the gap 18.
  const int margin = Scaled(16, dpi);
  const int gap = Scaled(12, dpi);
  int textLeft = margin;
  int iconSize = 0;
  if (box.icon != Icon::None) {
    iconSize = GetSystemMetricsForDpi(SM_CXICON, dpi);
    // The system's own warning and question icons, at the size for this DPI.
    const WORD id = box.icon == Icon::Warning ? OIC_WARNING : OIC_QUES;
    box.image = static_cast<HICON>(
        LoadImageW(nullptr, MAKEINTRESOURCEW(id), IMAGE_ICON, iconSize, iconSize, LR_SHARED));
    HWND icon = Child(dialog, L"STATIC", nullptr, SS_ICON | SS_REALSIZECONTROL, kMessageBoxIconId,
                      box.font);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(box.image), 0);
    SetWindowPos(icon, nullptr, margin, margin, iconSize, iconSize, SWP_NOZORDER);
    // At 96 dpi the text starts at 16 + 32 + 12 = 60.
    textLeft = margin + iconSize + gap;
  }
  // Lines are capped at five eighths of the work area: a width of 1920 allows 1200 pixels before
  // they wrap.
  const int maxTextWidth = (work.right - work.left) * 5 / 8;
  const SIZE text = Measure(dialog, box.font, box.text, maxTextWidth, DT_WORDBREAK);
  // Shorter text is centred beside the icon: icon 32 and text 16 give a top of 16 + 8 = 24. Taller
  // text starts at the margin.
  const int textTop = margin + std::max(0, (iconSize - static_cast<int>(text.cy)) / 2);
  HWND label = Child(dialog, L"STATIC", box.text.c_str(), SS_LEFT | SS_NOPREFIX, kMessageBoxTextId,
                     box.font);
  SetWindowPos(label, nullptr, textLeft, textTop, text.cx, text.cy, SWP_NOZORDER);

  const SIZE caption = Measure(dialog, box.font, kButtonText, 0, DT_SINGLELINE);
  // At least 88 pixels scaled, or the caption with a gap on each side.
  const int buttonWidth = std::max(Scaled(88, dpi), static_cast<int>(caption.cx) + gap * 2);
  const int buttonHeight = std::max(Scaled(26, dpi), static_cast<int>(caption.cy) + gap);
  const int contentBottom = std::max(margin + iconSize, textTop + static_cast<int>(text.cy));
  // The widest of three: the text row plus the right margin, the button with both margins, and a
  // minimum of 180.
  const int width = std::max(
      {textLeft + static_cast<int>(text.cx) + margin, buttonWidth + margin * 2, Scaled(180, dpi)});
  const int buttonTop = contentBottom + Scaled(20, dpi);
  const int height = buttonTop + buttonHeight + margin;
  HWND button = Child(dialog, L"BUTTON", kButtonText, WS_TABSTOP | BS_DEFPUSHBUTTON,
                      kMessageBoxButtonId, box.font);
  SetWindowPos(button, nullptr, width - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight,
               SWP_NOZORDER);

  RECT outer{0, 0, width, height};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
  AdjustWindowRectExForDpi(&outer, style, FALSE, exStyle, dpi);
  const int outerWidth = outer.right - outer.left;
  const int outerHeight = outer.bottom - outer.top;
  RECT centre = work;
  // The box centres on the owner only when the owner is visible and not minimised; otherwise it
  // centres on the work area.
  if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &centre);
  int x = (centre.left + centre.right - outerWidth) / 2;
  int y = (centre.top + centre.bottom - outerHeight) / 2;
  // The clamp keeps the box inside the work area. Taking the max keeps the upper bound at or above
  // the lower one, so a box wider than the area sits at its left edge.
  x = std::clamp(x, static_cast<int>(work.left),
                 std::max(static_cast<int>(work.left), static_cast<int>(work.right) - outerWidth));
  y = std::clamp(y, static_cast<int>(work.top),
                 std::max(static_cast<int>(work.top), static_cast<int>(work.bottom) - outerHeight));
  SetWindowPos(dialog, nullptr, x, y, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  // Focus is set here and WM_INITDIALOG returns FALSE, so the dialog manager does not move it
  // elsewhere.
  SetFocus(button);
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      Lay(dialog, *reinterpret_cast<Box*>(lParam));
      return FALSE;  // the focus is set: on the button
    case WM_COMMAND:
      // IDCANCEL comes from Escape and the close box; both end with IDOK, so the caller sees one
      // outcome.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

void ShowMessageBox(HWND owner, const Message& message) {
  Box box{Wide(message.text), Wide(message.title), message.icon};
  // A dialog template with no controls: the box builds them itself, measured for their texts.
  alignas(DWORD) WORD layout[16]{};
  DLGTEMPLATE header{};
  header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  header.dwExtendedStyle = WS_EX_DLGMODALFRAME;
  std::memcpy(layout, &header, sizeof header);  // then no menu, the standard class, no title
  // Blocks until EndDialog; the owner takes no input meanwhile.
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(layout), owner,
                          BoxProc, reinterpret_cast<LPARAM>(&box));
  // Deleted only after the dialog and its controls are gone.
  if (box.font != nullptr) DeleteObject(box.font);
}

}  // namespace zub::win
