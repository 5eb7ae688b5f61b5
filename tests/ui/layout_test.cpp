// The window as it is drawn at scale 1: every widget where the model puts it, in the faces and
// colours of its table, labels and lines under the fields, transparent labels showing what lies
// under them, borderless fields without a frame, and every caption whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <map>
#include <set>

#include "calc/form.h"
#include "frame/form1.h"
#include "frame/window_layout.h"
#include "offscreen_main.h"
#include "ui/binder.h"
#include "ui/qt_host.h"

// Rectangles in failure messages as x,y w×h.
void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << "x" << s.height(); }

namespace zub::ui {
namespace {

class LayoutTest : public testing::ShownWindow {
 protected:
  // The tab page a control is shown on, -1 for one outside the tab control.
  int PageOf(const Control& c) {
    std::string container = c.container;
    while (const Control* holder = form.Find(container)) container = holder->container;
    std::size_t colon = container.find(':');
    return colon == std::string::npos ? -1 : std::stoi(container.substr(colon + 1));
  }
  // Brings the control's page to the front.
  void ShowPageOf(const Control& c) {
    if (int page = PageOf(c); page >= 0) form.SelectPage(page);
    window->Sync();
  }
  // What the control's area of the window looks like on the screen.
  QImage Screen(QWidget* w) {
    return window->grab(QRect(w->mapTo(window.get(), QPoint()), w->size())).toImage();
  }
};

QSize ArtworkSize(std::string_view name) {
  QSvgRenderer renderer(":/zub/" + QString::fromUtf8(name.data(), qsizetype(name.size())) + ".svg");
  return renderer.defaultSize();
}

// The face each of the window's font names shows as on this machine.
QStringList InstalledFaces(std::string_view face) {
  if (face == "宋体") return {"AR PL UMing CN", "AR PL UMing TW"};
  if (face == "Arial" || face == "Arial Black") return {"Liberation Sans"};
  return {};
}

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// True when the image shows strokes in about this colour: pixels that blend its most common
// colour (the ground) at least half way toward it. Small text is smoothed, so few of its pixels
// reach the colour itself, but each lies on the way from the ground to it.
bool Draws(const QImage& image, QColor ink) {
  std::map<QRgb, int> count;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
  }
  QColor ground =
      QColor::fromRgb(std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first);
  const int toward[3] = {ink.red() - ground.red(), ink.green() - ground.green(),
                         ink.blue() - ground.blue()};
  const double length =
      double(toward[0]) * toward[0] + double(toward[1]) * toward[1] + double(toward[2]) * toward[2];
  if (length < 1) return false;
  for (const auto& [rgb, n] : count) {
    QColor p = QColor::fromRgb(rgb);
    const int off[3] = {p.red() - ground.red(), p.green() - ground.green(),
                        p.blue() - ground.blue()};
    double t = (off[0] * toward[0] + off[1] * toward[1] + off[2] * toward[2]) / length;
    if (t < 0.5) continue;
    bool onTheWay = true;
    for (int i = 0; i < 3; ++i) onTheWay = onTheWay && std::abs(off[i] - t * toward[i]) <= 20;
    if (onTheWay) return true;
  }
  return false;
}

// The Song face may be missing, and another face show "宋体" (ZUB_OTHER_SONG_FACE names it): the
// tests of the faces themselves then do not apply.
#ifdef ZUB_OTHER_SONG_FACE
constexpr bool kOtherSongFace = true;
#else
constexpr bool kOtherSongFace = false;
#endif

TEST(Fonts, TheWindowsFaceNamesResolveToInstalledFaces) {
  if (kOtherSongFace) GTEST_SKIP() << "another face stands in for the Song face";
  for (std::string_view face : {"宋体", "Arial", "Arial Black"}) {
    QFont font(QString::fromUtf8(face.data(), qsizetype(face.size())));
    font.setPointSizeF(12);
    EXPECT_TRUE(InstalledFaces(face).contains(QFontInfo(font).family()))
        << face << " shows as " << QFontInfo(font).family().toStdString();
  }
}

TEST_F(LayoutTest, EveryControlShowsInTheFaceAndSizeOfItsTable) {
  if (kOtherSongFace) GTEST_SKIP() << "another face stands in for the Song face";
  for (const Control& c : form.Controls()) {
    if (c.kind == Kind::Line || c.kind == Kind::PictureBox) continue;
    const Font& f = c.design->font;
    std::string_view face = f.face.empty() ? kForm1.font.face : f.face;
    double size = f.size > 0 ? f.size : kForm1.font.size;
    QWidget* w = window->WidgetOf(c.name);
    if (c.kind == Kind::SSTab) w = w->findChild<QTabBar*>();
    QFontInfo info(w->font());
    EXPECT_TRUE(InstalledFaces(face).contains(info.family()))
        << c.name << " shows in " << info.family().toStdString();
    EXPECT_NEAR(info.pointSizeF(), size, 0.01) << c.name;
    EXPECT_EQ(info.bold(), f.bold) << c.name;
    EXPECT_EQ(info.italic(), f.italic) << c.name;
  }
}

// A label's caption fits its box: on one line, or wrapped within it when the label is tall
// enough for several lines.
::testing::AssertionResult CaptionFits(const QLabel& label) {
  QFontMetrics fm(label.font());
  QRect area = label.contentsRect();
  QString text = label.text();
  bool wraps = area.height() >= 2 * fm.lineSpacing();
  QSize need = wraps ? fm.boundingRect(area, Qt::TextWordWrap, text).size()
                     : QSize(fm.horizontalAdvance(text), fm.height());
  if (need.width() <= area.width() && need.height() <= area.height()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "needs " << need.width() << "x" << need.height()
                                       << ", has " << area.width() << "x" << area.height();
}

// The height of a caption's one line as it is laid out: the faces that draw its characters, the
// faces standing in for characters the label's own face lacks included.
int CaptionLineHeight(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return qCeil(line.height());
}

TEST_F(LayoutTest, EveryWidgetSitsWhereTheModelPutsIt) {
  for (const Control& c : form.Controls()) {
    QWidget* w = window->WidgetOf(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    QRect model(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
    // Inside a picture box, positions count from the inside of its border.
    if (const Control* holder = form.Find(c.container);
        holder != nullptr && holder->kind == Kind::PictureBox) {
      auto* picture = qobject_cast<QFrame*>(window->WidgetOf(holder->name));
      int border = holder->design->borderStyle == 0 ? 0 : 2;
      EXPECT_EQ(picture->frameWidth(), border) << holder->name;
      model.translate(border, border);
    }
    switch (c.kind) {
      case Kind::Line: {
        // (QRect::normalized() would move a reversed corner by a pixel.)
        QRect ends(QPoint(std::min(Px(c.x1), Px(c.x2)), std::min(Px(c.y1), Px(c.y2))),
                   QPoint(std::max(Px(c.x1), Px(c.x2)), std::max(Px(c.y1), Px(c.y2))));
        EXPECT_EQ(w->geometry(), ends) << c.name;  // both end points inside, nothing more
        break;
      }
      case Kind::PictureBox:
        if (c.design->autoSize) {
          int border = qobject_cast<QFrame*>(w)->frameWidth();
          model.setSize(ArtworkSize(c.design->picture) + QSize(2 * border, 2 * border));
        }
        EXPECT_EQ(w->geometry(), model) << c.name;
        break;
      case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(w);
        EXPECT_EQ(w->pos(), model.topLeft()) << c.name;
        QFontMetrics fm(label->font());
        if (c.design->autoSize) {
          // Sized to its caption: the caption and at most a pixel or two of margin. The caption's
          // line may stand taller than the label's own face where another face draws some of its
          // characters (a stand-in face without Chinese, a taller CJK face in its place).
          const int line = std::max(fm.height(), CaptionLineHeight(*label));
          EXPECT_GE(w->width(), fm.horizontalAdvance(label->text())) << c.name;
          EXPECT_LE(w->width(), fm.horizontalAdvance(label->text()) + 2) << c.name;
          EXPECT_GE(w->height(), line) << c.name;
          EXPECT_LE(w->height(), line + 2) << c.name;
        } else if (w->size() != model.size()) {
          // Grown only where the caption would be cut off at the table's size, and only as far
          // as it needs: wider for a longer caption, taller for a taller face.
          EXPECT_GE(w->height(), model.height()) << c.name;
          EXPECT_GE(w->width(), model.width()) << c.name;
          if (w->width() > model.width()) {
            QLabel narrower(label->text());
            narrower.setFont(label->font());
            narrower.setWordWrap(label->wordWrap());
            narrower.resize(w->width() - 1, w->height());
            EXPECT_FALSE(CaptionFits(narrower)) << c.name << " grew more than its caption needs";
          }
          if (w->height() > model.height() && model.height() < 2 * fm.lineSpacing()) {
            // One line, in a face that stands taller than the Song face.
            EXPECT_EQ(w->height(), fm.height() + 2 * label->frameWidth()) << c.name;
            EXPECT_TRUE(kOtherSongFace) << c.name << " grew taller in the Song face";
          }
        }
        break;
      }
      case Kind::OptionButton:
      case Kind::CheckBox:
        if (kOtherSongFace && w->geometry() != model) {
          // Grown about its middle row to show its caption whole in the other face.
          EXPECT_EQ(w->x(), model.x()) << c.name;
          EXPECT_TRUE(w->geometry().contains(model)) << c.name;
          EXPECT_LE(std::abs(w->geometry().center().y() - model.center().y()), 1) << c.name;
          break;
        }
        EXPECT_EQ(w->geometry(), model) << c.name;
        break;
      default:
        EXPECT_EQ(w->geometry(), model) << c.name;
        break;
    }
  }
  EXPECT_EQ(window->size(), QSize(613, 428));
}

TEST_F(LayoutTest, PicturesSizedToTheirArtworkTakeItsSize) {
  const std::map<std::string, QSize> sizes = {
      {"Picture2", {29, 22}},   {"Picture7", {103, 77}},  {"Picture4", {185, 124}},
      {"Picture5", {195, 129}}, {"Picture6", {181, 138}},
  };
  std::set<std::string> autoSized;
  for (const Control& c : form.Controls()) {
    if (c.kind == Kind::PictureBox && c.design->autoSize) autoSized.insert(c.name);
  }
  EXPECT_EQ(autoSized.size(), sizes.size());
  for (const auto& [name, size] : sizes) {
    EXPECT_TRUE(autoSized.count(name)) << name;
    EXPECT_EQ(window->WidgetOf(name)->size(), size) << name;  // none of them has a border
  }
}

TEST_F(LayoutTest, NoCaptionIsCutOff) {
  for (const Control& c : form.Controls()) {
    QWidget* w = window->WidgetOf(c.name);
    if (c.kind == Kind::Label) {
      EXPECT_TRUE(CaptionFits(*qobject_cast<QLabel*>(w))) << c.name << " \"" << c.caption << "\"";
    } else if (c.kind == Kind::CheckBox || c.kind == Kind::OptionButton ||
               (c.kind == Kind::CommandButton && c.design->style != 1)) {
      auto* button = qobject_cast<QAbstractButton*>(w);
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      QStyle::SubElement contents = c.kind == Kind::CheckBox       ? QStyle::SE_CheckBoxContents
                                    : c.kind == Kind::OptionButton ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_PushButtonContents;
      QRect area = button->style()->subElementRect(contents, &option, button);
      QFontMetrics fm(button->font());
      EXPECT_LE(fm.horizontalAdvance(button->text()), area.width())
          << c.name << " \"" << c.caption << "\"";
      EXPECT_LE(fm.height(), button->height()) << c.name;
    }
  }
}

TEST_F(LayoutTest, LabelsAndLinesLieUnderTheFieldsAndPicturesOfTheirContainer) {
  int overlaps = 0;
  for (const Control& low : form.Controls()) {
    if (low.kind != Kind::Label && low.kind != Kind::Line) continue;
    for (const Control& high : form.Controls()) {
      if (high.container != low.container || high.kind == Kind::Label || high.kind == Kind::Line) {
        continue;
      }
      QWidget* a = window->WidgetOf(low.name);
      QWidget* b = window->WidgetOf(high.name);
      if (!a->geometry().intersects(b->geometry())) continue;
      ++overlaps;
      const QObjectList& stack = a->parentWidget()->children();  // bottom to top
      EXPECT_LT(stack.indexOf(a), stack.indexOf(b)) << low.name << " over " << high.name;
    }
  }
  EXPECT_GT(overlaps, 0);  // the coupler's lines run under its labels' neighbours, and so on
}

TEST_F(LayoutTest, TheCableFieldsLieOnTheirTablePicture) {
  form.SelectPage(5);
  window->Sync();
  int fields = 0;
  for (const Control& c : form.Controls()) {
    if (c.container != "SSTab1:5" || c.kind != Kind::TextBox) continue;
    ++fields;
    QWidget* w = window->WidgetOf(c.name);
    QPoint centre = w->mapTo(window.get(), w->rect().center());
    QWidget* top = window->childAt(centre);
    EXPECT_TRUE(top == w || w->isAncestorOf(top)) << c.name;
  }
  EXPECT_EQ(fields, 20);
}

TEST_F(LayoutTest, TheReferenceSheetCoversEveryPartOfTheWindowItLiesOn) {
  form.SelectPage(6);
  window->Sync();
  QTest::mouseClick(window->WidgetOf("Picture17"), Qt::LeftButton);
  QWidget* sheet = window->WidgetOf("Picture16");
  ASSERT_TRUE(sheet->isVisible());
  QRect area = sheet->geometry().intersected(window->rect());
  for (int x = area.left(); x <= area.right(); x += 7) {
    for (int y = area.top(); y <= area.bottom(); y += 7) {
      QWidget* top = window->childAt(x, y);
      ASSERT_TRUE(top == sheet || sheet->isAncestorOf(top)) << x << "," << y;
    }
  }
}

TEST_F(LayoutTest, TransparentLabelsShowWhatLiesUnderThem) {
  int transparent = 0;
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::Label || c.design->backStyle != 0 || !c.visible) continue;
    ++transparent;
    ShowPageOf(c);
    auto* label = qobject_cast<QLabel*>(window->WidgetOf(c.name));
    QString caption = label->text();
    label->hide();
    QImage under = Screen(label);
    label->setText("");
    label->show();
    QImage blank = Screen(label);  // the label without its caption
    label->setText(caption);
    EXPECT_EQ(blank, under) << c.name;
    // What lies under it is not plain button face: an opaque label would hide it.
    QColor face = label->palette().color(QPalette::Window);
    bool other = false;
    for (int y = 0; y < under.height() && !other; ++y) {
      for (int x = 0; x < under.width() && !other; ++x) other = under.pixelColor(x, y) != face;
    }
    EXPECT_TRUE(other) << c.name;
  }
  EXPECT_GE(transparent, 4);  // the credit strip at least
}

TEST_F(LayoutTest, FieldsWithoutABorderShowNoFrame) {
  int borderless = 0;
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::TextBox) continue;
    ShowPageOf(c);
    QWidget* w = window->WidgetOf(c.name);
    QImage image = w->grab().toImage();
    QColor base = w->palette().color(QPalette::Base);
    bool plain = Near(image.pixelColor(0, 0), base, 0) &&
                 Near(image.pixelColor(image.width() - 1, image.height() - 1), base, 0);
    EXPECT_EQ(plain, c.design->borderStyle == 0) << c.name;
    borderless += c.design->borderStyle == 0;
  }
  EXPECT_EQ(borderless, 20);  // the cable page's table cells
}

