// zub.exe's window as Windows shows it (here under Wine): every control against the presenter's
// view of it, at 96 and 144 dpi, and the worked examples and failing inputs of every calculate
// button typed into the real text boxes. The window runs in its own process; this one holds a
// model of its own, with the same actions, and reads the window's controls through window
// messages and the binder's window properties.
#include <windows.h>
//
#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "calc/form.h"
#include "frame/presenter.h"
#include "tests/windows/screen_dpi.h"
#include "web/artwork_words.h"
#include "win/binder.h"
#include "win/form_window.h"
#include "win/message_box.h"
#include "win/text.h"

namespace {

using namespace std::chrono_literals;
using zub::win::Wide;

// A control's text as it answers WM_GETTEXT (GetWindowText would not ask another process's).
std::wstring TextOf(HWND window) {
  auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64]{};
  GetClassNameW(window, name, 64);
  return name;
}

// A text the binder keeps in a window property (a global atom).
std::wstring AtomProp(HWND window, const wchar_t* prop) {
  auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, prop)));
  if (atom == 0) return {};
  wchar_t name[256]{};
  UINT length = GlobalGetAtomNameW(atom, name, 256);
  return std::wstring(name, length);
}

std::vector<HWND> TopWindows(const std::wstring& className, DWORD process) {
  struct Search {
    const std::wstring* className;
    DWORD process;
    std::vector<HWND> found;
  } search{&className, process, {}};
  EnumWindows(
      [](HWND window, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (IsWindowVisible(window) && ClassOf(window) == *s->className && owner == s->process) {
          s->found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// One running zub.exe, its window and its controls by name; ended when the object goes.
class Running {
 public:
  Running() {
    std::wstring command = L"\"" + Wide(ZUB_EXE) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != FALSE;
    if (!started_) return;
    WaitFor([&] { return !TopWindows(zub::win::kForm1WindowClass, Id()).empty(); });
    std::vector<HWND> windows = TopWindows(zub::win::kForm1WindowClass, Id());
    if (windows.empty()) return;
    window_ = windows.front();
    // Every page built: the first at once, the others once the window waits for input.
    WaitFor([&] { return GetPropW(window_, zub::win::kCompleteProp) != nullptr; });
    Collect(window_);
  }
  ~Running() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
      if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
      if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
      }
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

  DWORD Id() const { return process_.dwProcessId; }
  HANDLE Process() const { return process_.hProcess; }
  HWND Window() const { return window_; }
  HWND Control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
  }
  std::size_t Count() const { return controls_.size(); }

 private:
  void Collect(HWND parent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      std::wstring name = AtomProp(child, zub::win::kControlNameProp);
      if (!name.empty()) {
        std::string utf8(name.begin(), name.end());  // control names are ASCII
        controls_[utf8] = child;
      }
      Collect(child);
    }
  }

  PROCESS_INFORMATION process_{};
  bool started_ = false;
  HWND window_ = nullptr;
  std::map<std::string, HWND> controls_;
};

// The model a window holds after Load, with its presenter, in this process.
struct Model {
  zub::QueuedMessages messages;
  zub::FormModel form{messages};
  zub::Presenter presenter{form, zub::web::ArtworkWords, &messages};
  Model() {
    zub::BuildForm1(form);
    form.RaiseLoad();
    presenter.TakeChanges();
  }
};

// A control's rectangle in its container's pixels: a tab page's controls in the tab control's.
RECT RectInContainer(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  HWND parent = GetParent(control);
  HWND container = parent;
  // A tab page is a part of the binder's that is no control of the model.
  if (ClassOf(parent) == zub::win::kPartClass &&
      AtomProp(parent, zub::win::kControlNameProp).empty()) {
    container = GetParent(parent);
  }
  MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// ---- Every control against its view --------------------------------------------------------

class ViewMatch : public ::testing::TestWithParam<DWORD> {};

TEST_P(ViewMatch, EveryControlShowsWhatItsViewSays) {
  const DWORD dpi = GetParam();
  ScreenDpi screen(dpi);
  Running zub;
  ASSERT_NE(zub.Window(), nullptr) << "no window";
  Model model;
  const double scale = dpi / 96.0;
  // Opened at that scale: Form1's 9195 x 6420 twips are its client area, as on the desktop.
  RECT client{};
  GetClientRect(zub.Window(), &client);
  const zub::PixelRect form1 = zub::Presenter::WindowRect(scale);
  ASSERT_EQ(client.right - client.left, form1.width);
  ASSERT_EQ(client.bottom - client.top, form1.height);
  EXPECT_EQ(zub.Count(), model.form.Controls().size()) << "one window per control";
  for (const zub::Control& c : model.form.Controls()) {
    SCOPED_TRACE(c.name);
    HWND w = zub.Control(c.name);
    ASSERT_NE(w, nullptr) << "no window";
    const zub::ControlView v = model.presenter.View(c, scale);
    const RECT r = RectInContainer(w);
    const LONG style = GetWindowLongW(w, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(w, GWL_EXSTYLE);
    // Where it lies. A label on one line grows wider rather than clip its caption, and one sized
    // to its caption takes the caption's size.
    EXPECT_EQ(r.top, v.rect.top);
    if (v.kind == zub::Kind::Line) {
      EXPECT_EQ(r.left, v.rect.left);
      EXPECT_EQ(r.right - r.left, std::max(v.rect.width, 1));
      EXPECT_EQ(r.bottom - r.top, std::max(v.rect.height, 1));
    } else if (v.kind == zub::Kind::Label && v.autoSize) {
      EXPECT_EQ(r.left, v.rect.left);
    } else if (v.kind == zub::Kind::Label && v.wrap == zub::LabelWrap::OneLine) {
      EXPECT_LE(r.left, v.rect.left);
      EXPECT_GE(r.right, v.rect.left + v.rect.width);
      EXPECT_EQ(r.bottom - r.top, v.rect.height);
    } else {
      EXPECT_EQ(r.left, v.rect.left);
      EXPECT_EQ(r.right - r.left, v.rect.width);
      EXPECT_EQ(r.bottom - r.top, v.rect.height);
    }
    EXPECT_EQ((style & WS_VISIBLE) != 0, v.visible);
    EXPECT_EQ((style & WS_DISABLED) == 0, v.enabled);
    if (v.kind != zub::Kind::SSTab) {
      EXPECT_EQ((style & WS_TABSTOP) != 0, v.tabStop);
    }
    EXPECT_EQ((exStyle & WS_EX_CLIENTEDGE) != 0, v.border != zub::Border::None);
    // What it says.
    switch (v.kind) {
      case zub::Kind::TextBox: {
        std::wstring text = Wide(v.text);
        EXPECT_EQ(TextOf(w), text);
        const LONG align = style & (ES_CENTER | ES_RIGHT);
        EXPECT_EQ(align, v.alignment == zub::Alignment::Centre  ? ES_CENTER
                         : v.alignment == zub::Alignment::Right ? ES_RIGHT
                                                                : 0);
        EXPECT_EQ((style & ES_MULTILINE) != 0, v.multiLine);
        EXPECT_EQ((style & WS_VSCROLL) != 0, zub::HasVerticalBar(v.scrollBars));
        EXPECT_EQ(AtomProp(w, zub::win::kSpokenNameProp), Wide(model.presenter.SpokenNameOf(c)));
        break;
      }
      case zub::Kind::Label: {
        EXPECT_EQ(TextOf(w), Wide(v.caption));
        const LONG type = style & SS_TYPEMASK;
        EXPECT_EQ(type == SS_CENTER, v.alignment == zub::Alignment::Centre);
        EXPECT_EQ(type == SS_RIGHT, v.alignment == zub::Alignment::Right);
        break;
      }
      case zub::Kind::OptionButton:
      case zub::Kind::CheckBox:
        EXPECT_EQ(TextOf(w), Wide(v.caption));
        EXPECT_EQ(SendMessageW(w, BM_GETCHECK, 0, 0), v.value != 0 ? BST_CHECKED : BST_UNCHECKED);
        break;
      case zub::Kind::CommandButton:
      case zub::Kind::Frame:
        EXPECT_EQ(TextOf(w), Wide(v.caption));
        break;
      case zub::Kind::SSTab: {
        EXPECT_EQ(SendMessageW(w, TCM_GETITEMCOUNT, 0, 0),
                  static_cast<LRESULT>(zub::Presenter::PageCaptions().size()));
        EXPECT_EQ(SendMessageW(w, TCM_GETCURSEL, 0, 0), v.value);
        break;
      }
      default:
        break;
    }
    if (v.kind != zub::Kind::TextBox && !v.spokenName.empty()) {
      EXPECT_EQ(AtomProp(w, zub::win::kSpokenNameProp), Wide(v.spokenName));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenScales, ViewMatch, ::testing::Values(96u, 144u),
                         [](const ::testing::TestParamInfo<DWORD>& info) {
                           return "at_" + std::to_string(info.param) + "_dpi";
                         });

// A click of the left mouse button at a point of the screen.
void ClickAt(int x, int y) {
  INPUT clicks[3]{};
  for (INPUT& c : clicks) {
    c.type = INPUT_MOUSE;
    c.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    c.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    c.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  clicks[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  clicks[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  SendInput(3, clicks, sizeof(INPUT));
  std::this_thread::sleep_for(100ms);
}

// A key pressed and released with Ctrl held, as the keyboard sends it.
void PressWithCtrl(WORD key) {
  INPUT keys[4]{};
  for (INPUT& k : keys) k.type = INPUT_KEYBOARD;
  keys[0].ki.wVk = VK_CONTROL;
  keys[1].ki.wVk = key;
  keys[1].ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
  keys[2].ki.wVk = key;
  keys[2].ki.dwFlags = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;
  keys[3].ki.wVk = VK_CONTROL;
  keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, keys, sizeof(INPUT));
  std::this_thread::sleep_for(100ms);
}

// The fonts, in this process (another process's font handles cannot be read): the window built
// here by the binder, every control's font against its view at the screen's scale.
TEST(Fonts, EveryControlIsInTheFirstInstalledFaceOfItsViewAtItsPoints) {
  Model model;
  HWND window = zub::win::CreateForm1Window(GetModuleHandleW(nullptr));
  ASSERT_NE(window, nullptr);
  {
    zub::win::Binder binder(model.form, model.messages, window);
    zub::win::MessageHook hook = [&binder](HWND w, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
      return binder.HandleMessage(w, m, wp, lp, r);
    };
    zub::win::SetMessageHook(window, &hook);
    // Every page built once the window waits for input.
    MSG message;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (GetPropW(window, zub::win::kCompleteProp) == nullptr &&
           std::chrono::steady_clock::now() < end) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_NE(GetPropW(window, zub::win::kCompleteProp), nullptr);
    const UINT dpi = GetDpiForWindow(window);
    std::function<void(HWND)> check = [&](HWND parent) {
      for (HWND w = GetWindow(parent, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        check(w);
        std::wstring name = AtomProp(w, zub::win::kControlNameProp);
        if (name.empty()) continue;
        const zub::ControlView v =
            model.presenter.View(std::string(name.begin(), name.end()), dpi / 96.0);
        if (v.kind == zub::Kind::Line || v.kind == zub::Kind::Frame ||
            v.kind == zub::Kind::PictureBox) {
          continue;  // drawn by the binder itself, in the same fonts
        }
        SCOPED_TRACE(v.name);
        auto font = reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0));
        LOGFONTW lf{};
        ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf)) << "no font";
        EXPECT_EQ(lf.lfHeight, -static_cast<LONG>(std::lround(v.font.points * dpi / 72.0)));
        EXPECT_EQ(lf.lfWeight, v.font.weight);
        EXPECT_EQ(lf.lfItalic != 0, v.font.italic);
        EXPECT_EQ(lf.lfUnderline != 0, v.font.underline);
        bool listed = false;
        for (std::string_view family : v.font.families) listed |= Wide(family) == lf.lfFaceName;
        EXPECT_TRUE(listed) << "the face is none of the view's";
      }
    };
    check(window);
    DestroyWindow(window);
    zub::win::SetMessageHook(window, nullptr);
  }
}

// ---- The keyboard ---------------------------------------------------------------------------

// The control that has the keyboard in the window's process ("" for none of the model's).
std::string FocusedControl(const Running& zub) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(zub.Window(), nullptr), &info);
  std::wstring name = AtomProp(info.hwndFocus, zub::win::kControlNameProp);
  return std::string(name.begin(), name.end());
}

void Press(WORD key, bool shift = false) {
  std::vector<INPUT> keys;
  auto add = [&](WORD vk, DWORD flags) {
    INPUT k{};
    k.type = INPUT_KEYBOARD;
    k.ki.wVk = vk;
    k.ki.dwFlags = flags;
    keys.push_back(k);
  };
  if (shift) add(VK_SHIFT, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
  std::this_thread::sleep_for(100ms);
}

// Tab runs from the tab strip through page 0's stops in the core's order, skipping those that
// are disabled, and back to the strip; Shift+Tab runs the same way backwards.
TEST(TabKey, RunsThroughTheStopsOfThePageInTheCoresOrder) {
  Running zub;
  ASSERT_NE(zub.Window(), nullptr) << "no window";
  Model model;
  std::vector<std::string> expected{"SSTab1"};
  for (const zub::Control* c : model.presenter.TabStopsOf(0)) {
    if (c->enabled && model.presenter.Shows(*c)) expected.push_back(c->name);
  }
  ASSERT_GT(expected.size(), 2u);
  SetForegroundWindow(zub.Window());
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == zub.Window(); })) << "no focus";
  RECT strip{};
  GetWindowRect(zub.Control("SSTab1"), &strip);
  ClickAt(strip.left + 8, strip.top + 8);
  ASSERT_TRUE(WaitFor([&] { return FocusedControl(zub) == "SSTab1"; })) << "strip not focused";
  std::vector<std::string> forward{"SSTab1"};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    Press(VK_TAB);
    forward.push_back(FocusedControl(zub));
  }
  EXPECT_EQ(forward, expected);
  Press(VK_TAB);
  EXPECT_EQ(FocusedControl(zub), "SSTab1") << "Tab after the last stop";
  Press(VK_TAB, true);
  EXPECT_EQ(FocusedControl(zub), expected.back()) << "Shift+Tab from the strip";
}

