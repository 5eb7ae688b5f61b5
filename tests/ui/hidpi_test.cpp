// The window on a screen of twice the usual pixel density: it scales as a whole, and every picture
// is drawn from its vector artwork at the screen's resolution, not blown up from a small bitmap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "calc/form.h"
#include "frame/form1.h"
#include "offscreen_main.h"
#include "ui/binder.h"
#include "ui/qt_host.h"

namespace zub::ui {
namespace {

constexpr qreal kScale = 2;

class HighDpiTest : public testing::ShownWindow {
 protected:
};

QString ArtworkFile(std::string_view name) {
  return ":/zub/" + QString::fromUtf8(name.data(), qsizetype(name.size())) + ".svg";
}

// The artwork drawn straight from its vector at `scale` device pixels to a pixel, on `ground`.
QImage Render(std::string_view name, QSize logical, qreal scale, QColor ground) {
  QSvgRenderer renderer(ArtworkFile(name));
  QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(ground);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
  return image;
}

// The artwork drawn at one device pixel to a pixel and then blown up to the high density, the
// way a bitmap would be: smoothly, or pixel by pixel.
QImage BlownUp(std::string_view name, QSize logical, QColor ground, Qt::TransformationMode mode) {
  QImage small = Render(name, logical, 1, ground);
  return small.scaled((QSizeF(logical) * kScale).toSize(), Qt::IgnoreAspectRatio, mode);
}

// The mean difference of two images of one size, per channel, on the 0..255 scale.
double Difference(const QImage& a, const QImage& b) {
  EXPECT_EQ(a.size(), b.size());
  QImage x = a.convertToFormat(QImage::Format_ARGB32);
  QImage y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      QRgb p = x.pixel(col, row);
      QRgb q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return sum / (4.0 * x.width() * x.height());
}

// The shown picture is the vector drawn at the high density: far closer to it than to either
// blow-up of the small drawing.
::testing::AssertionResult DrawnFromTheVector(const QImage& shown, std::string_view name,
                                              QSize logical, QColor ground) {
  double vector = Difference(shown, Render(name, logical, kScale, ground));
  double smooth = Difference(shown, BlownUp(name, logical, ground, Qt::SmoothTransformation));
  double blocky = Difference(shown, BlownUp(name, logical, ground, Qt::FastTransformation));
  std::ostringstream out;
  out << "differs from the vector by " << vector << ", from the blow-ups by " << smooth
      << " (smooth) and " << blocky << " (pixel by pixel)";
  if (vector <= 0.25 && smooth > 2 * vector + 0.5 && blocky > 2 * vector + 0.5) {
    return ::testing::AssertionSuccess() << out.str();
  }
  return ::testing::AssertionFailure() << out.str();
}

TEST_F(HighDpiTest, TheWindowScalesAsAWhole) {
  EXPECT_EQ(window->devicePixelRatio(), kScale);
  EXPECT_EQ(window->size(), QSize(613, 428));  // in device-independent pixels, as at scale 1
  QPixmap shot = window->grab();
  EXPECT_EQ(shot.devicePixelRatio(), kScale);
  EXPECT_EQ(shot.size(), QSize(1226, 856));
}

TEST_F(HighDpiTest, PicturesAreDrawnFromTheirVectorsAtTheScreensDensity) {
  struct Case {
    const char* picture;
    int page;
  };
  // No border and sized to the picture; no border, larger than it; a sunken border.
  for (const Case& c : {Case{"Picture7", 0}, Case{"Picture9", 3}, Case{"Picture14", 4}}) {
    form.SelectPage(c.page);
    window->Sync();
    auto* w = qobject_cast<QFrame*>(window->WidgetOf(c.picture));
    QPixmap shot = w->grab();
    ASSERT_EQ(shot.devicePixelRatio(), kScale) << c.picture;
    ASSERT_EQ(shot.size(), w->size() * 2) << c.picture;
    std::string_view artwork = form.Get(c.picture).design->picture;
    QSize logical =
        QSvgRenderer(ArtworkFile(artwork)).defaultSize().boundedTo(w->contentsRect().size());
    QRect area(w->contentsRect().topLeft() * 2, logical * 2);
    QImage shown = shot.toImage().copy(area);
    EXPECT_TRUE(DrawnFromTheVector(shown, artwork, logical, w->palette().color(QPalette::Window)))
        << c.picture;
  }
}

TEST_F(HighDpiTest, PictureButtonsDrawTheirIconFromTheVector) {
  auto* button = qobject_cast<QPushButton*>(window->WidgetOf("Command1"));
  QPixmap icon = button->icon().pixmap(button->iconSize(), kScale);
  EXPECT_EQ(icon.devicePixelRatio(), kScale);
  ASSERT_EQ(icon.size(), button->iconSize() * 2);
  EXPECT_TRUE(DrawnFromTheVector(icon.toImage(), "play", button->iconSize(), Qt::transparent));
  EXPECT_EQ(button->grab().devicePixelRatio(), kScale);
}

TEST_F(HighDpiTest, TheBackgroundIsDrawnFromItsVector) {
  // The banner above the tab control.
  QSize banner(Px(kForm1.width), Px(form.Get("SSTab1").top) - 1);
  QImage shown = window->grab(QRect(QPoint(0, 0), banner)).toImage();
  EXPECT_TRUE(DrawnFromTheVector(shown, kForm1.background, banner,
                                 window->palette().color(QPalette::Window)));
}

TEST_F(HighDpiTest, LinesStayWholeAtTheHigherDensity) {
  // Line1 is one pixel high at scale 1: both device rows of it are drawn.
  QImage line = window->WidgetOf("Line1")->grab().toImage();
  ASSERT_EQ(line.height(), 2);
  QColor ink = line.pixelColor(line.width() / 2, 0);
  EXPECT_EQ(line.pixelColor(line.width() / 2, 1), ink);
  EXPECT_EQ(line.pixelColor(0, 1), ink);
  EXPECT_EQ(line.pixelColor(line.width() - 1, 0), ink);
}

}  // namespace
}  // namespace zub::ui

// Offscreen, at twice the usual density.
int main(int argc, char** argv) { return zub::ui::testing::RunOffscreen(argc, argv, "2"); }