TEST_F(LayoutTest, CaptionsAndTextsShowInTheirTablesColours) {
  int checked = 0;
  for (const Control& c : form.Controls()) {
    bool shows = c.kind == Kind::Label || c.kind == Kind::OptionButton ||
                 c.kind == Kind::CheckBox || c.kind == Kind::CommandButton ||
                 c.kind == Kind::Frame || (c.kind == Kind::TextBox && !c.text.empty());
    if (!shows || c.design->fore.rgb < 0 || !c.visible || !c.enabled) continue;
    if (c.kind != Kind::TextBox && c.caption.empty()) continue;
    ShowPageOf(c);
    ++checked;
    QColor fore = QColor::fromRgb(static_cast<QRgb>(c.design->fore.rgb));
    EXPECT_TRUE(Draws(Screen(window->WidgetOf(c.name)), fore)) << c.name;
  }
  EXPECT_GT(checked, 50);
}

TEST_F(LayoutTest, TextBackgroundsAreTheTablesColours) {
  for (const Control& c : form.Controls()) {
    if (c.kind != Kind::TextBox || c.design->back.rgb < 0) continue;
    form.SetText(c.name, "");
    ShowPageOf(c);
    QWidget* w = window->WidgetOf(c.name);
    QImage image = w->grab().toImage();
    QColor back = QColor::fromRgb(static_cast<QRgb>(c.design->back.rgb));
    EXPECT_EQ(image.pixelColor(w->width() / 2, w->height() / 2), back) << c.name;
  }
}