// A click in the middle of a control, as the mouse makes it.
void ClickOn(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The reference sheet: a click on its thumbnail shows it above every other control with the
// keyboard; Tab stays with it, and Escape hides it and gives the focus back.
TEST(ReferenceSheet, ShowsAboveEverythingHoldsTheKeyboardAndHidesOnEscape) {
  Running zub;
  ASSERT_NE(zub.Window(), nullptr) << "no window";
  Model model;
  const int page = model.presenter.View("Picture17").page;
  HWND tab = zub.Control("SSTab1");
  SetForegroundWindow(zub.Window());
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == zub.Window(); })) << "no focus";
  RECT strip{};
  GetWindowRect(tab, &strip);
  ClickAt(strip.left + 8, strip.top + 8);
  for (int i = 0; i < page; ++i) PressWithCtrl(VK_NEXT);
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(tab, TCM_GETCURSEL, 0, 0) == page; }));
  HWND sheet = zub.Control("Picture16");
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(IsWindowVisible(sheet));
  ClickOn(zub.Control("Picture17"));
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(sheet) != FALSE; })) << "not shown";
  EXPECT_EQ(GetWindow(zub.Window(), GW_CHILD), sheet) << "not above every other control";
  EXPECT_TRUE(WaitFor([&] { return FocusedControl(zub) == "Picture16"; })) << "no keyboard";
  Press(VK_TAB);
  EXPECT_EQ(FocusedControl(zub), "Picture16") << "Tab left the sheet";
  EXPECT_TRUE(IsWindowVisible(sheet));
  Press(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(sheet); })) << "Escape left it shown";
  EXPECT_EQ(FocusedControl(zub), "Picture17") << "the focus was not given back";
}

