#include <QApplication>

#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zub::ui::SetUpApplication(app);
  return zub::ui::Run(app);
}
