// The real Qt window over the form model: every control becomes a widget at its twip position,
// clicks run the handlers, results show in the widgets, and message boxes are modal boxes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "calc/form.h"
#include "frame/window_layout.h"
#include "offscreen_main.h"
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

class WindowTest : public testing::ShownWindow {
 protected:
  template <class W>
  W* Widget(const char* name) {
    auto* w = qobject_cast<W*>(window->WidgetOf(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

// Only the current page is built before the window first shows; its fields are named just after
// the first paint. Another page is built when it is first shown, with what the model wrote to it
// meanwhile, and named at once.
TEST(LazyPages, EachPageIsBuiltWhenItIsFirstShown) {
  testing::OpenedWindow opened(testing::OpenedWindow::Show::Later);
  FormModel& form = opened.form;
  FormWindow& window = *opened.window;
  EXPECT_NE(window.findChild<QWidget*>("Text1"), nullptr);
  EXPECT_EQ(window.findChild<QWidget*>("Text8"), nullptr);
  form.UserClick("Option7");  // a write to a page not built yet
  window.Sync();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(!window.findChild<QWidget*>("Text1")->accessibleName().isEmpty());
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(window.findChild<QWidget*>("Text8"), nullptr);  // page 1 has not been shown

  QTest::mouseClick(window.findChild<QTabBar*>(), Qt::LeftButton, {},
                    window.findChild<QTabBar*>()->tabRect(1).center());
  EXPECT_EQ(form.CurrentPage(), 1);
  auto* text8 = window.findChild<QWidget*>("Text8");
  ASSERT_NE(text8, nullptr);
  EXPECT_TRUE(text8->isVisible());
  EXPECT_FALSE(window.findChild<QWidget*>("Picture4")->isVisibleTo(&window));
  EXPECT_TRUE(window.findChild<QWidget*>("Label28")->isVisible());
  EXPECT_FALSE(text8->accessibleName().isEmpty());
  EXPECT_EQ(window.findChild<QWidget*>("Text48"), nullptr);  // page 2 still unbuilt
}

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
    if (c.kind == Kind::Line || c.kind == Kind::SSTab || c.design->autoSize) continue;
    QWidget* w = window->WidgetOf(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    if (c.container.rfind("Picture", 0) == 0) continue;  // inside a picture's border
    QRect model(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
    if (c.kind == Kind::Label) {
      // A label whose caption the substituted face would cut off grows to fit (layout_tests
      // checks by how much); it never moves or shrinks.
      EXPECT_EQ(w->pos(), model.topLeft()) << c.name;
      EXPECT_TRUE(w->geometry().contains(model)) << c.name;
      continue;
    }
    EXPECT_EQ(w->geometry(), model) << c.name;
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

// The keyboard: Tab takes each calculator of a page in turn, its inputs, its button, then its
// results; Enter and Space on a focused button run it.

struct PageOrder {
  int page;
  std::vector<std::string> stops;
};

// The core's Tab stops of every page (each calculator's inputs, then its button, then its
// results; the core's tests hold the order itself): the order the window must follow.
std::vector<PageOrder> TabOrders(const FormModel& form) {
  std::vector<PageOrder> orders;
  for (int page = 0; page < kPageCount; ++page) {
    PageOrder order{page, {}};
    for (const Control* c : TabStops(form, page)) order.stops.push_back(c->name);
    orders.push_back(std::move(order));
  }
  return orders;
}

class KeyboardTest : public WindowTest {
 protected:
  KeyboardTest() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void ShowPage(int page) {
    form.SelectPage(page);
    window->Sync();
  }
  QTabBar* Tabs() { return window->findChild<QTabBar*>(); }
  // The control that has the keyboard focus ("" for none, "tabs" for the tab strip).
  std::string Focused() {
    QWidget* w = QApplication::focusWidget();
    if (w == Tabs()) return "tabs";
    for (; w != nullptr; w = w->parentWidget()) {
      if (!w->objectName().isEmpty() && window->WidgetOf(w->objectName().toStdString()) == w) {
        return w->objectName().toStdString();
      }
    }
    return "";
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

TEST_F(KeyboardTest, EveryInputButtonAndClickablePictureOfAPageIsATabStopInTheCoresOrder) {
  std::set<std::string> listed;
  for (const PageOrder& order : TabOrders(form))
    listed.insert(order.stops.begin(), order.stops.end());
  for (const Control& c : form.Controls()) {
    bool input = c.kind == Kind::TextBox || c.kind == Kind::CommandButton ||
                 c.kind == Kind::OptionButton || c.kind == Kind::CheckBox ||
                 (c.kind == Kind::PictureBox && (c.name == "Picture7" || c.name == "Picture17"));
    EXPECT_EQ(listed.count(c.name), input ? 1u : 0u) << c.name;
    EXPECT_EQ(window->WidgetOf(c.name)->focusPolicy() & Qt::TabFocus, input ? Qt::TabFocus : 0)
        << c.name;
  }
  // The chain of tab stops, disabled ones included: the tab strip, then each page in turn.
  std::vector<std::string> chain;
  std::map<QWidget*, std::string> names;
  for (const std::string& name : listed) names[window->WidgetOf(name)] = name;
  for (QWidget* w = Tabs()->nextInFocusChain(); w != Tabs(); w = w->nextInFocusChain()) {
    if (auto it = names.find(w); it != names.end()) chain.push_back(it->second);
  }
  std::vector<std::string> expected;
  for (const PageOrder& order : TabOrders(form)) {
    expected.insert(expected.end(), order.stops.begin(), order.stops.end());
  }
  EXPECT_EQ(chain, expected);
}

TEST_F(KeyboardTest, TabAndShiftTabWalkThePageShownAndComeBackToTheTabStrip) {
  for (const PageOrder& order : TabOrders(form)) {
    SCOPED_TRACE(order.page);
    ShowPage(order.page);
    std::vector<std::string> expected;  // what can take the focus now: enabled and shown
    for (const std::string& name : order.stops) {
      if (form.Get(name).enabled && form.Get(name).visible) expected.push_back(name);
    }
    Tabs()->setFocus(Qt::TabFocusReason);
    std::vector<std::string> forward;
    for (std::size_t i = 0; i <= expected.size(); ++i) {
      Press(Qt::Key_Tab);
      forward.push_back(Focused());
    }
    std::vector<std::string> wanted = expected;
    wanted.push_back("tabs");
    EXPECT_EQ(forward, wanted);
    std::vector<std::string> backward;
    for (std::size_t i = 0; i <= expected.size(); ++i) {
      Press(Qt::Key_Backtab, Qt::ShiftModifier);
      backward.push_back(Focused());
    }
    std::reverse(wanted.begin(), wanted.end() - 1);
    EXPECT_EQ(backward, wanted);
  }
}

TEST_F(KeyboardTest, AStartingPageSkipsWhatItsModeDisables) {
  // After start the coil page is in type-number mode: the three sizes and their boxes are off.
  ShowPage(0);
  Tabs()->setFocus(Qt::TabFocusReason);
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    Press(Qt::Key_Tab);
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Picture7", "Option1", "Text1", "Option2", "Command1"}));
}

TEST_F(KeyboardTest, AFieldAHandlerMovesTakesItsPlaceInTheNewRow) {
  // The bridged T has one impedance: the input field goes and the output field moves up beside
  // the resistor button.
  ShowPage(1);
  QTest::mouseClick(window->WidgetOf("Option9"), Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_FALSE(window->WidgetOf("Text8")->isVisible());
  Tabs()->setFocus(Qt::TabFocusReason);
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    Press(Qt::Key_Tab);
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Option7", "Option8", "Option9", "Text9", "Text10",
                                            "Command7", "Text11", "Text12", "Text13", "Command8"}));
}

TEST_F(KeyboardTest, TabLeavesTheSearchListInsteadOfTypingIntoIt) {
  window->WidgetOf("Text7")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "tabs");  // the list is the page's last stop
  EXPECT_EQ(form.Text("Text7"), "");
  window->WidgetOf("Text7")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "Command2");
  EXPECT_EQ(form.Text("Text7"), "");
}

TEST_F(KeyboardTest, EnterAndSpaceOnAFocusedButtonRunIt) {
  struct Case {
    const char* what;
    int page;
    const char* button;
    Qt::Key key;
    const char* field;
    const char* result;
  };
  const Case cases[] = {
      {"Enter on the coil picture button", 0, "Command1", Qt::Key_Return, "Text2", "228.73"},
      {"Space on the coil picture button", 0, "Command1", Qt::Key_Space, "Text2", "228.73"},
      {"Enter on the pad caption button", 1, "Command7", Qt::Key_Return, "Text11", "144.503"},
      {"Space on the pad caption button", 1, "Command7", Qt::Key_Space, "Text11", "144.503"},
      {"keypad Enter on the cable button", 5, "Command10", Qt::Key_Enter, "Text24", "1.001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetText(c.field, "");
    ShowPage(c.page);
    window->WidgetOf(c.button)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focused(), c.button);
    Press(c.key);
    EXPECT_EQ(form.Text(c.field), c.result);
    EXPECT_EQ(Widget<QLineEdit>(c.field)->text().toStdString(), c.result);
  }
}

// The reference sheet from the keyboard: the thumbnail opens it, the sheet keeps the focus while
// shown and nothing underneath moves, and closing it gives the focus back to the thumbnail.

struct SheetKey {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

const SheetKey kOpeningKeys[] = {
    {"space", Qt::Key_Space, Qt::NoModifier},
    {"return", Qt::Key_Return, Qt::NoModifier},
    {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier},
};

const SheetKey kClosingKeys[] = {
    {"escape", Qt::Key_Escape, Qt::NoModifier},
    {"return", Qt::Key_Return, Qt::NoModifier},
    {"space", Qt::Key_Space, Qt::NoModifier},
};

const SheetKey kKeysTheSheetKeeps[] = {
    {"tab", Qt::Key_Tab, Qt::NoModifier},
    {"shift tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"left", Qt::Key_Left, Qt::NoModifier},
    {"right", Qt::Key_Right, Qt::NoModifier},
    {"up", Qt::Key_Up, Qt::NoModifier},
    {"down", Qt::Key_Down, Qt::NoModifier},
    {"ctrl tab", Qt::Key_Tab, Qt::ControlModifier},
    {"ctrl shift tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {"ctrl page down", Qt::Key_PageDown, Qt::ControlModifier},
    {"ctrl page up", Qt::Key_PageUp, Qt::ControlModifier},
};

TEST_F(KeyboardTest, TheThumbnailOpensTheSheetAndTheSheetKeepsTheKeyboardUntilClosed) {
  QWidget* sheet = window->WidgetOf("Picture16");
  ShowPage(6);
  Tabs()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focused(), "Picture17");
  for (const SheetKey& open : kOpeningKeys) {
    for (const SheetKey& close : kClosingKeys) {
      SCOPED_TRACE(std::string(open.what) + " then " + close.what);
      Press(open.key, open.modifiers);
      ASSERT_TRUE(sheet->isVisible());
      EXPECT_TRUE(form.Get("Picture16").visible);
      EXPECT_EQ(Focused(), "Picture16");
      for (const SheetKey& kept : kKeysTheSheetKeeps) {
        Press(kept.key, kept.modifiers);
        EXPECT_EQ(Focused(), "Picture16") << kept.what;
        EXPECT_EQ(form.CurrentPage(), 6) << kept.what;
        EXPECT_TRUE(sheet->isVisible()) << kept.what;
      }
      Press(close.key, close.modifiers);
      EXPECT_FALSE(sheet->isVisible());
      EXPECT_FALSE(form.Get("Picture16").visible);
      EXPECT_EQ(Focused(), "Picture17");
    }
  }
}

TEST_F(KeyboardTest, AClickOnTheSheetAlsoGivesTheFocusBackToTheThumbnail) {
  QWidget* sheet = window->WidgetOf("Picture16");
  ShowPage(6);
  QTest::mouseClick(window->WidgetOf("Picture17"), Qt::LeftButton);
  ASSERT_TRUE(sheet->isVisible());
  EXPECT_EQ(Focused(), "Picture16");
  QTest::mouseClick(sheet, Qt::LeftButton);
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(Focused(), "Picture17");
}

TEST_F(KeyboardTest, TheCoilPhotoShowsItsHelpFromTheKeyboard) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    BoxWatcher watcher;
    ShowPage(0);
    Tabs()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "Picture7");
    Press(key);
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].title, "ZUB201b");
    EXPECT_TRUE(watcher.seen[0].text.starts_with("【HELP】")) << watcher.seen[0].text;
    // The photo keeps the window's focus for when the window is active again.
    EXPECT_EQ(window->focusWidget(), window->WidgetOf("Picture7"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
}

// Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the previous one,
// from the last round to the first, whichever control has the focus; the focus goes to the new
// page, and nothing is typed anywhere.
struct PageKeyCase {
  const char* from;  // the control with the focus ("tabs": the tab strip)
  int page;          // the page it is on
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int next;
};

const PageKeyCase kPageKeys[] = {
    {"tabs", 0, Qt::Key_Tab, Qt::ControlModifier, 1},
    {"tabs", 0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 6},
    {"Text1", 0, Qt::Key_Tab, Qt::ControlModifier, 1},
    {"Text1", 0, Qt::Key_PageDown, Qt::ControlModifier, 1},
    {"Text7", 0, Qt::Key_Tab, Qt::ControlModifier, 1},
    {"Text7", 0, Qt::Key_PageUp, Qt::ControlModifier, 6},
    {"Option1", 0, Qt::Key_PageDown, Qt::ControlModifier, 1},
    {"Picture7", 0, Qt::Key_Tab, Qt::ControlModifier, 1},
    {"Command1", 0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 6},
    {"Text11", 1, Qt::Key_PageUp, Qt::ControlModifier, 0},
    {"Command7", 1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
    {"Text14", 5, Qt::Key_Tab, Qt::ControlModifier, 6},
    {"Picture17", 6, Qt::Key_Tab, Qt::ControlModifier, 0},
    {"Picture17", 6, Qt::Key_PageUp, Qt::ControlModifier, 5},
};

TEST_F(KeyboardTest, CtrlTabAndCtrlPageKeysChangePagesFromAnywhere) {
  for (const PageKeyCase& c : kPageKeys) {
    SCOPED_TRACE(std::string(c.from) + " on page " + std::to_string(c.page) + " to page " +
                 std::to_string(c.next));
    ShowPage(c.page);
    QWidget* from = std::string_view(c.from) == "tabs" ? Tabs() : window->WidgetOf(c.from);
    from->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focused(), c.from);
    std::map<std::string, std::string> texts;
    for (const Control& control : form.Controls()) texts[control.name] = control.text;
    Press(c.key, c.modifiers);
    EXPECT_EQ(form.CurrentPage(), c.next);
    EXPECT_EQ(Tabs()->currentIndex(), c.next);
    if (std::string_view(c.from) == "tabs") {
      EXPECT_EQ(Focused(), "tabs");
    } else {
      // The first control of the new page that can take the focus.
      std::string first;
      for (const PageOrder& order : TabOrders(form)) {
        if (order.page != c.next) continue;
        for (const std::string& name : order.stops) {
          if (first.empty() && form.Get(name).enabled && form.Get(name).visible) first = name;
        }
      }
      EXPECT_EQ(Focused(), first);
    }
    for (const Control& control : form.Controls()) {
      EXPECT_EQ(control.text, texts[control.name]) << control.name;
    }
  }
}

TEST_F(KeyboardTest, TheArrowKeysSelectTheNextOptionOfAGroup) {
  ShowPage(0);
  window->WidgetOf("Option4")->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(form.Get("Option4").value, 1);
  Press(Qt::Key_Down);
  EXPECT_EQ(Focused(), "Option5");
  EXPECT_EQ(form.Get("Option5").value, 1);
  EXPECT_EQ(form.Get("Option4").value, 0);
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(Focused(), "Option3");
  EXPECT_EQ(form.Get("Option3").value, 1);
  EXPECT_EQ(form.Get("Option5").value, 0);
  // Tab still stops at each one of the group.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Option4");
}

// What a screen reader speaks for a widget.
std::string SpokenName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a == nullptr ? "" : a->text(QAccessible::Name).toStdString();
}

TEST_F(WindowTest, EveryTextBoxIsSpokenByANameOfItsOwnOnItsPage) {
  std::map<std::string, std::string> seen;  // page and name -> the box
  int boxes = 0;
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::TextBox) continue;
    ++boxes;
    std::string name = SpokenName(window->WidgetOf(c.name));
    EXPECT_FALSE(name.empty()) << c.name;
    std::string container = c.container;
    while (const Control* holder = form.Find(container)) container = holder->container;
    auto [it, fresh] = seen.emplace(container + " " + name, c.name);
    EXPECT_TRUE(fresh) << c.name << " and " << it->second << " are both \"" << name << "\"";
  }
  EXPECT_EQ(boxes, 72);
}

TEST_F(WindowTest, ATextBoxIsSpokenByItsCaptionAndUnit) {
  struct Case {
    const char* box;
    const char* name;
  };
  const Case cases[] = {
      {"Text8", "输入阻抗 Ω"},    // caption left, unit right
      {"Text10", "衰 减 量 dB"},  // the caption's own blanks kept
      {"Text3", "内  径φ mm"},    // a check box's caption serves as the caption
      {"Text1", "型  号"},        // and an option button's
      {"Text6", "标称电感量 nH"},
      {"Text35", "理想分配损耗"},  // the caption above the box
      {"Text42", "TAP"},
      {"Text48", "均衡dB数  (AdB) dB"},
      {"Text51", "L1"},          // "L1" is not Text48's second unit
      {"Text54", "C1"},          // nor the note further right Text54's unit
      {"Text65", "介电常数εr"},  // the next column's caption is not its unit
      {"Text69", "电感量L0 nH/mm"},
      {"Text73", "电感量 nH"},            // inside a picture box
      {"Text11", "R1"},                   // inside a frame
      {"Text7", "匹配电感"},              // no caption: its frame's
      {"Text14", "D 外导体内径 (mm) 1"},  // the headings drawn on its row of the table
      {"Text33", "Z0 阻抗 (Ω) 5"},
      {"Text37", "线圈B1匝数N1"},  // what the box holds, where no caption says it
      {"Text41", "估算分支损耗"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpokenName(window->WidgetOf(c.box)), c.name) << c.box;
  }
}

TEST_F(WindowTest, ABoxNamedByItsFrameFollowsTheFramesCaption) {
  QTest::keyClicks(Widget<QLineEdit>("Text6"), "100");
  QTest::mouseClick(Widget<QPushButton>("Command2"), Qt::LeftButton);
  EXPECT_EQ(SpokenName(window->WidgetOf("Text7")), form.Caption("Frame1"));
  EXPECT_NE(form.Caption("Frame1"), "匹配电感");
}

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

TEST_F(WindowTest, TheWindowIsAFrameAndOptionButtonsAreRadioButtons) {
  EXPECT_EQ(Accessible(window.get())->role(), QAccessible::Window);
  EXPECT_EQ(Accessible(window.get())->text(QAccessible::Name).toStdString(),
            "ZUB version 2.01 beta");
  int options = 0;
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::OptionButton) continue;
    ++options;
    QAccessibleInterface* a = Accessible(window->WidgetOf(c.name));
    EXPECT_EQ(a->role(), QAccessible::RadioButton) << c.name;
    EXPECT_EQ(a->state().checked, c.value != 0) << c.name;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.caption) << c.name;
  }
  EXPECT_EQ(options, 9);
}