// ---- Clicks ---------------------------------------------------------------------------------

// Every control's state in the window against the model's: enabled, shown, checked, its text.
void ExpectWindowAsModel(const Running& zub, Model& model) {
  for (const zub::Control& c : model.form.Controls()) {
    SCOPED_TRACE(c.name);
    HWND w = zub.Control(c.name);
    ASSERT_NE(w, nullptr);
    const zub::ControlView v = model.presenter.View(c);
    const LONG style = GetWindowLongW(w, GWL_STYLE);
    EXPECT_EQ((style & WS_DISABLED) == 0, v.enabled);
    EXPECT_EQ((style & WS_VISIBLE) != 0, v.visible);
    if (v.kind == zub::Kind::OptionButton || v.kind == zub::Kind::CheckBox) {
      EXPECT_EQ(SendMessageW(w, BM_GETCHECK, 0, 0), v.value != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    if (v.kind == zub::Kind::TextBox) {
      EXPECT_EQ(TextOf(w), Wide(v.text));
    } else if (v.kind == zub::Kind::Label) {
      EXPECT_EQ(TextOf(w), Wide(v.caption));
    }
  }
}

struct ClickRun {
  std::string what;
  int page;
  // The controls clicked in turn.
  std::vector<std::string> clicks;
};
void PrintTo(const ClickRun& r, std::ostream* os) { *os << r.what; }

class Clicks : public ::testing::TestWithParam<ClickRun> {};

// Clicks made with the mouse on the real controls leave the window as the same clicks leave the
// model: the option buttons and check boxes of page 0 with the fields they enable, the pad kinds
// of page 1 with the pad picture each shows.
TEST_P(Clicks, LeaveTheWindowAsTheyLeaveTheModel) {
  const ClickRun& run = GetParam();
  Running zub;
  ASSERT_NE(zub.Window(), nullptr) << "no window";
  Model model;
  HWND tab = zub.Control("SSTab1");
  SetForegroundWindow(zub.Window());
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == zub.Window(); })) << "no focus";
  RECT strip{};
  GetWindowRect(tab, &strip);
  ClickAt(strip.left + 8, strip.top + 8);
  for (int i = 0; i < run.page; ++i) PressWithCtrl(VK_NEXT);
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(tab, TCM_GETCURSEL, 0, 0) == run.page; }));
  model.form.SelectPage(run.page);
  model.presenter.TakeChanges();
  const std::vector<std::string>& clicks = run.clicks;
  ASSERT_FALSE(clicks.empty());
  for (const std::string& name : clicks) {
    SCOPED_TRACE("after a click on " + name);
    ClickOn(zub.Control(name));
    model.form.UserClick(name);
    model.presenter.TakeChanges();
    WaitForInputIdle(zub.Process(), 5000);
    SendMessageW(zub.Window(), WM_NULL, 0, 0);
    ExpectWindowAsModel(zub, model);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Clicks,
    ::testing::Values(ClickRun{"page_0_options_and_check_boxes",
                               0,
                               {"Option2", "Check1", "Check2", "Check1", "Option1", "Option5"}},
                      ClickRun{
                          "page_1_pad_pictures", 1, {"Option8", "Option9", "Option7", "Option9"}}),
    [](const ::testing::TestParamInfo<ClickRun>& info) { return info.param.what; });

