#include "ui/qt_host.h"

#include <QMessageBox>

#include "ui/binder.h"
#include "ui/single_instance.h"

namespace zub::ui {

void QtHost::ShowMessage(const Message& m) {
  if (window_ != nullptr) window_->Sync();
  QMessageBox::Icon icon = m.icon == Icon::Warning    ? QMessageBox::Warning
                           : m.icon == Icon::Question ? QMessageBox::Question
                                                      : QMessageBox::NoIcon;
  QMessageBox box(icon, QString::fromStdString(m.title), QString::fromStdString(m.text),
                  QMessageBox::Ok, window_);
  box.setObjectName("zubMessageBox");
  box.exec();
}

bool QtHost::AnotherInstanceRunning() {
  return instance_ != nullptr && instance_->AnotherRunning();
}

}  // namespace zub::ui
