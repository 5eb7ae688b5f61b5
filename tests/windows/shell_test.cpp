// zub.exe as Windows runs it (here under Wine): the one-copy rule with real processes, and the
// program's own message box driven through real window messages.
#include <windows.h>
//
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "frame/form_model.h"
#include "frame/presenter.h"
#include "tests/windows/screen_dpi.h"
#include "win/form_window.h"
#include "win/message_box.h"

namespace {

struct Size {
  int width, height;
  friend bool operator==(const Size&, const Size&) = default;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

Size ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return Size{r.right - r.left, r.bottom - r.top};
}

// Form1's 9195 x 6420 twips in pixels at a DPI, by the core's rule.
Size Form1Size(int dpi) {
  const zub::PixelRect r = zub::Presenter::WindowRect(dpi / 96.0);
  return Size{r.width, r.height};
}

using namespace std::chrono_literals;

std::wstring Wide(const char* utf8) {
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  wide.resize(static_cast<std::size_t>(length - 1));
  return wide;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64]{};
  GetClassNameW(window, name, 64);
  return name;
}

// The visible top-level windows of one class, of a given process (0: of any).
std::vector<HWND> TopWindows(const std::wstring& className, DWORD process = 0) {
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
        if (IsWindowVisible(window) && ClassOf(window) == *s->className &&
            (s->process == 0 || owner == s->process)) {
          s->found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Polls until the condition holds, up to the limit.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

constexpr const wchar_t* kForm1Class = zub::win::kForm1WindowClass;
constexpr const wchar_t* kDialogClass = L"#32770";
const std::wstring kForm1Caption = Wide("ZUB version 2.01 beta");

struct Copy {
  PROCESS_INFORMATION process{};
  DWORD Id() const { return process.dwProcessId; }
  bool Ended(DWORD* code = nullptr) const {
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) return false;
    if (code != nullptr) GetExitCodeProcess(process.hProcess, code);
    return true;
  }
};

// Starts a copy of zub.exe (ZUB_EXE).
Copy Start() {
  std::wstring command = L"\"" + Wide(ZUB_EXE) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  Copy copy;
  EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &copy.process));
  return copy;
}

// Ends a copy whatever state it is in, and lets its handles go.
void Finish(Copy& copy) {
  if (!copy.Ended()) {
    for (HWND w : TopWindows(kForm1Class, copy.Id())) PostMessageW(w, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(copy.process.hProcess, 10000) != WAIT_OBJECT_0) {
      TerminateProcess(copy.process.hProcess, 99);
      WaitForSingleObject(copy.process.hProcess, 5000);
    }
  }
  CloseHandle(copy.process.hThread);
  CloseHandle(copy.process.hProcess);
  copy.process = {};
}

// The already-running box of a copy: its text and its one button "确定".
void ExpectAlreadyRunningBox(HWND box) {
  EXPECT_EQ(TextOf(box), Wide("ZUB201b"));
  EXPECT_EQ(TextOf(GetDlgItem(box, zub::win::kMessageBoxTextId)), Wide("程序已经运行！"));
  HWND button = GetDlgItem(box, zub::win::kMessageBoxButtonId);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(TextOf(button), Wide("确定"));
  EXPECT_EQ(GetDlgItem(box, zub::win::kMessageBoxIconId), nullptr) << "the box has no icon";
}

TEST(SingleInstance, ASecondCopyShowsTheBoxEndsAfterOkAndLeavesTheFirstAlone) {
  Copy first = Start();
  ASSERT_TRUE(WaitFor([&] { return TopWindows(kForm1Class, first.Id()).size() == 1; }))
      << "the first copy shows no window";
  HWND window = TopWindows(kForm1Class, first.Id()).front();
  EXPECT_EQ(TextOf(window), kForm1Caption);
  // Form1's size, 9195 x 6420 twips, is the client area at the window's DPI, as on the desktop.
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  EXPECT_EQ(ClientSize(window), Form1Size(dpi));
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0)
      << "fixed single border, no maximise button";

  Copy second = Start();
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    std::vector<HWND> boxes = TopWindows(kDialogClass, second.Id());
    box = boxes.empty() ? nullptr : boxes.front();
    return box != nullptr;
  })) << "the second copy shows no box";
  ExpectAlreadyRunningBox(box);
  EXPECT_TRUE(TopWindows(kForm1Class, second.Id()).empty()) << "the second copy shows a window";
  EXPECT_FALSE(second.Ended());

  SendMessageW(GetDlgItem(box, zub::win::kMessageBoxButtonId), BM_CLICK, 0, 0);
  DWORD code = 1;
  EXPECT_TRUE(WaitFor([&] { return second.Ended(&code); }, 10s)) << "no end after OK";
  EXPECT_EQ(code, 0u);
  EXPECT_FALSE(first.Ended());
  EXPECT_EQ(TopWindows(kForm1Class).size(), 1u);

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return first.Ended(&code); }, 10s)) << "closing does not end it";
  EXPECT_EQ(code, 0u);
  Finish(second);
  Finish(first);
}