// ---- The calculate buttons ------------------------------------------------------------------

struct ButtonCase {
  std::string name;
  std::string button;
  std::vector<std::string> options;
  std::map<std::string, std::string> typed;
  std::map<std::string, std::string> written;
  std::optional<zub::Message> message;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

std::vector<ButtonCase> LoadCases() {
  std::ifstream in(ZUB_CASES_FILE);
  nlohmann::json all = nlohmann::json::parse(in);
  std::vector<ButtonCase> cases;
  for (const char* list : {"cases", "failures"}) {
    for (const nlohmann::json& c : all.at(list)) {
      ButtonCase b;
      b.name = c.at("name");
      b.button = c.at("button");
      b.options = c.value("options", std::vector<std::string>{});
      b.typed = c.value("typed", std::map<std::string, std::string>{});
      b.written = c.at("written").get<std::map<std::string, std::string>>();
      if (c.contains("message")) {
        const nlohmann::json& m = c.at("message");
        zub::Icon icon = zub::Icon::None;
        for (zub::Icon i : {zub::Icon::None, zub::Icon::Warning, zub::Icon::Question}) {
          if (zub::IconName(i) == m.at("icon").get<std::string>()) icon = i;
        }
        b.message = zub::Message{m.at("text"), icon, m.at("title")};
      }
      cases.push_back(b);
    }
  }
  return cases;
}

// Types a text into a text box key by key, as WM_CHAR messages, over what it held.
void Type(HWND edit, const std::string& text) {
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_CHAR, VK_BACK, 1);
  for (wchar_t ch : Wide(text)) SendMessageW(edit, WM_CHAR, ch, 1);
}

