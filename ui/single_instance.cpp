#include "ui/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zub::ui {

namespace {

// A directory only this user can write to: $XDG_RUNTIME_DIR when it is set and is ours, else
// /tmp/zub-<uid>, created 0700 and checked to be ours and not a link.
std::string PrivateDir(std::string dir) {
  auto ours = [](const std::string& d) {
    struct stat st {};
    return !d.empty() && lstat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == getuid() && (st.st_mode & 022) == 0;
  };
  if (!dir.empty()) return dir;
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && ours(xdg)) return xdg;
  std::string fallback = "/tmp/zub-" + std::to_string(getuid());
  if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return ours(fallback) ? fallback : std::string();
}

}  // namespace

SingleInstance::SingleInstance(std::string lockDir) {
  std::string dir = PrivateDir(std::move(lockDir));
  if (dir.empty()) {
    owner_ = true;  // nowhere safe to keep a lock: never refuse to start
    return;
  }
  path_ = dir + "/zub.lock";
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    owner_ = true;
    return;
  }
  // Only a lock held by another copy refuses the start; any other failure lets it run.
  owner_ = flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) close(fd_);  // releases the lock; the file stays for the next start
}

}  // namespace zub::ui
