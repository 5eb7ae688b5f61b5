// Times the Windows window (windows_bench.sh):
//   zub-winbench startup RUNS PROGRAM.exe WINDOW_CLASS [PROGRAM.exe WINDOW_CLASS ...]
//     each program started RUNS times, in turns: from the process's start until its window is
//     shown and the program waits for input (its first page painted); prints each program's
//     median and lowest milliseconds.
//   zub-winbench clicks RUNS ZUB.exe
//     a click on the coil calculate button (Command1) and on the coil search (Command2, 5 %
//     with 4 nH), each RUNS times, sent to the running window and answered when the results are
//     shown; prints the median and highest microseconds of each.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "win/binder.h"

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Shown {
  DWORD process;
  const wchar_t* className;
  HWND found;
};

HWND WindowOf(DWORD process, const wchar_t* className) {
  Shown search{process, className, nullptr};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<Shown*>(l);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        wchar_t name[64]{};
        GetClassNameW(w, name, 64);
        if (owner == s->process && IsWindowVisible(w) && std::wcscmp(name, s->className) == 0) {
          s->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

PROCESS_INFORMATION Start(const wchar_t* program) {
  std::wstring command = L"\"" + std::wstring(program) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION p{};
  CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                 &p);
  return p;
}

void End(PROCESS_INFORMATION& p, HWND window) {
  if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(p.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(p.hProcess, 9);
  WaitForSingleObject(p.hProcess, 5000);
  CloseHandle(p.hThread);
  CloseHandle(p.hProcess);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int Startup(int runs, int count, wchar_t** args) {
  std::map<int, std::vector<double>> times;
  for (int run = 0; run < runs; ++run) {
    for (int i = 0; i < count; ++i) {
      const double start = Now();
      PROCESS_INFORMATION p = Start(args[2 * i]);
      HWND window = nullptr;
      while ((window = WindowOf(p.dwProcessId, args[2 * i + 1])) == nullptr) {
        if (Now() - start > 30) break;
        Sleep(1);
      }
      WaitForInputIdle(p.hProcess, 10000);
      times[i].push_back((Now() - start) * 1000);
      End(p, window);
    }
  }
  for (int i = 0; i < count; ++i) {
    std::printf("startup %ls: median %.0f ms, lowest %.0f ms\n", args[2 * i], Median(times[i]),
                *std::min_element(times[i].begin(), times[i].end()));
  }
  return 0;
}

std::map<std::wstring, HWND> Controls(HWND parent) {
  std::map<std::wstring, HWND> found;
  for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    auto atom =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(c, zub::win::kControlNameProp)));
    if (atom != 0) {
      wchar_t name[256]{};
      UINT length = GlobalGetAtomNameW(atom, name, 256);
      found[std::wstring(name, length)] = c;
    }
    found.merge(Controls(c));
  }
  return found;
}

int Clicks(int runs, const wchar_t* program) {
  PROCESS_INFORMATION p = Start(program);
  HWND window = nullptr;
  const double start = Now();
  while ((window = WindowOf(p.dwProcessId, L"ZUB.Form1")) == nullptr && Now() - start < 30) {
    Sleep(10);
  }
  WaitForInputIdle(p.hProcess, 10000);
  std::map<std::wstring, HWND> controls = Controls(window);
  SendMessageW(controls[L"Option6"], BM_CLICK, 0, 0);
  SendMessageW(controls[L"Text6"], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"4"));
  for (const wchar_t* button : {L"Command1", L"Command2"}) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
      const double t0 = Now();
      SendMessageW(controls[button], BM_CLICK, 0, 0);
      times.push_back((Now() - t0) * 1e6);
    }
    std::printf("click %ls: median %.0f us, highest %.0f us\n", button, Median(times),
                *std::max_element(times.begin(), times.end()));
  }
  // The same round trip to the window with nothing to do: what the process boundary costs.
  std::vector<double> idle;
  for (int run = 0; run < runs; ++run) {
    const double t0 = Now();
    SendMessageW(window, WM_NULL, 0, 0);
    idle.push_back((Now() - t0) * 1e6);
  }
  std::printf("round trip WM_NULL: median %.0f us\n", Median(idle));
  End(p, window);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 5 && std::wcscmp(argv[1], L"startup") == 0 && (argc - 3) % 2 == 0) {
    return Startup(_wtoi(argv[2]), (argc - 3) / 2, argv + 3);
  }
  if (argc == 4 && std::wcscmp(argv[1], L"clicks") == 0) return Clicks(_wtoi(argv[2]), argv[3]);
  std::fputs("usage: zub-winbench startup RUNS EXE CLASS [EXE CLASS ...] | clicks RUNS ZUB.exe\n",
             stderr);
  return 2;
}
