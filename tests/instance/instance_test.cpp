// The per-user lock behind "程序已经运行！", and closing the window while a message box is open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../ui/offscreen_main.h"
#include "calc/form.h"
#include "ui/application.h"
#include "ui/binder.h"
#include "ui/qt_host.h"
#include "ui/single_instance.h"

namespace zub::ui {
namespace {

std::string PrivateTempDir() {
  char path[] = "/tmp/zub-instance-test-XXXXXX";
  return mkdtemp(path);
}

TEST(SingleInstance, TheSecondHolderSeesTheFirstAndTheLockFreesOnExit) {
  std::string dir = PrivateTempDir();
  {
    SingleInstance first(dir);
    EXPECT_FALSE(first.AnotherRunning());
    SingleInstance second(dir);
    EXPECT_TRUE(second.AnotherRunning());
  }
  SingleInstance third(dir);
  EXPECT_FALSE(third.AnotherRunning());
  struct stat st {};
  ASSERT_EQ(stat(third.LockPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // only the user can open the lock
  std::filesystem::remove_all(dir);
}

TEST(SingleInstance, AHardKilledHolderDoesNotBlockTheNextStart) {
  std::string dir = PrivateTempDir();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    SingleInstance held(dir);
    char ok = held.AnotherRunning() ? 'n' : 'y';
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 'y');
  EXPECT_TRUE(SingleInstance(dir).AnotherRunning());
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(SingleInstance(dir).AnotherRunning());
  close(ready[0]);
  close(ready[1]);
  std::filesystem::remove_all(dir);
}

// Another user's folder is never used for the lock: a runtime folder that is not ours is passed
// over, and a squatted fallback folder lets the program start rather than refusing it.
TEST(SingleInstance, ASecondUsersFolderCannotStopTheProgram) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a folder owned by another user";
  std::string theirs = PrivateTempDir();
  ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  std::string fallback = "/tmp/zub-" + std::to_string(getuid());
  std::string saved = fallback + ".saved-by-test";
  bool hadFallback = std::filesystem::exists(fallback);
  if (hadFallback) std::filesystem::rename(fallback, saved);
  ASSERT_EQ(mkdir(fallback.c_str(), 0700), 0);
  ASSERT_EQ(chown(fallback.c_str(), 65534, 65534), 0);  // squatted by "nobody"

  const char* oldXdg = std::getenv("XDG_RUNTIME_DIR");
  std::string keep = oldXdg != nullptr ? oldXdg : "";
  setenv("XDG_RUNTIME_DIR", theirs.c_str(), 1);
  {
    SingleInstance first;
    SingleInstance second;
    EXPECT_FALSE(first.AnotherRunning());
    EXPECT_FALSE(second.AnotherRunning());
    EXPECT_EQ(first.LockPath(), "");
  }
  if (oldXdg != nullptr) {
    setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
  std::filesystem::remove_all(fallback);
  if (hadFallback) std::filesystem::rename(saved, fallback);
  std::filesystem::remove_all(theirs);
}

// With XDG_RUNTIME_DIR read-only for this user, the lock goes to the private folder under /tmp,
// where a second holder finds it. Returns what went wrong, empty when nothing did.
std::string ReadOnlyRuntimeFolderFallsBack() {
  std::string runtime = PrivateTempDir();
  std::string fallback = "/tmp/zub-" + std::to_string(getuid());
  bool hadFallback = std::filesystem::exists(fallback);
  chmod(runtime.c_str(), 0500);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::string wrong;
  {
    SingleInstance first;
    SingleInstance second;
    if (first.LockPath() != fallback + "/zub.lock") wrong += "lock at '" + first.LockPath() + "'; ";
    if (first.AnotherRunning()) wrong += "the first holder saw another; ";
    if (!second.AnotherRunning()) wrong += "the second holder did not see the first; ";
  }
  chmod(runtime.c_str(), 0700);
  std::filesystem::remove_all(runtime);
  if (!hadFallback) std::filesystem::remove_all(fallback);
  return wrong;
}

// A read-only runtime folder (a read-only mount, or one made 0500) does not turn the check off.
// Root writes through any mode, so as root the check runs as the user "nobody".
TEST(SingleInstance, AReadOnlyRuntimeFolderFallsBackToThePrivateFolder) {
  if (geteuid() != 0) {
    const char* oldXdg = std::getenv("XDG_RUNTIME_DIR");
    std::string keep = oldXdg != nullptr ? oldXdg : "";
    EXPECT_EQ(ReadOnlyRuntimeFolderFallsBack(), "");
    if (oldXdg != nullptr) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    return;
  }
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    std::string wrong = setgid(65534) == 0 && setuid(65534) == 0
                            ? ReadOnlyRuntimeFolderFallsBack()
                            : std::string("could not become nobody");
    (void)!write(report[1], wrong.data(), wrong.size());
    _exit(0);
  }
  close(report[1]);
  std::string wrong;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) wrong.append(buffer, n);
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(wrong, "");
}

TEST(SingleInstance, TheLockFileIsNeverFollowedThroughALink) {
  std::string dir = PrivateTempDir();
  std::string target = dir + "/elsewhere";
  ASSERT_EQ(symlink(target.c_str(), (dir + "/zub.lock").c_str()), 0);
  SingleInstance instance(dir);
  EXPECT_FALSE(instance.AnotherRunning());  // starts, without a lock
  EXPECT_FALSE(std::filesystem::exists(target));
  std::filesystem::remove_all(dir);
}

TEST(Lifecycle, ClosingTheWindowWhileABoxIsOpenEndsCleanly) {
  testing::OpenedWindow opened;
  FormModel& form = opened.form;
  FormWindow& window = *opened.window;
  bool boxSeen = false;
  QTimer::singleShot(50, [&] {
    boxSeen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
    window.close();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    ADD_FAILURE() << "the box stayed open";
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  watchdog.start(5000);
  form.UserClick("Picture7");  // the help box, modal
  window.Sync();
  watchdog.stop();
  EXPECT_TRUE(boxSeen);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The window is Chinese, and so are the standard buttons of its boxes: Qt's own translation
// (Debian: qt6-translations-l10n) gives the OK button "确定".
TEST(MessageBoxes, TheOkButtonIsInChinese) {
  QtHost host(nullptr);
  QString okText;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) okText = ok->text();
      box->accept();
    }
  });
  host.ShowMessage(Message{"参数输入错误！", Icon::None, "ZUB201b"});
  EXPECT_EQ(okText.toStdString(), "确定") << "is qt6-translations-l10n installed?";
}