TEST(SingleInstance, ACopyKilledHardDoesNotBlockTheNextStart) {
  Copy first = Start();
  ASSERT_TRUE(WaitFor([&] { return TopWindows(kForm1Class, first.Id()).size() == 1; }));
  TerminateProcess(first.process.hProcess, 9);
  WaitForSingleObject(first.process.hProcess, 10000);
  Copy next = Start();
  EXPECT_TRUE(WaitFor([&] { return TopWindows(kForm1Class, next.Id()).size() == 1; }))
      << "the next copy shows no window";
  EXPECT_TRUE(TopWindows(kDialogClass, next.Id()).empty()) << "the next copy shows a box";
  Finish(next);
  Finish(first);
}

TEST(SingleInstance, TenCopiesStartedAtOnceGiveOneWindow) {
  constexpr int kCopies = 10;
  std::vector<Copy> copies;
  for (int i = 0; i < kCopies; ++i) copies.push_back(Start());
  // Every copy shows either the window or the box.
  auto shown = [&] {
    int count = 0;
    for (const Copy& c : copies) {
      count += static_cast<int>(TopWindows(kForm1Class, c.Id()).size() +
                                TopWindows(kDialogClass, c.Id()).size());
    }
    return count;
  };
  ASSERT_TRUE(WaitFor([&] { return shown() == kCopies; }, 60s)) << shown() << " shown";
  EXPECT_EQ(TopWindows(kForm1Class).size(), 1u);
  int boxes = 0;
  for (Copy& c : copies) {
    for (HWND box : TopWindows(kDialogClass, c.Id())) {
      ExpectAlreadyRunningBox(box);
      ++boxes;
      SendMessageW(GetDlgItem(box, zub::win::kMessageBoxButtonId), BM_CLICK, 0, 0);
    }
  }
  EXPECT_EQ(boxes, kCopies - 1);
  auto ended = [&] {
    int count = 0;
    for (const Copy& c : copies) count += c.Ended() ? 1 : 0;
    return count;
  };
  EXPECT_TRUE(WaitFor([&] { return ended() == kCopies - 1; }, 30s)) << ended() << " ended";
  EXPECT_EQ(TopWindows(kForm1Class).size(), 1u);
  for (Copy& c : copies) Finish(c);
}

// The box itself, opened in this process on a thread of its own while the test works it.
class MessageBoxTest : public ::testing::Test {
 protected:
  // Opens the box and returns its window (nullptr when none showed).
  HWND Open(const zub::Message& message) {
    thread_ = std::thread([this, message] {
      threadId_ = GetCurrentThreadId();
      zub::win::ShowMessageBox(nullptr, message);
      closed_ = true;
    });
    HWND box = nullptr;
    WaitFor([&] {
      if (threadId_ == 0) return false;
      EnumThreadWindows(
          threadId_,
          [](HWND w, LPARAM out) -> BOOL {
            if (IsWindowVisible(w) && ClassOf(w) == kDialogClass) {
              *reinterpret_cast<HWND*>(out) = w;
              return FALSE;
            }
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&box));
      return box != nullptr;
    });
    return box;
  }
  void TearDown() override {
    if (thread_.joinable()) thread_.join();
  }
  std::thread thread_;
  std::atomic<DWORD> threadId_{0};
  std::atomic<bool> closed_{false};
};

// Whether the child lies wholly inside the box's client area.
bool Inside(HWND box, HWND child) {
  RECT client{}, r{};
  GetClientRect(box, &client);
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
  return r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom;
}

struct BoxCase {
  const char* text;
  zub::Icon icon;
  const char* title;
  const char* how;  // how the box is closed: "click", "enter", "escape", "close"
};

