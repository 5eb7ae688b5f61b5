// Form1 as a Win32 window: its class, its frame and its size at the DPI of its screen.
#pragma once

#include <windows.h>

#include <functional>

namespace zub::win {

inline constexpr const wchar_t* kForm1WindowClass = L"ZUB.Form1";

// Twips to pixels at a number of dots per inch (1440 twips to the inch).
int Pixels(int twips, UINT dpi);

// Creates Form1, hidden: fixed single border, no maximise button, the design's outer size at the
// DPI of the screen it opens on, centred on that screen's work area. Moved to a screen of another
// scale, it takes the size Windows suggests. Closing it ends the thread's message loop.
HWND CreateForm1Window(HINSTANCE instance);

// What answers Form1's messages before the window itself: true when it has answered, with the
// result. It must live as long as the window.
using MessageHook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
void SetMessageHook(HWND form1, MessageHook* hook);

}  // namespace zub::win
