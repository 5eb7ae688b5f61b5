// Detects another running copy of the program in the same user session.
#pragma once

#include <windows.h>

namespace zub::win {

// Holds a named mutex in the session's own namespace ("Local\") for the life of the program. The
// first copy creates it; every later copy finds it there. Windows drops it when its holder ends,
// however it ends, so a copy that died never blocks the next start.
class SingleInstance {
 public:
  explicit SingleInstance(const wchar_t* name = kName);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  bool AnotherRunning() const { return another_; }

  static constexpr const wchar_t* kName = L"Local\\ZUB201b.window";

 private:
  HANDLE mutex_ = nullptr;
  bool another_ = false;
};

}  // namespace zub::win
