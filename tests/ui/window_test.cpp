// The real Qt window over the form model: every control becomes a widget at its twip position,
// clicks run the handlers, results show in the widgets, and message boxes are modal boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "calc/form.h"
#include "ui/application.h"
#include "ui/binder.h"
#include "ui/qt_host.h"

namespace zub::ui {
namespace {

// Answers every message box with OK and records it; a box nobody expects fails the test instead
// of hanging it.
class BoxWatcher {
 public:
  BoxWatcher() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
        box->accept();
      }
    });
    timer_.start();
  }
  struct Seen {
    std::string title, text;
    QMessageBox::Icon icon;
  };
  std::vector<Seen> seen;

 private:
  QTimer timer_;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : host(nullptr), form(host) {
    BuildForm1(form);
    form.RaiseLoad();
    window = std::make_unique<FormWindow>(form);
    host.SetWindow(window.get());
    window->show();
  }
  ~WindowTest() override { host.SetWindow(nullptr); }

  template <class W>
  W* Widget(const char* name) {
    auto* w = qobject_cast<W*>(window->WidgetOf(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  QtHost host;
  FormModel form;
  std::unique_ptr<FormWindow> window;
};

TEST_F(WindowTest, ClickingTheButtonShowsTheInductanceInTheWidget) {
  auto* button = Widget<QPushButton>("Command1");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Widget<QLineEdit>("Text2")->text().toStdString(), "228.73");
  EXPECT_EQ(Widget<QLineEdit>("Text4")->text().toStdString(), "12.5");
}

TEST_F(WindowTest, TypingIsSeenByTheModelAndBadInputShowsTheBox) {
  BoxWatcher watcher;
  auto* code = Widget<QLineEdit>("Text1");
  code->selectAll();
  QTest::keyClicks(code, "abc");
  EXPECT_EQ(form.Text("Text1"), "abc");
  QTest::mouseClick(Widget<QPushButton>("Command1"), Qt::LeftButton);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, "参数输入错误！");
  EXPECT_EQ(watcher.seen[0].title, "错误信息");
  EXPECT_EQ(watcher.seen[0].icon, QMessageBox::Warning);
  EXPECT_EQ(Widget<QLineEdit>("Text2")->text().toStdString(), "");
}

TEST_F(WindowTest, EnterInTheCodeFieldFocusesTheButtonAndEnterOnItComputes) {
  auto* code = Widget<QLineEdit>("Text1");
  code->setFocus();
  QTest::keyClick(code, Qt::Key_Return);
  EXPECT_EQ(form.Focus(), "Command1");
  EXPECT_EQ(Widget<QLineEdit>("Text2")->text().toStdString(), "");
  QTest::keyClick(Widget<QPushButton>("Command1"), Qt::Key_Return);
  EXPECT_EQ(Widget<QLineEdit>("Text2")->text().toStdString(), "228.73");
}

TEST_F(WindowTest, CheckBoxRuleShowsInTheWidgets) {
  QTest::mouseClick(window->WidgetOf("Option2"), Qt::LeftButton, {}, QPoint(5, 8));
  auto* check1 = Widget<QCheckBox>("Check1");
  auto* check2 = Widget<QCheckBox>("Check2");
  auto* check3 = Widget<QCheckBox>("Check3");
  EXPECT_TRUE(check1->isEnabled());
  check1->click();
  check2->click();
  check3->click();  // refused: both partners are checked
  EXPECT_TRUE(check1->isChecked());
  EXPECT_TRUE(check2->isChecked());
  EXPECT_FALSE(check3->isChecked());
  EXPECT_FALSE(Widget<QLineEdit>("Text5")->isEnabled());
  EXPECT_TRUE(Widget<QLineEdit>("Text3")->isEnabled());
}

TEST_F(WindowTest, WidgetsSitAtTheirTwipPositions) {
  for (const Control& c : form.Controls()) {
    if (c.kind == Kind::Line || c.kind == Kind::SSTab || c.spec->autoSize) continue;
    QWidget* w = window->WidgetOf(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    if (c.container.rfind("Picture", 0) == 0) continue;  // inside a picture's border
    EXPECT_EQ(w->geometry(), QRect(Px(c.left), Px(c.top), Px(c.width), Px(c.height))) << c.name;
  }
  EXPECT_EQ(window->size(), QSize(613, 428));
}

TEST_F(WindowTest, TheSearchListGoesToAPlainTextBox) {
  auto* wanted = Widget<QLineEdit>("Text6");
  QTest::keyClicks(wanted, "100");
  QTest::mouseClick(window->WidgetOf("Option3"), Qt::LeftButton, {}, QPoint(5, 8));
  QTest::mouseClick(Widget<QPushButton>("Command2"), Qt::LeftButton);
  auto* list = Widget<QPlainTextEdit>("Text7");
  EXPECT_EQ(list->document()->blockCount(), 11);  // ten lines and the empty one after the last
  EXPECT_TRUE(list->toPlainText().startsWith("001  15235050   100.71nH  12.59mm\n"));
}

TEST_F(WindowTest, TheReferenceSheetOpensOverEverything) {
  QWidget* sheet = window->WidgetOf("Picture16");
  EXPECT_FALSE(sheet->isVisible());
  form.SelectPage(6);
  window->Sync();
  QTest::mouseClick(window->WidgetOf("Picture17"), Qt::LeftButton);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->pos(), QPoint(20, 10));
  EXPECT_EQ(window->childAt(QPoint(200, 200)), sheet);
  QTest::mouseClick(sheet, Qt::LeftButton);
  EXPECT_FALSE(sheet->isVisible());
}

}  // namespace
}  // namespace zub::ui

int main(int argc, char** argv) {
  // Offscreen, at scale 1, with a private runtime folder: no display is needed and nothing of
  // the user's session is touched.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "1");
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QApplication app(argc, argv);
  zub::ui::SetUpApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