TEST_F(LayoutTest, DisabledControlsShowTheirTextGreyed) {
  QTest::mouseClick(window->WidgetOf("Command1"), Qt::LeftButton);  // fills Text2 to Text5
  ASSERT_EQ(form.Text("Text3"), "3.0");
  // In type-number mode the diameter's check box and box are off; in inductance mode, with the
  // diameter checked, both are on.
  const char* const controls[] = {"Text3", "Check1"};
  for (const char* name : controls) {
    QWidget* w = window->WidgetOf(name);
    ASSERT_FALSE(w->isEnabled()) << name;
    EXPECT_FALSE(Draws(Screen(w), QColor::fromRgb(QRgb(form.Get(name).design->fore.rgb)))) << name;
  }
  form.SetValue("Option2", 1);
  form.SetValue("Check1", 1);
  window->Sync();
  for (const char* name : controls) {
    QWidget* w = window->WidgetOf(name);
    ASSERT_TRUE(w->isEnabled()) << name;
    EXPECT_TRUE(Draws(Screen(w), QColor::fromRgb(QRgb(form.Get(name).design->fore.rgb)))) << name;
  }
}

std::int32_t Rgb(QColor c) { return static_cast<std::int32_t>(c.rgb() & 0xFFFFFF); }

// The most common colour of a picture (its ground) and its darkest pixel (the core of its
// lettering).
std::pair<QColor, QColor> GroundAndInk(const QImage& image) {
  std::map<QRgb, int> count;
  QRgb darkest = qRgb(255, 255, 255);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QRgb p = image.pixel(x, y);
      ++count[p];
      if (qGray(p) < qGray(darkest)) darkest = p;
    }
  }
  QRgb ground = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                  return a.second < b.second;
                })->first;
  return {QColor::fromRgb(ground), QColor::fromRgb(darkest)};
}

