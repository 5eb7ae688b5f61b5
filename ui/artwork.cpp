#include "ui/artwork.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <string>

#include "frame/artwork_words.h"
#include "ui/qt_convert.h"

namespace zub::ui {

namespace {

class ArtworkIconEngine : public QIconEngine {
 public:
  explicit ArtworkIconEngine(std::string name) : name_(std::move(name)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    QSvgRenderer* r = Artwork(name_);
    if (r == nullptr) return;
    QSizeF size = QSizeF(r->defaultSize()).scaled(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(rect).center());
    r->render(painter, target);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QString key = QStringLiteral("zub-artwork:%1:%2x%3:%4")
                      .arg(Q(name_))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(static_cast<int>(mode));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
      QPainter p(&pixmap);
      paint(&p, QRect(QPoint(), size), mode, state);
    }
    if (mode == QIcon::Disabled) {
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSvgRenderer* r = Artwork(name_);
    return r == nullptr ? size : r->defaultSize().scaled(size, Qt::KeepAspectRatio);
  }
  // The sizes a window system asks for first: the picture's own, and twice that for dense screens.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QSvgRenderer* r = Artwork(name_);
    if (r == nullptr) return {};
    return {r->defaultSize(), r->defaultSize() * 2};
  }
  QIconEngine* clone() const override { return new ArtworkIconEngine(name_); }
  QString key() const override { return QStringLiteral("zub-artwork"); }

 private:
  std::string name_;
};

}  // namespace

QString ArtworkPath(std::string_view name) { return ":/zub/" + Q(name) + ".svg"; }

QSvgRenderer* Artwork(std::string_view name) {
  static std::map<std::string, QSvgRenderer*, std::less<>> cache;
  if (name.empty()) return nullptr;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto* renderer = new QSvgRenderer(ArtworkPath(name), qApp);
  if (!renderer->isValid()) {
    delete renderer;
    renderer = nullptr;
  }
  cache.emplace(std::string(name), renderer);
  return renderer;
}

QIcon ArtworkIcon(std::string_view name) { return QIcon(new ArtworkIconEngine(std::string(name))); }

QImage RenderArtwork(std::string_view name, qreal ratio) {
  QSvgRenderer renderer(ArtworkPath(name));
  if (!renderer.isValid()) return {};
  const QSize size = renderer.defaultSize();
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

std::vector<DrawnWord> ArtworkWords(std::string_view name) {
  static std::map<std::string, std::vector<DrawnWord>, std::less<>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  std::vector<DrawnWord>& words = cache[std::string(name)];
  QFile file(ArtworkPath(name));
  if (!file.open(QIODevice::ReadOnly)) return words;
  const QByteArray svg = file.readAll();
  words = WordsOfSvg(std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
  return words;
}

}  // namespace zub::ui
