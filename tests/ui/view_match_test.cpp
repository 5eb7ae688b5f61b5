// What the desktop window really shows for every control, compared with the presenter's view of
// it: rectangle, font, text and back colour, alignment, border, enabled, visible, Tab stop and
// spoken name. A rule the window leaves out fails here.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <functional>
#include <ostream>

#include "case_names.h"
#include "frame/presenter.h"
#include "offscreen_main.h"
#include "ui/qt_convert.h"
#include "ui/widgets.h"

namespace zub::ui {
namespace {

struct Moment {
  const char* name;
  std::function<void(FormModel&)> reach;  // the user's actions that lead to it
};

void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

const Moment kMoments[] = {
    {"at design time", [](FormModel&) {}},
    {"after the coil search",
     [](FormModel& f) {
       f.UserSetText("Text6", "100");
       f.UserClick("Command2");
     }},
    {"after the split loss", [](FormModel& f) { f.UserClick("Command11"); }},
    {"with another pad", [](FormModel& f) { f.UserClick("Option9"); }},
    {"with the reference sheet shown", [](FormModel& f) { f.UserClick("Picture17"); }},
};

class ViewMatch : public testing::ShownWindow, public ::testing::WithParamInterface<Moment> {};

Qt::Alignment Horizontal(Qt::Alignment a) { return a & Qt::AlignHorizontal_Mask; }

Qt::Alignment Expected(Alignment a) {
  return a == Alignment::Centre  ? Qt::AlignHCenter
         : a == Alignment::Right ? Qt::AlignRight
                                 : Qt::AlignLeft;
}

TEST_P(ViewMatch, EveryControlShowsWhatThePresenterSays) {
  GetParam().reach(form);
  window->Sync();
  Presenter& presenter = window->Presentation();
  int compared = 0;
  for (const Control& c : form.Controls()) {
    SCOPED_TRACE(c.name);
    const ControlView v = presenter.View(c);
    QWidget* w = window->WidgetOf(c.name);
    ASSERT_NE(w, nullptr);
    ++compared;

    // Where it lies: the view's rectangle, inside a picture's border; a label or a choice may
    // only grow to show its whole caption, a control sized to its content keeps its corner.
    QRect expected(v.rect.left, v.rect.top, v.rect.width, v.rect.height);
    if (auto* picture = dynamic_cast<PictureWidget*>(w->parentWidget())) {
      expected.translate(picture->contentsRect().topLeft());
    }
    const QRect shown = w->geometry();
    if (v.autoSize) {
      EXPECT_EQ(shown.topLeft(), expected.topLeft());
    } else if (v.kind == Kind::Label || v.kind == Kind::OptionButton || v.kind == Kind::CheckBox) {
      EXPECT_TRUE(shown.contains(expected)) << "shown at " << shown.x() << "," << shown.y();
    } else {
      EXPECT_EQ(shown, expected);
    }

    EXPECT_EQ(w->isEnabledTo(w->parentWidget()), v.enabled);
    EXPECT_EQ(w->isVisibleTo(w->parentWidget()), v.visible);
    EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, v.tabStop);
    if (!v.spokenName.empty()) {
      EXPECT_EQ(w->accessibleName().toStdString(), v.spokenName);
    }

    if (v.kind == Kind::Line || v.kind == Kind::SSTab) continue;
    const QFont font = w->font();
    EXPECT_EQ(font.family(), InstalledFamily(v.font.face));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), v.font.points);
    EXPECT_EQ(font.bold(), v.font.bold);
    EXPECT_EQ(font.italic(), v.font.italic);
    const QPalette pal = w->palette();
    if (v.fore >= 0) {
      EXPECT_EQ(pal.color(QPalette::Active, QPalette::WindowText), ToQColor(v.fore));
      EXPECT_EQ(pal.color(QPalette::Active, QPalette::Text), ToQColor(v.fore));
    }
    EXPECT_EQ(pal.color(v.kind == Kind::TextBox ? QPalette::Base : QPalette::Window),
              ToQColor(v.back));

    const bool sunken = v.border == Border::Sunken;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(Horizontal(edit->alignment()), Expected(v.alignment));
      EXPECT_EQ(edit->hasFrame(), sunken);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
      EXPECT_EQ(Horizontal(area->document()->defaultTextOption().alignment()),
                Expected(v.alignment));
      EXPECT_EQ(area->frameStyle() != QFrame::NoFrame, sunken);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (v.kind == Kind::Label) {
        EXPECT_EQ(Horizontal(label->alignment()), Expected(v.alignment));
        EXPECT_EQ(label->autoFillBackground(), v.backStyle == BackStyle::Opaque);
      }
      EXPECT_EQ(label->frameStyle() == (QFrame::Panel | QFrame::Sunken), sunken);
    }
  }
  EXPECT_EQ(compared, static_cast<int>(form.Controls().size()));
}

INSTANTIATE_TEST_SUITE_P(Window, ViewMatch, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return zub::testing::TestName(info.param.name); });

}  // namespace
}  // namespace zub::ui

int main(int argc, char** argv) { return zub::ui::testing::RunOffscreen(argc, argv, "1"); }