// The environment variables of a case, set for its life and put back after.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(std::vector<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      if (value != nullptr) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct PlatformCase {
  const char* name;
  const char* qtPlatform;
  const char* waylandDisplay;
  const char* display;
  const char* sessionType;
  std::vector<const char*> args;
  const char* expected;  // nullptr: Qt's own choice
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class PreferredPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

// A Wayland session that offers X runs the window through X, where the desktop draws a title bar
// without a maximise button; the user's own choice always stands.
TEST_P(PreferredPlatformTest, ChoosesX11OnlyWhereWaylandOffersItAndNoOneChose) {
  const PlatformCase& c = GetParam();
  ScopedEnvironment environment({{"QT_QPA_PLATFORM", c.qtPlatform},
                                 {"WAYLAND_DISPLAY", c.waylandDisplay},
                                 {"DISPLAY", c.display},
                                 {"XDG_SESSION_TYPE", c.sessionType}});
  std::vector<char*> argv{const_cast<char*>("zub")};
  for (const char* arg : c.args) argv.push_back(const_cast<char*>(arg));
  std::optional<std::string> platform =
      PreferredPlatform(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(platform.value_or("Qt's choice"), c.expected != nullptr ? c.expected : "Qt's choice");
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PreferredPlatformTest,
    ::testing::Values(
        PlatformCase{
            "WaylandWithXWayland", nullptr, "wayland-0", ":0", "wayland", {}, "xcb;wayland"},
        PlatformCase{
            "WaylandSessionTypeOnly", nullptr, nullptr, ":0", "wayland", {}, "xcb;wayland"},
        PlatformCase{"WaylandWithoutX", nullptr, "wayland-0", nullptr, "wayland", {}, nullptr},
        PlatformCase{"X11Session", nullptr, nullptr, ":0", "x11", {}, nullptr},
        PlatformCase{"UserChoseWayland", "wayland", "wayland-0", ":0", "wayland", {}, nullptr},
        PlatformCase{"PlatformOnTheCommandLine",
                     nullptr,
                     "wayland-0",
                     ":0",
                     "wayland",
                     {"-platform", "wayland"},
                     nullptr},
        PlatformCase{"NoDisplayAtAll", nullptr, nullptr, nullptr, nullptr, {}, nullptr}),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return info.param.name; });

// The window has no maximise button and a fixed size, whatever the platform draws its title bar.
TEST(FixedWindow, HasNoMaximiseButtonAndAFixedSize) {
  testing::OpenedWindow opened;
  QWidget& window = *opened.window;
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

// A title bar that offers maximise anyway (Qt's own, on Wayland) changes nothing.
TEST(FixedWindow, MaximisingIsUndone) {
  testing::OpenedWindow opened;
  QWidget& window = *opened.window;
  KeepUnmaximised(window);
  const QSize fixed = window.size();
  window.setWindowState(Qt::WindowMaximized);
  QTest::qWait(50);
  EXPECT_FALSE(window.isMaximized());
  EXPECT_EQ(window.size(), fixed);
}

}  // namespace
}  // namespace zub::ui

int main(int argc, char** argv) { return zub::ui::testing::RunOffscreen(argc, argv, "1"); }