TEST_F(LayoutTest, DisabledTextIsGreyedYetReadable) {
  // Type-number mode: the results go to disabled boxes, beside disabled size check boxes.
  QTest::mouseClick(window->WidgetOf("Command1"), Qt::LeftButton);
  ASSERT_EQ(form.Text("Text2"), "228.73");
  const char* const controls[] = {"Text2", "Text3", "Text4", "Text5", "Check1", "Check2", "Check3"};
  for (const char* name : controls) {
    QWidget* w = window->WidgetOf(name);
    ASSERT_FALSE(w->isEnabled()) << name;
    // The palette's greyed text on the control's ground.
    const bool box = form.Get(name).kind == Kind::TextBox;
    const QPalette& pal = w->palette();
    QColor text = pal.color(QPalette::Disabled, box ? QPalette::Text : QPalette::WindowText);
    QColor ground = pal.color(QPalette::Disabled, box ? QPalette::Base : QPalette::Window);
    EXPECT_GE(ContrastRatio(Rgb(text), Rgb(ground)), 4.5) << name;
    // What the screen shows: grey lettering, as dark as the palette's, on that ground.
    QImage image = Screen(w);
    if (!box) {
      // The caption only, right of the box to tick.
      auto* check = qobject_cast<QAbstractButton*>(w);
      QStyleOptionButton option;
      option.initFrom(check);
      QRect area = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
      image = image.copy(area);
    }
    auto [shownGround, ink] = GroundAndInk(image);
    if (box) {
      EXPECT_EQ(Rgb(shownGround), Rgb(ground)) << name;  // a check box shows the page under it
    }
    EXPECT_GE(ContrastRatio(Rgb(ink), Rgb(shownGround)), 4.5)
        << name << " " << ink.name().toStdString();
    EXPECT_LE(std::abs(ink.red() - ink.blue()) + std::abs(ink.green() - ink.blue()), 4) << name;
    EXPECT_GE(ink.lightness(), QColor::fromRgb(QRgb(kGreyedTextRgb)).lightness() - 8) << name;
  }
}

