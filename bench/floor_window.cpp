// The start-up floor for startup.sh: the least a Qt Widgets window of the program's shape needs.
// One fixed window of the program's size with a tab widget of seven pages, and on each page plain
// labels, line edits and push buttons at fixed positions: 252 on the pages, 261 widgets with the
// pages, the tab widget and the window. No artwork, no style set up, no model behind them. The
// default font, or the family named by the first argument (the program's Song face, say, to tell
// what the face alone costs).
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace {

const char* const kPageCaptions[] = {"空芯电感", "衰减器",   "幅度均衡", "分支分配",
                                     "微带线",   "电缆阻抗", "工程常量"};
// Per page: 5 rows of two (label, line edit, unit label) and 6 buttons, 36 widgets.
constexpr int kRows = 5;
constexpr int kButtons = 6;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc > 1) app.setFont(QFont(QString::fromLocal8Bit(argv[1])));
  QWidget window;
  window.setWindowTitle("floor_window");
  window.setFixedSize(613, 428);  // the program's 9195 × 6420 twips at 96 dpi

  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(32, 38, 559, 361);
  for (const char* caption : kPageCaptions) {
    auto* page = new QWidget;
    for (int row = 0; row < kRows; ++row) {
      const int y = 12 + row * 34;
      for (int column = 0; column < 2; ++column) {
        const int x = 10 + column * 270;
        auto* label = new QLabel(QString("参数 %1").arg(row * 2 + column + 1), page);
        label->setGeometry(x, y, 70, 24);
        auto* edit = new QLineEdit(QString::number(75.0 + row * 0.5 + column, 'f', 3), page);
        edit->setGeometry(x + 75, y, 110, 24);
        auto* unit = new QLabel(column == 0 ? "nH" : "mm", page);
        unit->setGeometry(x + 190, y, 40, 24);
      }
    }
    for (int b = 0; b < kButtons; ++b) {
      auto* button = new QPushButton(QString("计算 %1").arg(b + 1), page);
      button->setGeometry(10 + (b % 3) * 180, 190 + (b / 3) * 40, 170, 30);
    }
    tabs->addTab(page, QString::fromUtf8(caption));
  }
  window.show();
  return app.exec();
}
