#include "ui/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLibraryInfo>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form.h"
#include "frame/presenter.h"
#include "ui/binder.h"
#include "ui/qt_convert.h"
#include "ui/qt_host.h"
#include "ui/single_instance.h"

namespace zub::ui {

FontConfigurationReader::FontConfigurationReader() : thread_([] { FcInit(); }) {}

void FontConfigurationReader::Wait() {
  if (thread_.joinable()) thread_.join();
}

namespace {

constexpr const char* kHelp =
    "Usage: zub [QT-OPTION]...\n"
    "ZUB, a calculator for RF engineers who design cable-television distribution hardware:\n"
    "one window, seven pages (air-core coils, attenuator pads, amplitude equalisers, taps and\n"
    "splitters, microstrip lines, coaxial cable impedance, a reference sheet on dB units).\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Qt's own options work as in any Qt program (-platform wayland, -display :1, ...).\n"
    "The window opens on the display that WAYLAND_DISPLAY or DISPLAY names; without one, zub\n"
    "ends with status 1. zub-script(1) drives the same calculators without a window.\n";

// What the environment says about displays, for the one line printed when none opens.
std::string DisplaysNamed() {
  std::string named;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (!named.empty()) named += ", ";
    named += variable;
    named += value != nullptr && *value != '\0' ? std::string("=") + value : " not set";
  }
  return named;
}

// The faces of the artwork's lettering, as its SVG files name them: CSS font lists, first choice
// first, that a browser reads as lists. Qt's SVG renderer takes a whole list for the name of one
// family, finds none by that name and falls back to the desktop's sans-serif face; each list is
// made to stand for its own families, in order.
constexpr const char* kArtworkFontLists[] = {
    "AR PL UMing CN, Noto Serif CJK SC, serif",
    "Arial, Liberation Sans, sans-serif",
};

QStringList FamiliesOf(const QString& cssList) {
  QStringList families;
  for (QString family : cssList.split(',', Qt::SkipEmptyParts)) {
    family = family.trimmed();
    if (family.size() >= 2 && (family.front() == '"' || family.front() == '\'')) {
      family = family.mid(1, family.size() - 2);
    }
    families.append(family);
  }
  return families;
}

// Qt's messages while an ExitIfNoDisplay lives.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // The only fatal message while the QApplication is made: no platform plugin could start,
    // that is no display could be opened.
    std::fprintf(stderr, "zub: no display could be opened (%s)\n", DisplaysNamed().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages->push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("zub %s\n", ZUB_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> RefuseOtherArguments(const QApplication& app) {
  const QStringList args = app.arguments();
  if (args.size() <= 1) return std::nullopt;
  std::fprintf(stderr, "zub: unknown argument '%s' (zub --help lists the options)\n",
               args[1].toLocal8Bit().constData());
  return 2;
}

std::optional<std::string> PreferredPlatform(int argc, char** argv) {
  auto set = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  if (set("QT_QPA_PLATFORM")) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "-platform") return std::nullopt;
  }
  const char* session = std::getenv("XDG_SESSION_TYPE");
  bool wayland =
      set("WAYLAND_DISPLAY") || (session != nullptr && std::string_view(session) == "wayland");
  if (!wayland || !set("DISPLAY")) return std::nullopt;
  return "xcb;wayland";
}

namespace {

class Unmaximiser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && window != nullptr &&
        (window->windowState() & kLarge) != 0) {
      QPointer<QWidget> guarded(window);
      QTimer::singleShot(0, window, [guarded, kLarge] {
        if (guarded) guarded->setWindowState(guarded->windowState() & ~kLarge);
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void KeepUnmaximised(QWidget& window) { window.installEventFilter(new Unmaximiser(&window)); }

ExitIfNoDisplay::ExitIfNoDisplay() {
  heldMessages = new std::vector<HeldMessage>();
  previousHandler = qInstallMessageHandler(HoldOrExit);
}

ExitIfNoDisplay::~ExitIfNoDisplay() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& m : *heldMessages) {
    QMessageLogContext context(nullptr, 0, nullptr,
                               m.category.empty() ? nullptr : m.category.c_str());
    previousHandler(m.type, context, m.text);
  }
  delete heldMessages;
  heldMessages = nullptr;
}

void SetUpApplication(QApplication& app) {
  app.setApplicationName("zub");
  app.setDesktopFileName(kAppId);
  app.setStyle(QStyleFactory::create("Fusion"));
  // The window is Chinese on every desktop, so are Qt's own texts: the message boxes' standard
  // button ("确定") and the text boxes' context menu (Debian: qt6-translations-l10n; without it
  // they stay English).
  auto* qtTexts = new QTranslator(&app);
  if (qtTexts->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts);
  }
  // The design's faces stand for the core's fall-back faces where they are not installed ("宋体"
  // for the Song faces the packages bring, the Latin faces for their metric twins).
  for (std::string_view face : DesignFaces()) {
    QStringList fallbacks;
    for (std::string_view other : FallbacksOf(face).faces) fallbacks.append(Q(other));
    QFont::insertSubstitutions(Q(face), fallbacks);
  }
  for (const char* list : kArtworkFontLists) QFont::insertSubstitutions(list, FamiliesOf(list));
  // Every control of the window shows the window's own font. As the application's default it
  // also spares each text box a first layout in the desktop's font (and the loading of that font)
  // before it gets its own. Message boxes, menus and tooltips keep the desktop's font.
  const QFont desktop = QApplication::font();
  QApplication::setFont(WindowFont());
  for (const char* kind : {"QMessageBox", "QMenu", "QTipLabel"}) {
    QApplication::setFont(desktop, kind);
  }
}

int Run(QApplication& app) {
  SingleInstance instance;
  QtHost host(&instance);
  FormModel form(host);
  BuildForm1(form);
  form.RaiseLoad();
  if (form.Ended()) return 0;  // another copy runs: it keeps the window

  FormWindow window(form);
  host.SetWindow(&window);
  KeepUnmaximised(window);
  if (QScreen* screen = app.primaryScreen()) {
    QRect area = screen->availableGeometry();
    window.move(area.center() - window.rect().center());
  }
  window.show();
  int code = app.exec();
  host.SetWindow(nullptr);
  return code;
}

}  // namespace zub::ui
