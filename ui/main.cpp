#include <QApplication>

#include "ui/application.h"

int main(int argc, char** argv) {
  zub::ui::FontConfigurationReader fonts;
  QApplication app(argc, argv);
  fonts.Wait();
  zub::ui::SetUpApplication(app);
  return zub::ui::Run(app);
}
