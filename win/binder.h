// The window's controls on the Win32 API: one child window per control, made from the presenter's
// views; user actions go to the model, and after each one its change set is shown. It decides
// nothing of its own: what a control looks like and does comes from frame/presenter.h.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/presenter.h"

struct IAccPropServices;

namespace zub::win {

// The window property that holds a control's name (a global atom), and the one that holds the name
// handed to screen readers (a global atom too), so that another process can read them.
inline constexpr const wchar_t* kControlNameProp = L"ZUB.Control";
inline constexpr const wchar_t* kSpokenNameProp = L"ZUB.SpokenName";

// Set on Form1 once every page is built: the current one at once, the others right after the
// window first waits for input.
inline constexpr const wchar_t* kCompleteProp = L"ZUB.Complete";

// The child window class of the window's own parts: tab pages, frames, picture boxes and lines.
inline constexpr const wchar_t* kPartClass = L"ZUB.Part";

class Binder {
 public:
  // Builds every control of the model inside `window` (Form1), at the window's DPI.
  Binder(FormModel& form, QueuedMessages& messages, HWND window);
  ~Binder();
  Binder(const Binder&) = delete;
  Binder& operator=(const Binder&) = delete;

  // The window procedure's share: answers the messages the binder handles.
  bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The message loop's share: a key for the keyboard policy, a key released in a text box.
  // Returns true when the message was used up.
  bool PreTranslate(const MSG& message);
  // The message loop's share after a message: notes a focus move.
  void AfterMessage();
  // Rebuilds every control's geometry and font at a new DPI.
  void SetDpi(UINT dpi);

  Presenter& Views() { return presenter_; }

 private:
  struct Part {
    const Control* control = nullptr;
    HWND hwnd = nullptr;
    ControlView view;
    int offsetY = 0;  // a tab page's children: the page starts below the tab strip
  };

  void CreateChildren(const std::string& container, HWND parent, int offsetY);
  void BuildPage(int page);
  void BuildAllPages();
  HWND Create(const Control& c, HWND parent, int offsetY);
  void Apply(const Control& c);
  void ApplyView(Part& part, bool first);
  void ApplyGeometry(Part& part);
  void ApplySpokenName(const Control& c);
  void SpeakAs(HWND hwnd, const std::wstring& name);
  void ShowPage(int page);
  void Dispatch(const std::function<void()>& action);
  void ApplyChanges(const ChangeSet& changes);
  void StepTab(bool back);
  void StepPage(int step);
  HFONT FontOf(const FontView& font);
  HBRUSH BrushOf(std::int32_t rgb);
  HBRUSH BrushOfRef(COLORREF colour);
  HBRUSH WindowBackBrush();
  void DropWindowBack();
  Part* PartOf(HWND hwnd);
  const Control* ControlAt(HWND hwnd);
  double Scale() const { return static_cast<double>(dpi_) / 96.0; }
  void PaintPart(Part& part, HDC dc);

  static LRESULT CALLBACK PartProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  FormModel& form_;
  QueuedMessages& messages_;
  Presenter presenter_;
  HWND window_;
  UINT dpi_;
  bool highContrast_ = false;
  IAccPropServices* accessibility_ = nullptr;
  HWND tab_ = nullptr;
  HWND tip_ = nullptr;
  std::vector<HWND> pages_;
  std::vector<bool> built_;  // per page: its controls are made
  int pageTop_ = 0;          // the pages' top edge inside the tab control (below its strip)
  std::map<const Control*, Part> parts_;
  std::map<HWND, const Control*> byHwnd_;
  std::map<std::wstring, HFONT> fonts_;
  std::map<std::int32_t, HBRUSH> brushes_;
  // The window's own back (the button face and its artwork) at the current DPI, as a pattern
  // brush: a transparent control lying on the window shows what lies under it.
  HBITMAP windowBack_ = nullptr;
  HBRUSH windowBackBrush_ = nullptr;
  std::vector<ATOM> atoms_;
  bool syncing_ = false;
  HWND lastFocus_ = nullptr;
};

}  // namespace zub::win