// The picture buttons and the pictures that take a click: the focus is a ring two pixels wide
// around the whole of the control, in the highlight colour, which stands out from the page and
// plainly changes what lies there without the focus.
TEST_F(LayoutTest, TheFocusOnAPictureIsAClearRing) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const char* const controls[] = {"Command1",  "Command2",  "Command11", "Command14", "Command15",
                                  "Command16", "Command17", "Picture7",  "Picture17"};
  for (const char* name : controls) {
    ShowPageOf(form.Get(name));
    QWidget* w = window->WidgetOf(name);
    window->findChild<QTabBar*>()->setFocus();
    QImage plain = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w->hasFocus()) << name;
    QImage focused = w->grab().toImage();
    const QColor ring = w->palette().color(QPalette::Active, QPalette::Highlight);
    int edge = 0, standsOut = 0, wrong = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        bool onRing = x < 2 || y < 2 || x >= focused.width() - 2 || y >= focused.height() - 2;
        if (!onRing) continue;
        ++edge;
        wrong += focused.pixelColor(x, y) != ring;
        QColor before = plain.pixelColor(x, y);
        standsOut +=
            std::max({std::abs(ring.red() - before.red()), std::abs(ring.green() - before.green()),
                      std::abs(ring.blue() - before.blue())}) >= 48;
      }
    }
    EXPECT_EQ(wrong, 0) << name;
    EXPECT_GE(standsOut, edge * 9 / 10) << name;
    EXPECT_GE(ContrastRatio(Rgb(ring), Rgb(w->palette().color(QPalette::Button))), 3) << name;
  }
}

}  // namespace
}  // namespace zub::ui

int main(int argc, char** argv) {
#ifdef ZUB_OTHER_SONG_FACE
  QFont::insertSubstitution("宋体", ZUB_OTHER_SONG_FACE);  // ahead of the Song faces
#endif
  return zub::ui::testing::RunOffscreen(argc, argv, "1");
}