class MessageBoxCases : public MessageBoxTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxCases, ShowsTitleIconTextAndOkThenCloses) {
  const BoxCase& c = GetParam();
  HWND box = Open(zub::Message{c.text, c.icon, c.title});
  ASSERT_NE(box, nullptr) << "no box";
  EXPECT_EQ(TextOf(box), Wide(c.title));
  HWND text = GetDlgItem(box, zub::win::kMessageBoxTextId);
  HWND button = GetDlgItem(box, zub::win::kMessageBoxButtonId);
  HWND icon = GetDlgItem(box, zub::win::kMessageBoxIconId);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(TextOf(text), Wide(c.text));
  EXPECT_EQ(TextOf(button), Wide("确定"));
  EXPECT_EQ(icon != nullptr, c.icon != zub::Icon::None);
  if (icon != nullptr) {
    EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0) << "the icon shows no image";
    EXPECT_TRUE(Inside(box, icon));
  }
  EXPECT_TRUE(Inside(box, text));
  EXPECT_TRUE(Inside(box, button));
  GUITHREADINFO focus{};
  focus.cbSize = sizeof focus;
  ASSERT_TRUE(GetGUIThreadInfo(threadId_, &focus));
  EXPECT_EQ(focus.hwndFocus, button) << "the button has the focus";
  EXPECT_FALSE(closed_);

  std::string how = c.how;
  if (how == "click") {
    SendMessageW(button, BM_CLICK, 0, 0);
  } else if (how == "close") {
    PostMessageW(box, WM_CLOSE, 0, 0);
  } else {
    // A key as the dialog manager gets it, on the box's own thread.
    const WPARAM key = how == "enter" ? VK_RETURN : VK_ESCAPE;
    PostMessageW(button, WM_KEYDOWN, key, 0);
    PostMessageW(button, WM_KEYUP, key, 0);
  }
  EXPECT_TRUE(WaitFor([&] { return closed_.load(); }, 10s)) << "the box stays open: " << how;
}

// Over the window, the box is modal: the window takes no input until the box is closed, and the
// box lies centred over it. Two boxes one after another each show and close.
TEST(MessageBoxOverTheWindow, IsModalCentredAndOneAfterAnother) {
  std::atomic<HWND> window{nullptr};
  std::atomic<int> shown{0};
  std::atomic<bool> enabledAfter{false};
  std::thread owner([&] {
    HWND w = zub::win::CreateForm1Window(GetModuleHandleW(nullptr));
    ShowWindow(w, SW_SHOWNORMAL);
    window = w;
    for (const char* text : {"参数输入错误！", "输入错误"}) {
      zub::win::ShowMessageBox(w, zub::Message{text, zub::Icon::None, "ZUB201b"});
      ++shown;
    }
    enabledAfter = IsWindowEnabled(w) != FALSE;
    DestroyWindow(w);
  });
  ASSERT_TRUE(WaitFor([&] { return window.load() != nullptr; }));
  for (const char* text : {"参数输入错误！", "输入错误"}) {
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      box = nullptr;
      for (HWND b : TopWindows(kDialogClass, GetCurrentProcessId())) {
        if (TextOf(GetDlgItem(b, zub::win::kMessageBoxTextId)) == Wide(text)) box = b;
      }
      return box != nullptr;
    })) << "no box "
        << text;
    EXPECT_EQ(GetWindow(box, GW_OWNER), window.load());
    EXPECT_FALSE(IsWindowEnabled(window.load())) << "the window takes input under the box";
    RECT w{}, b{};
    GetWindowRect(window.load(), &w);
    GetWindowRect(box, &b);
    EXPECT_NEAR((b.left + b.right) / 2, (w.left + w.right) / 2, 1);
    EXPECT_NEAR((b.top + b.bottom) / 2, (w.top + w.bottom) / 2, 1);
    SendMessageW(GetDlgItem(box, zub::win::kMessageBoxButtonId), BM_CLICK, 0, 0);
  }
  owner.join();
  EXPECT_EQ(shown.load(), 2);
  EXPECT_TRUE(enabledAfter.load()) << "the window stays disabled after the boxes";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxCases,
    ::testing::Values(BoxCase{"程序已经运行！", zub::Icon::None, "ZUB201b", "click"},
                      BoxCase{"参数输入错误！", zub::Icon::Warning, "错误信息", "enter"},
                      BoxCase{"输入错误", zub::Icon::Question, "错误信息", "escape"},
                      BoxCase{"参数输入错误！", zub::Icon::None, "ZUB201b", "close"}));