TEST_F(WindowTest, PicturesAreImagesOrButtonsNamedByWhatTheyShow) {
  int pictures = 0;
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::PictureBox) continue;
    ++pictures;
    QAccessibleInterface* a = Accessible(window->WidgetOf(c.name));
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.design->description) << c.name;
    const bool clickable = c.name == "Picture7" || c.name == "Picture16" || c.name == "Picture17";
    EXPECT_EQ(a->role(), clickable ? QAccessible::Button : QAccessible::Graphic) << c.name;
    if (clickable) {
      ASSERT_NE(a->actionInterface(), nullptr) << c.name;
      EXPECT_TRUE(
          a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
          << c.name;
    }
  }
  EXPECT_EQ(pictures, 17);
  EXPECT_EQ(Accessible(window->WidgetOf("Picture7"))->text(QAccessible::Description).toStdString(),
            "单击帮助");
  // Pressing the thumbnail opens the sheet.
  form.SelectPage(6);
  window->Sync();
  Accessible(window->WidgetOf("Picture17"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(form.Get("Picture16").visible);
}

TEST_F(KeyboardTest, OnlyTheTabStripsFocusMakesTheCurrentPageTabFocused) {
  QAccessibleInterface* strip = Accessible(Tabs());
  ASSERT_EQ(strip->role(), QAccessible::PageTabList);
  ASSERT_EQ(strip->childCount(), kPageCount);
  auto focusedTabs = [&] {
    std::vector<int> tabs;
    for (int i = 0; i < strip->childCount(); ++i) {
      if (strip->child(i)->state().focused) tabs.push_back(i);
    }
    return tabs;
  };
  ShowPage(2);
  window->WidgetOf("Text48")->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), "Text48");
  EXPECT_EQ(focusedTabs(), std::vector<int>{});
  EXPECT_TRUE(strip->child(2)->state().selected);
  EXPECT_TRUE(Accessible(window->WidgetOf("Text48"))->state().focused);
  Tabs()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focusedTabs(), std::vector<int>{2});
  EXPECT_EQ(strip->child(4)->text(QAccessible::Name).toStdString(), "微带线");
  EXPECT_EQ(strip->child(4)->role(), QAccessible::PageTab);
  strip->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.CurrentPage(), 4);
  EXPECT_EQ(strip->indexOfChild(strip->child(4)), 4);
}

TEST_F(WindowTest, PictureButtonsAreSpokenAsTheirTooltips) {
  int buttons = 0;
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::CommandButton || c.design->style != 1) continue;
    ++buttons;
    EXPECT_FALSE(c.toolTip.empty()) << c.name;
    EXPECT_EQ(SpokenName(window->WidgetOf(c.name)), c.toolTip) << c.name;
  }
  EXPECT_EQ(buttons, 7);
}

}  // namespace
}  // namespace zub::ui

int main(int argc, char** argv) { return zub::ui::testing::RunOffscreen(argc, argv, "1"); }
