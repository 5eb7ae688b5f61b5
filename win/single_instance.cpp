#include "win/single_instance.h"

namespace zub::win {

SingleInstance::SingleInstance(const wchar_t* name) {
  mutex_ = CreateMutexW(nullptr, FALSE, name);
  DWORD error = GetLastError();
  // Already there: another copy made it. Access denied: it is there, made by a copy running with
  // other rights (elevated) in this session. Either way this copy is not the first.
  another_ = (mutex_ != nullptr && error == ERROR_ALREADY_EXISTS) ||
             (mutex_ == nullptr && error == ERROR_ACCESS_DENIED);
}

SingleInstance::~SingleInstance() {
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

}  // namespace zub::win