TEST_F(MessageBoxTest, ALongTextWrapsWithinTheScreen) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "线圈的内径、匝数和线径由型号给出。";
  HWND box = Open(zub::Message{text, zub::Icon::None, "ZUB201b"});
  ASSERT_NE(box, nullptr);
  RECT outer{};
  GetWindowRect(box, &outer);
  HMONITOR monitor = MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(monitor, &screen);
  EXPECT_LE(outer.right - outer.left, screen.rcWork.right - screen.rcWork.left);
  EXPECT_GE(outer.left, screen.rcWork.left);
  HWND label = GetDlgItem(box, zub::win::kMessageBoxTextId);
  RECT r{};
  GetWindowRect(label, &r);
  // Wrapped at 5/8 of the screen's width, into many lines.
  EXPECT_LE(r.right - r.left, (screen.rcWork.right - screen.rcWork.left) * 5 / 8);
  EXPECT_GE(r.bottom - r.top, 50) << "the text is not wrapped";
  EXPECT_TRUE(Inside(box, label));
  SendMessageW(GetDlgItem(box, zub::win::kMessageBoxButtonId), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return closed_.load(); }, 10s));
}

// "宋体" (SimSun) and its sister faces draw every Chinese character of the window's texts: on
// Windows they are its own; in the test prefix AR PL UMing stands in for them.
TEST(SongFace, DrawsTheWindowsChineseTexts) {
  const std::wstring text =
      Wide("程序已经运行！参数输入错误空芯电感衰减器幅度均衡分支分配微带线电缆阻抗工程常量确定");
  HDC dc = CreateCompatibleDC(nullptr);
  for (const char* face : {"宋体", "新宋体", "SimSun"}) {
    SCOPED_TRACE(face);
    const std::wstring name = Wide(face);
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, name.c_str());
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    ASSERT_EQ(GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                               GGI_MARK_NONEXISTING_GLYPHS),
              text.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for character " << i;
    }
    // The face asked for is the face given (without a stand-in, Wine hands over another face
    // of the character set under that face's own name).
    wchar_t given[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, given);
    EXPECT_EQ(std::wstring(given), name);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    EXPECT_EQ(metrics.tmCharSet, GB2312_CHARSET);
    SelectObject(dc, old);
    DeleteObject(font);
  }
  DeleteDC(dc);
}

// The window opens with Form1's size, 9195 x 6420 twips, as its client area at the screen's scale.
class WindowDpi : public ::testing::TestWithParam<DWORD> {};

TEST_P(WindowDpi, TheWindowAndTheBoxOpenAtTheScreensScale) {
  const int dpi = static_cast<int>(GetParam());
  Copy copy, second;
  HWND box = nullptr;
  {
    ScreenDpi screen(GetParam());
    copy = Start();
    ASSERT_TRUE(WaitFor([&] { return TopWindows(kForm1Class, copy.Id()).size() == 1; }));
    second = Start();
    ASSERT_TRUE(WaitFor([&] {
      std::vector<HWND> boxes = TopWindows(kDialogClass, second.Id());
      box = boxes.empty() ? nullptr : boxes.front();
      return box != nullptr;
    }));
  }
  HWND window = TopWindows(kForm1Class, copy.Id()).front();
  EXPECT_EQ(ClientSize(window), Form1Size(dpi)) << "at " << dpi << " dpi";
  // The box's button and margins grow with the scale (26 and 16 pixels at 96 dpi).
  HWND button = GetDlgItem(box, zub::win::kMessageBoxButtonId);
  RECT r{};
  GetWindowRect(button, &r);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_GE(r.bottom - r.top, MulDiv(26, dpi, 96)) << "at " << dpi << " dpi";
  RECT client{};
  GetClientRect(box, &client);
  EXPECT_EQ(client.right - r.right, MulDiv(16, dpi, 96)) << "at " << dpi << " dpi";
  SendMessageW(button, BM_CLICK, 0, 0);
  Finish(second);
  Finish(copy);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowDpi, ::testing::Values(96u, 144u));

// Moved to a screen of another scale, the window takes the size Windows suggests (WM_DPICHANGED,
// sent here as Windows sends it, to a window of this process).
TEST(WindowDpiChange, TheWindowTakesTheSuggestedSize) {
  std::thread([] {
    HWND window = zub::win::CreateForm1Window(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    EXPECT_EQ(ClientSize(window), Form1Size(static_cast<int>(dpi)));
    RECT suggested{40, 30, 40 + zub::win::Pixels(9195, 144), 30 + zub::win::Pixels(6420, 144)};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    EXPECT_EQ(now.right, suggested.right);
    EXPECT_EQ(now.bottom, suggested.bottom);
    DestroyWindow(window);
  }).join();
}

}  // namespace
