// ZUB's Windows window: the form model built, Load raised (the single-instance check), and the
// window Form1 shown centred on the screen with every control the model has.
#include <windows.h>
//
#include <commctrl.h>

#include "calc/form.h"
#include "frame/form_model.h"
#include "frame/presenter.h"
#include "win/binder.h"
#include "win/form_window.h"
#include "win/message_box.h"
#include "win/single_instance.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);

  zub::win::SingleInstance single;
  // The model's message boxes wait for the action to end; the window shows them in order.
  zub::QueuedMessages messages(single.AnotherRunning());
  zub::FormModel form(messages);
  zub::BuildForm1(form);
  form.RaiseLoad();
  if (form.Ended()) {
    // Another copy runs: it keeps the window; this one says so and ends.
    for (const zub::Message& message : messages.Take()) zub::win::ShowMessageBox(nullptr, message);
    return 0;
  }

  HWND window = zub::win::CreateForm1Window(instance);
  if (window == nullptr) return 1;
  zub::win::Binder binder(form, messages, window);
  zub::win::MessageHook hook = [&binder](HWND w, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
    return binder.HandleMessage(w, m, wp, lp, r);
  };
  zub::win::SetMessageHook(window, &hook);
  ShowWindow(window, show);
  UpdateWindow(window);

  // No dialog manager on the window: it would take the Tab order from the windows' stacking,
  // which is not the window's Tab order. Every key goes to the binder first.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!binder.PreTranslate(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    binder.AfterMessage();
  }
  zub::win::SetMessageHook(window, nullptr);
  return static_cast<int>(message.wParam);
}
