#include "ui/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>

#include "calc/form.h"
#include "ui/binder.h"
#include "ui/qt_host.h"
#include "ui/single_instance.h"

namespace zub::ui {

FontConfigurationReader::FontConfigurationReader() : thread_([] { FcInit(); }) {}

void FontConfigurationReader::Wait() {
  if (thread_.joinable()) thread_.join();
}

void SetUpApplication(QApplication& app) {
  app.setApplicationName("zub");
  app.setDesktopFileName(kAppId);
  app.setStyle(QStyleFactory::create("Fusion"));
  // "宋体" is a Song (Ming) face: on Debian a plain look-up falls back to a sans-serif face, so
  // name the Song faces that the packages bring. The Latin faces map to their metric twins.
  QFont::insertSubstitutions("宋体", {"AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo"});
  QFont::insertSubstitutions("Arial Black", {"Liberation Sans", "Arimo"});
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