class ButtonCases : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonCases, TheWindowShowsWhatTheModelWorksOut) {
  const ButtonCase& c = GetParam();
  Running zub;
  ASSERT_NE(zub.Window(), nullptr) << "no window";
  Model model;
  const int page = model.presenter.View(c.button).page;
  // The button's page, as a user opens it: Ctrl+PageDown, the window's page key.
  if (page > 0) {
    HWND tab = zub.Control("SSTab1");
    ASSERT_NE(tab, nullptr);
    SetForegroundWindow(zub.Window());
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == zub.Window(); })) << "no focus";
    // A click on the first caption puts the keyboard on the tab strip, where the page keys leave
    // it: no text box gets their key-ups.
    RECT strip{};
    GetWindowRect(tab, &strip);
    ClickAt(strip.left + 8, strip.top + 8);
    ASSERT_TRUE(WaitFor([&] {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      GetGUIThreadInfo(GetWindowThreadProcessId(zub.Window(), nullptr), &info);
      return info.hwndFocus == tab;
    })) << "the tab strip has no focus";
    for (int i = 0; i < page; ++i) PressWithCtrl(VK_NEXT);
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(tab, TCM_GETCURSEL, 0, 0) == page; }))
        << "page " << page << " not shown";
    model.form.SelectPage(page);
  }
  for (const std::string& option : c.options) {
    HWND w = zub.Control(option);
    ASSERT_NE(w, nullptr) << option;
    SendMessageW(w, BM_CLICK, 0, 0);
    model.form.UserClick(option);
  }
  for (const auto& [field, text] : c.typed) {
    HWND w = zub.Control(field);
    ASSERT_NE(w, nullptr) << field;
    Type(w, text);
    model.form.UserSetText(field, text);
  }
  // Without a box the click is done when the button answers; with one, the box is waited for.
  if (c.message) {
    PostMessageW(zub.Control(c.button), BM_CLICK, 0, 0);
  } else {
    DWORD_PTR answer = 0;
    EXPECT_NE(
        SendMessageTimeoutW(zub.Control(c.button), BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &answer), 0)
        << "the click did not end: a box?";
  }
  model.form.UserClick(c.button);
  std::vector<zub::Message> boxes = model.messages.Take();
  if (c.message) {
    ASSERT_EQ(boxes.size(), 1u);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      std::vector<HWND> found = TopWindows(L"#32770", zub.Id());
      box = found.empty() ? nullptr : found.front();
      return box != nullptr;
    })) << "no box";
    EXPECT_EQ(TextOf(box), Wide(c.message->title));
    EXPECT_EQ(TextOf(GetDlgItem(box, zub::win::kMessageBoxTextId)), Wide(c.message->text));
    EXPECT_EQ(TextOf(GetDlgItem(box, zub::win::kMessageBoxButtonId)), Wide(zub::kMessageBoxButton));
    EXPECT_EQ(GetDlgItem(box, zub::win::kMessageBoxIconId) != nullptr,
              c.message->icon != zub::Icon::None);
    PostMessageW(GetDlgItem(box, zub::win::kMessageBoxButtonId), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return TopWindows(L"#32770", zub.Id()).empty(); })) << "box stays";
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  // The window has done with the click once it answers again.
  SendMessageW(zub.Window(), WM_NULL, 0, 0);
  for (const auto& [field, text] : c.written) {
    EXPECT_EQ(TextOf(zub.Control(field)), Wide(text)) << field;
  }
  // Every text box, written or kept, as the model has it: the same digits.
  for (const zub::Control& control : model.form.Controls()) {
    if (control.kind != zub::Kind::TextBox) continue;
    EXPECT_EQ(TextOf(zub.Control(control.name)), Wide(control.text)) << control.name;
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamplesAndFailures, ButtonCases, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                           std::string name;
                           for (char ch : info.param.name) {
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return name;
                         });

}  // namespace
