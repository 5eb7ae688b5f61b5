// The program's message boxes: modal, with the box's title, icon and text and one button "确定".
// MessageBoxW would label its button in the system's language, so the box is a dialog of its own.
#pragma once

#include <windows.h>

#include "frame/form_model.h"

namespace zub::win {

// The button's control id: the box ends on it, on Enter, on Escape and on the close box.
inline constexpr int kMessageBoxButtonId = IDOK;
// The text's control id.
inline constexpr int kMessageBoxTextId = 100;
// The icon's control id (none for Icon::None).
inline constexpr int kMessageBoxIconId = 101;

// Shows the box and returns when the user has dismissed it. While it is open, owner (may be
// nullptr) takes no input.
void ShowMessageBox(HWND owner, const Message& message);

}  // namespace zub::win
