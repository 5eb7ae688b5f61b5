#include "ui/binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QStyleOptionTabWidgetFrame>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "frame/form1.h"

namespace zub::ui {

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Where a picture of the artwork lies among the compiled-in resources.
QString ArtworkPath(std::string_view name) { return ":/zub/" + Q(name) + ".svg"; }

// The artwork, each picture parsed once, when it is first needed.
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

// An icon drawn from the artwork at the size asked for, in device pixels: a picture button shows
// its picture sharp at any screen scale, never a small bitmap blown up.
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

QIcon ArtworkIcon(std::string_view name) { return QIcon(new ArtworkIconEngine(std::string(name))); }

// A picture drawn into an image at a device pixel ratio, on any thread: it reads the artwork with
// a renderer of its own.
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

// The words drawn in a picture, each with the start of its baseline, in pixels of the picture.
struct DrawnText {
  QPointF at;
  QString text;
};

const std::vector<DrawnText>& ArtworkTexts(std::string_view name) {
  static std::map<std::string, std::vector<DrawnText>, std::less<>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  std::vector<DrawnText>& texts = cache[std::string(name)];
  QSvgRenderer* renderer = Artwork(name);
  QFile file(ArtworkPath(name));
  if (renderer == nullptr || !file.open(QIODevice::ReadOnly)) return texts;
  QRectF view = renderer->viewBoxF();
  QSizeF size = renderer->defaultSize();
  qreal sx = view.width() > 0 ? size.width() / view.width() : 1;
  qreal sy = view.height() > 0 ? size.height() / view.height() : 1;
  auto number = [](const QXmlStreamAttributes& a, const char* attribute) {
    QString value = a.value(QLatin1String(attribute)).toString().trimmed();
    static const QRegularExpression separators("[\\s,]+");
    return value.section(separators, 0, 0).toDouble();
  };
  // Words inside a transformed group are left out: where they land is not worth working out.
  std::vector<bool> transformed{false};
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      bool moved = transformed.back() || xml.attributes().hasAttribute("transform");
      if (xml.name() == QLatin1String("text")) {
        QPointF at((number(xml.attributes(), "x") - view.x()) * sx,
                   (number(xml.attributes(), "y") - view.y()) * sy);
        QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (!moved && !text.isEmpty()) texts.push_back({at, text});
      } else {
        transformed.push_back(moved);
      }
    } else if (xml.isEndElement() && transformed.size() > 1) {
      transformed.pop_back();
    }
  }
  return texts;
}

QColor ToQColor(Colour c, const QPalette& palette) {
  if (c.rgb >= 0) return QColor::fromRgb(static_cast<QRgb>(c.rgb));
  switch (c.sys) {
    case SysColour::WindowBackground:
      return palette.color(QPalette::Base);
    case SysColour::WindowText:
      return palette.color(QPalette::Text);
    case SysColour::ButtonFace:
      return palette.color(QPalette::Button);
    case SysColour::Highlight:
      return palette.color(QPalette::Highlight);
    case SysColour::HighlightText:
      return palette.color(QPalette::HighlightedText);
    case SysColour::MenuBackground:
      return palette.color(QPalette::Window);
    case SysColour::None:
      break;
  }
  return {};
}

// The installed family that shows a face: the face itself, or the first of its substitutes that
// is installed. Asking for the installed family spares each font look-up a failed match and a
// fallback search.
QString InstalledFamily(std::string_view face) {
  static std::map<std::string, QString, std::less<>> cache;
  auto it = cache.find(face);
  if (it != cache.end()) return it->second;
  // The installed families, read once, by their names in lower case (font names match without
  // regard to case): a look-up here costs nothing, where asking the font database whether each
  // family exists runs the font configuration's rules every time.
  static const QHash<QString, QString> installed = [] {
    QHash<QString, QString> byName;
    for (const QString& f : QFontDatabase::families()) byName.insert(f.toLower(), f);
    return byName;
  }();
  QString family = Q(face);
  if (!installed.contains(family.toLower())) {
    for (const QString& substitute : QFont::substitutes(family)) {
      if (auto it = installed.find(substitute.toLower()); it != installed.end()) {
        family = it.value();
        break;
      }
    }
  }
  cache.emplace(std::string(face), family);
  return family;
}

QFont ToQFont(const Font& f) {
  QFont font(InstalledFamily(f.face.empty() ? kForm1.font.face : f.face));
  font.setPointSizeF(f.size > 0 ? f.size : kForm1.font.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

// The key code a KeyUp handler receives: 13 for Enter, the letter or digit's code, and so on.
int KeyCode(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Delete:
      return 46;
    default:
      return e->key() & 0xFFFF;
  }
}

int ShiftState(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

// A picture box: its picture drawn from the top-left corner of its client area, clipped to it.
class PictureWidget : public QLabel {
 public:
  PictureWidget(QWidget* parent, std::string_view picture, bool border)
      : QLabel(parent), picture_(picture) {
    setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(border ? 2 : 0);
  }
  std::function<void()> onClick;
  QSize PictureSize() const {
    QSvgRenderer* r = Artwork(picture_);
    return r != nullptr ? r->defaultSize() : QSize();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    if (QSvgRenderer* r = Artwork(picture_)) {
      QPainter p(this);
      QRect area = contentsRect();
      p.setClipRect(area);
      // Vector artwork renders at the screen's device pixel ratio: sharp at any scale.
      r->render(&p, QRectF(area.topLeft(), r->defaultSize()));
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) {
      onClick();
    }
  }

 private:
  std::string picture_;
};

// A straight line between two points of its container.
class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void SetEnds(QPoint a, QPoint b) {
    QRect box = QRect(a, b).normalized();  // the pixels of both ends, nothing more
    a_ = a - box.topLeft();
    b_ = b - box.topLeft();
    setGeometry(box);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Through the middle of the end pixels, one pixel wide: a whole line at any screen scale.
    QPainter p(this);
    p.setPen(QPen(colour_, 1));
    const QPointF middle(0.5, 0.5);
    p.drawLine(QPointF(a_) + middle, QPointF(b_) + middle);
  }

 private:
  QColor colour_;
  QPoint a_, b_;
};

// A frame: an etched rectangle whose top edge runs through the middle of the caption, the caption
// standing in a gap of that edge. Drawn here rather than by the style, whose group box is a bitmap
// that would load the image-format plugins at the window's first paint.
class FrameWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFontMetrics fm(font());
    const int top = fm.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    const QString caption = title();
    int gapLeft = 0, gapRight = 0;
    if (!caption.isEmpty()) {
      gapLeft = kCaptionIndent;
      gapRight = gapLeft + fm.horizontalAdvance(caption) + 2 * kCaptionPadding;
    }
    // The shadow line, then the light line one pixel below and right of it.
    for (int offset : {0, 1}) {
      p.setPen(palette().color(offset == 0 ? QPalette::Mid : QPalette::Light));
      const QRect r = box.translated(offset, offset);
      if (caption.isEmpty()) {
        p.drawLine(r.topLeft(), r.topRight());
      } else {
        p.drawLine(r.topLeft(), QPoint(gapLeft + offset, r.top()));
        p.drawLine(QPoint(gapRight + offset, r.top()), r.topRight());
      }
      p.drawLine(r.topRight(), r.bottomRight());
      p.drawLine(r.bottomRight(), r.bottomLeft());
      p.drawLine(r.bottomLeft(), r.topLeft());
    }
    if (!caption.isEmpty()) {
      const QRect text(gapLeft + kCaptionPadding, 0, gapRight - gapLeft, fm.height());
      style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                            caption, QPalette::WindowText);
    }
  }

 private:
  static constexpr int kCaptionIndent = 6;
  static constexpr int kCaptionPadding = 2;
};

// One page of the tab control: the area under the caption strip, framed, on the button face.
class TabPage : public QWidget {
 public:
  TabPage(QWidget* parent, const QTabBar* bar) : QWidget(parent), bar_(bar) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar_->size();
    p.fillRect(option.rect, palette().color(QPalette::Button));
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
  }

 private:
  const QTabBar* bar_;
};

int StackClass(Kind k) {
  // Lines and labels lie under everything else of their container.
  return k == Kind::Line ? 0 : k == Kind::Label ? 1 : 2;
}

// The controls the Tab key stops at. Pictures that take a click are left to the mouse.
bool TakesFocus(Kind k) {
  return k == Kind::TextBox || k == Kind::CommandButton || k == Kind::OptionButton ||
         k == Kind::CheckBox;
}

// Controls whose tops lie within this many twips of each other read as one row.
constexpr int kRowTolerance = 120;
// How far from its box a caption or a unit may stand on the box's row.
constexpr int kCaptionReach = 300;

// A control's box in twips: left, top, right and bottom edges.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

Box BoxOf(const Control& c) { return {c.left, c.top, c.left + c.width, c.top + c.height}; }

// The tab page a control is shown on (-1 outside the tab control), and its box measured from the
// page's corner, the offsets of the frames and picture boxes that hold it added.
struct Placement {
  int page = -1;
  Box box;
};

Placement PlaceOf(FormModel& form, const Control& c) {
  Placement p{-1, BoxOf(c)};
  std::string_view container = c.container;
  while (const Control* holder = form.Find(container)) {
    p.box.left += holder->left;
    p.box.right += holder->left;
    p.box.top += holder->top;
    p.box.bottom += holder->top;
    container = holder->container;
  }
  if (std::size_t colon = container.rfind(':'); colon != std::string_view::npos) {
    std::from_chars(container.data() + colon + 1, container.data() + container.size(), p.page);
  }
  return p;
}

// Reading order: rows from the top (a control joins the row whose first control's top is within
// the tolerance of its own), each row from the left.
template <class Item>
void SortIntoReadingOrder(std::vector<Item>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.box.top < b.box.top; });
  for (std::size_t start = 0; start < items.size();) {
    std::size_t end = start + 1;
    while (end < items.size() && items[end].box.top - items[start].box.top <= kRowTolerance) ++end;
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                     items.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Item& a, const Item& b) { return a.box.left < b.box.left; });
    start = end;
  }
}

// A caption names something only when it holds a letter or a digit: ":" and "/" between two
// boxes are separators.
bool Names(const std::string& caption) {
  QString text = Q(caption);
  return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

QString CaptionText(const Control& c) { return Q(c.caption).trimmed(); }

// The widest piece of a text that a line may not be broken inside.
int WidestUnbreakable(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = breaks.toNextBoundary();
    if (end < 0) end = text.size();
    widest = std::max(widest, fm.horizontalAdvance(text.mid(start, end - start).trimmed()));
    start = end;
  }
  return widest;
}

// The box of a label that is not sized to its caption. The window's Song face stands in for the
// original one and may draw a caption a little wider; where the caption would then be cut off,
// the label grows just enough, about the edge its text is aligned to (a wrapping label: as wide
// as its widest unbreakable piece, and as tall as its wrapped lines).
QRect Unclipped(const QLabel& label, QRect r, int alignment) {
  QFontMetrics fm(label.font());
  int frame = 2 * label.frameWidth();
  QString text = label.text();
  bool wraps = r.height() - frame >= 2 * fm.lineSpacing();
  int needed = (wraps ? WidestUnbreakable(fm, text) : fm.horizontalAdvance(text)) + frame;
  if (needed > r.width()) {
    int grow = needed - r.width();
    if (alignment == 1) {
      r.setLeft(r.left() - grow);
    } else if (alignment == 2) {
      r.setLeft(r.left() - grow / 2);
      r.setWidth(needed);
    } else {
      r.setWidth(needed);
    }
  }
  if (wraps) {
    int height = label.heightForWidth(r.width());
    if (height > r.height()) r.setHeight(height);
  }
  return r;
}

}  // namespace

QFont WindowFont() { return ToQFont(kForm1.font); }

FormWindow::FormWindow(FormModel& form, QWidget* parent) : QWidget(parent), form_(form) {
  firstBackground_ =
      std::async(std::launch::async, RenderArtwork, kForm1.background, devicePixelRatioF());
  setWindowTitle(Q(kForm1.caption));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Px(kForm1.width), Px(kForm1.height));
  setFont(WindowFont());
  QPalette pal = palette();
  // Disabled controls keep the style's grey.
  pal.setColor(QPalette::Active, QPalette::WindowText, ToQColor(kForm1.fore, pal));
  pal.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(kForm1.fore, pal));
  setPalette(pal);
  Build();
  form_.TakeChanges();  // the widgets were built from the current values
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (QWidget* w = now; w != nullptr; w = w->parentWidget()) {
      if (auto it = controls_.find(w); it != controls_.end()) {
        form_.NoteFocus(it->second->name);
        return;
      }
    }
  });
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!painted_) {
    // What the first sight does not need follows right after it: the icon the window system
    // shows, and the names and Tab order of the page on show.
    painted_ = true;
    QTimer::singleShot(0, this, [this] {
      setWindowIcon(ArtworkIcon(kForm1.icon));
      CompletePages();
    });
  }
  QPainter p(this);
  if (firstBackground_.valid()) {
    QImage image = firstBackground_.get();  // waits for the drawing thread if need be
    if (!image.isNull() && image.devicePixelRatio() == devicePixelRatioF()) {
      p.drawImage(QPointF(0, 0), image);
      return;
    }
  }
  if (QSvgRenderer* r = Artwork(kForm1.background)) {
    r->render(&p, QRectF(QPointF(0, 0), r->defaultSize()));
  }
}

void FormWindow::Build() {
  for (const Control& c : form_.Controls()) {
    children_[c.container].push_back(const_cast<Control*>(&c));
  }
  // Only the current page is built now; every other page when it is first shown (or one of its
  // controls is asked for), so that the window shows as soon as it can and holds no more than
  // what has been seen.
  CreateChildren("Form1", this);
  // The reference sheet lies above everything once shown.
  if (QWidget* sheet = WidgetOf("Picture16")) sheet->raise();
  ShowPage(form_.CurrentPage());
}

void FormWindow::CreateChildren(const std::string& container, QWidget* parent) {
  auto it = children_.find(container);
  if (it == children_.end()) return;
  std::vector<Control*> list = it->second;
  std::stable_sort(list.begin(), list.end(), [](const Control* a, const Control* b) {
    return StackClass(a->kind) < StackClass(b->kind);
  });
  for (Control* c : list) {
    QWidget* w = Create(*c, parent);
    if (c->kind == Kind::SSTab) {
      pageState_.assign(pages_.size(), PageState::NotBuilt);
      BuildPage(form_.CurrentPage());
      tabBar_->raise();
    } else if (c->kind == Kind::Frame || c->kind == Kind::PictureBox) {
      CreateChildren(c->name, w);
    }
  }
}

std::string FormWindow::PageName(int page) { return "SSTab1:" + std::to_string(page); }

void FormWindow::BuildPage(int page) {
  if (page < 0 || page >= static_cast<int>(pageState_.size())) return;
  auto index = static_cast<std::size_t>(page);
  if (pageState_[index] != PageState::NotBuilt) return;
  pageState_[index] = PageState::Built;
  CreateChildren(PageName(page), pages_[index]);
  if (painted_) CompletePages();  // a page built after the first paint is named at once
}

void FormWindow::BuildAllPages() {
  for (int i = 0; i < static_cast<int>(pageState_.size()); ++i) BuildPage(i);
  CompletePages();
}

void FormWindow::CompletePages() {
  for (std::size_t i = 0; i < pageState_.size(); ++i) {
    if (pageState_[i] == PageState::Built) {
      pageState_[i] = PageState::Named;
      FindFieldNames(static_cast<int>(i));
    }
  }
  ApplyTabOrder();
}

QWidget* FormWindow::Create(Control& c, QWidget* parent) {
  const ControlSpec& s = *c.design;
  QWidget* w = nullptr;
  const std::string name = c.name;
  auto click = [this, name] { Dispatch([this, name] { form_.UserClick(name); }); };
  switch (c.kind) {
    case Kind::TextBox: {
      if (s.multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(s.scrollBars & 2 ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(s.scrollBars & 1 ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setTabChangesFocus(true);  // Tab leaves the box like any other
        if (s.borderStyle == 0) edit->setFrameStyle(QFrame::NoFrame);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, name] {
          if (!syncing_) form_.UserSetText(name, edit->toPlainText().toStdString());
        });
        w = edit;
      } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(s.borderStyle != 0);
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& t) { form_.UserSetText(name, t.toStdString()); });
        w = edit;
      }
      if (s.keyUp != nullptr) w->installEventFilter(this);
      break;
    }
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setWordWrap(!s.autoSize);
      label->setAlignment((s.alignment == 2   ? Qt::AlignHCenter
                           : s.alignment == 1 ? Qt::AlignRight
                                              : Qt::AlignLeft) |
                          Qt::AlignTop);
      label->setAutoFillBackground(s.backStyle != 0);
      if (s.borderStyle == 1) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      w = label;
      break;
    }
    case Kind::CommandButton: {
      auto* button = new QPushButton(parent);
      if (s.style == 1) {
        button->setIcon(ArtworkIcon(s.picture));
        if (QSvgRenderer* r = Artwork(s.picture)) button->setIconSize(r->defaultSize());
      }
      button->setAutoDefault(false);
      button->installEventFilter(this);  // Enter on a focused button clicks it
      connect(button, &QPushButton::clicked, this, click);
      w = button;
      break;
    }
    case Kind::OptionButton: {
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);  // the model keeps each group exclusive
      connect(option, &QRadioButton::clicked, this, click);
      w = option;
      break;
    }
    case Kind::CheckBox: {
      auto* box = new QCheckBox(parent);
      connect(box, &QCheckBox::clicked, this, click);
      w = box;
      break;
    }
    case Kind::Frame:
      w = new FrameWidget(parent);
      break;
    case Kind::PictureBox: {
      auto* picture = new PictureWidget(parent, s.picture, s.borderStyle != 0);
      picture->onClick = click;
      picture->setAutoFillBackground(true);
      w = picture;
      break;
    }
    case Kind::Line: {
      QColor colour = s.borderColor.IsSet() ? ToQColor(s.borderColor, parent->palette())
                                            : parent->palette().color(QPalette::WindowText);
      w = new LineWidget(parent, colour);
      break;
    }
    case Kind::SSTab: {
      tab_ = new QWidget(parent);
      tabBar_ = new QTabBar(tab_);
      tabBar_->setExpanding(true);
      tabBar_->setDrawBase(false);
      tabBar_->setFont(ToQFont(s.font));
      for (std::string_view caption : kTabCaptions) tabBar_->addTab(Q(caption));
      for (std::size_t i = 0; i < kTabCaptions.size(); ++i) {
        pages_.push_back(new TabPage(tab_, tabBar_));
      }
      connect(tabBar_, &QTabBar::currentChanged, this, [this](int page) {
        if (!syncing_) Dispatch([this, page] { form_.SelectPage(page); });
      });
      w = tab_;
      break;
    }
  }
  w->setObjectName(Q(c.name));
  widgets_[&c] = w;
  controls_[w] = &c;
  ApplyLook(c, w);
  Apply(c);
  return w;
}

void FormWindow::ApplyLook(const Control& c, QWidget* w) {
  const ControlSpec& s = *c.design;
  if (c.kind != Kind::SSTab && c.kind != Kind::Line) w->setFont(ToQFont(s.font));
  QPalette pal = w->palette();
  if (s.fore.IsSet()) {
    // A disabled control keeps the style's grey text.
    QColor fore = ToQColor(s.fore, pal);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      pal.setColor(group, QPalette::WindowText, fore);
      pal.setColor(group, QPalette::Text, fore);
      pal.setColor(group, QPalette::ButtonText, fore);
    }
  }
  QColor back = s.back.IsSet()            ? ToQColor(s.back, pal)
                : c.kind == Kind::TextBox ? pal.color(QPalette::Base)
                                          : pal.color(QPalette::Button);
  pal.setColor(c.kind == Kind::TextBox ? QPalette::Base : QPalette::Window, back);
  w->setPalette(pal);
}

void FormWindow::ApplyGeometry(const Control& c, QWidget* w) {
  if (c.kind == Kind::Line) {
    static_cast<LineWidget*>(w)->SetEnds(QPoint(Px(c.x1), Px(c.y1)), QPoint(Px(c.x2), Px(c.y2)));
    return;
  }
  QRect r(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
  if (auto* parentPicture = dynamic_cast<PictureWidget*>(w->parentWidget())) {
    r.translate(parentPicture->contentsRect().topLeft());  // inside the picture's border
  }
  const ControlSpec& s = *c.design;
  if (s.autoSize && c.kind == Kind::PictureBox) {
    int frame = 2 * static_cast<QFrame*>(w)->frameWidth();
    QSize picture = static_cast<PictureWidget*>(w)->PictureSize();
    if (picture.isValid()) r.setSize(picture + QSize(frame, frame));
  } else if (s.autoSize && c.kind == Kind::Label) {
    r.setSize(w->sizeHint());
  } else if (c.kind == Kind::Label) {
    r = Unclipped(*static_cast<QLabel*>(w), r, s.alignment);
  }
  if (TakesFocus(c.kind) && w->geometry() != r) orderChanged_ = true;
  w->setGeometry(r);
  if (c.kind == Kind::SSTab) {
    tabBar_->setGeometry(0, 0, r.width(), tabBar_->sizeHint().height());
    for (QWidget* page : pages_) page->setGeometry(0, 0, r.width(), r.height());
  }
}

void FormWindow::Apply(const Control& c) {
  auto found = widgets_.find(&c);
  if (found == widgets_.end()) return;  // not built yet: it is built from the values it has then
  QWidget* w = found->second;
  syncing_ = true;
  switch (c.kind) {
    case Kind::TextBox:
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().toStdString() != c.text) edit->setText(Q(c.text));
      } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        QString text = Q(c.text);
        text.replace("\r\n", "\n");
        if (area->toPlainText() != text) area->setPlainText(text);
      }
      break;
    case Kind::Label:
      static_cast<QLabel*>(w)->setText(Q(c.caption));
      break;
    case Kind::CommandButton:
      if (c.design->style != 1) static_cast<QPushButton*>(w)->setText(Q(c.caption));
      break;
    case Kind::OptionButton:
    case Kind::CheckBox:
      static_cast<QAbstractButton*>(w)->setText(Q(c.caption));
      static_cast<QAbstractButton*>(w)->setChecked(c.value != 0);
      break;
    case Kind::Frame:
      static_cast<QGroupBox*>(w)->setTitle(Q(c.caption));
      break;
    case Kind::SSTab:
      ShowPage(c.value);
      break;
    default:
      break;
  }
  w->setToolTip(Q(c.toolTip));
  // A picture is spoken as what its tooltip says it does.
  if ((c.kind == Kind::CommandButton && c.design->style == 1) || c.kind == Kind::PictureBox) {
    w->setAccessibleName(Q(c.toolTip));
  }
  w->setEnabled(c.enabled);
  ApplyGeometry(c, w);
  w->setVisible(c.visible);
  syncing_ = false;
  for (auto [it, end] = namesFields_.equal_range(&c); it != end; ++it) ApplyFieldName(*it->second);
}

void FormWindow::ShowPage(int page) {
  if (tabBar_ == nullptr) return;
  BuildPage(page);
  bool was = syncing_;
  syncing_ = true;
  tabBar_->setCurrentIndex(page);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->setVisible(static_cast<int>(i) == page);
  }
  syncing_ = was;
}

void FormWindow::ApplyTabOrder() {
  orderChanged_ = false;
  if (tabBar_ == nullptr) return;
  struct Stop {
    Box box;
    QWidget* widget;
  };
  std::vector<std::vector<Stop>> pages(pages_.size());
  for (const Control& c : form_.Controls()) {
    if (!TakesFocus(c.kind)) continue;
    Placement p = PlaceOf(form_, c);
    auto built = widgets_.find(&c);
    if (p.page < 0 || p.page >= static_cast<int>(pages.size()) || built == widgets_.end()) continue;
    pages[static_cast<std::size_t>(p.page)].push_back({p.box, built->second});
  }
  QWidget* previous = tabBar_;
  for (std::vector<Stop>& stops : pages) {
    SortIntoReadingOrder(stops);
    for (const Stop& stop : stops) {
      setTabOrder(previous, stop.widget);
      previous = stop.widget;
    }
  }
}

void FormWindow::FindFieldNames(int page) {
  std::map<std::string, std::vector<const Control*>> byContainer;
  for (const Control& c : form_.Controls()) {
    if (PlaceOf(form_, c).page == page) byContainer[c.container].push_back(&c);
  }

  struct Named {
    Box box;
    const Control* field;
    QString name;
  };
  std::map<int, std::vector<Named>> byPage;

  for (const auto& [container, list] : byContainer) {
    std::vector<const Control*> fields, blockers, captions;
    for (const Control* c : list) {
      if (c->kind == Kind::TextBox) fields.push_back(c);
      if (TakesFocus(c->kind)) blockers.push_back(c);
      bool captioned =
          c->kind == Kind::Label || c->kind == Kind::CheckBox || c->kind == Kind::OptionButton;
      if (captioned && Names(c->caption)) captions.push_back(c);
    }
    // True when no text box or button stands between a and b on the row of the box `row`.
    auto clear = [&](const Control* a, const Control* b, const Box& row) {
      int from = std::min(BoxOf(*a).CentreX(), BoxOf(*b).CentreX());
      int to = std::max(BoxOf(*a).CentreX(), BoxOf(*b).CentreX());
      return std::none_of(blockers.begin(), blockers.end(), [&](const Control* k) {
        Box bk = BoxOf(*k);
        return k != a && k != b && bk.top < row.bottom && bk.bottom > row.top &&
               bk.CentreX() > from && bk.CentreX() < to;
      });
    };
    struct Found {
      const Control* control = nullptr;
      int gap = 0;
    };
    std::map<const Control*, Found> before, after, above;  // by field
    std::set<const Control*> used;
    // A caption on a box's row belongs to the box nearest to it: a label just right of one box
    // and just left of the next is the next one's caption. Only labels serve as units.
    for (const Control* caption : captions) {
      Box bc = BoxOf(*caption);
      const Control* owner = nullptr;
      int best = 0;
      bool leading = false;
      for (const Control* f : fields) {
        Box bf = BoxOf(*f);
        if (bc.CentreY() < bf.top || bc.CentreY() > bf.bottom) continue;
        bool isBefore = bc.CentreX() < bf.left && bc.right <= bf.left + kRowTolerance;
        bool isAfter = caption->kind == Kind::Label && bc.CentreX() > bf.right &&
                       bc.left >= bf.right - kRowTolerance;
        if ((!isBefore && !isAfter) || !clear(caption, f, bf)) continue;
        int gap = std::max(0, isBefore ? bf.left - bc.right : bc.left - bf.right);
        if (gap > kCaptionReach) continue;
        if (owner == nullptr || gap < best || (gap == best && isBefore)) {
          owner = f;
          best = gap;
          leading = isBefore;
        }
      }
      if (owner == nullptr) continue;
      used.insert(caption);
      Found& slot = leading ? before[owner] : after[owner];
      if (slot.control == nullptr || best < slot.gap) slot = {caption, best};
    }
    // A caption over its box: the nearest label just above it, for a box with none on its left.
    for (const Control* caption : captions) {
      if (caption->kind != Kind::Label || used.count(caption) != 0) continue;
      Box bc = BoxOf(*caption);
      const Control* owner = nullptr;
      int best = 0;
      for (const Control* f : fields) {
        Box bf = BoxOf(*f);
        int gap = bf.top - bc.bottom;
        if (before.count(f) != 0 || gap < 0 || gap > kCaptionReach || bc.left >= bf.right ||
            bc.right <= bf.left) {
          continue;
        }
        if (owner == nullptr || gap < best) {
          owner = f;
          best = gap;
        }
      }
      if (owner == nullptr) continue;
      Found& slot = above[owner];
      if (slot.control == nullptr || best < slot.gap) slot = {caption, best};
    }

    for (const Control* f : fields) {
      FieldName name;
      if (auto it = before.find(f); it != before.end()) {
        name.parts.push_back(it->second.control);
      } else if (auto up = above.find(f); up != above.end()) {
        name.parts.push_back(up->second.control);
      } else {
        name.fixed = FallbackName(*f, list);
        if (name.fixed.isEmpty()) {
          if (const Control* frame = form_.Find(f->container);
              frame != nullptr && frame->kind == Kind::Frame) {
            name.parts.push_back(frame);
          } else {
            name.fixed = QStringLiteral("文本框");
          }
        }
      }
      if (auto it = after.find(f); it != after.end()) name.parts.push_back(it->second.control);
      for (const Control* part : name.parts) namesFields_.emplace(part, f);
      fieldNames_[f] = name;
      ApplyFieldName(*f);
      Placement p = PlaceOf(form_, *f);
      byPage[p.page].push_back({p.box, f, widgets_.at(f)->accessibleName()});
    }
  }

  // Boxes of one page that would share a name are numbered in reading order.
  for (auto& [page, named] : byPage) {
    SortIntoReadingOrder(named);
    std::map<QString, int> count, seen;
    for (const Named& n : named) ++count[n.name];
    for (const Named& n : named) {
      if (count[n.name] < 2) continue;
      fieldNames_[n.field].number = ++seen[n.name];
      ApplyFieldName(*n.field);
    }
  }
}

QString FormWindow::FallbackName(const Control& field,
                                 const std::vector<const Control*>& neighbours) const {
  QWidget* w = widgets_.at(&field);
  Box bf = BoxOf(field);
  // The headings of a table drawn in the picture the box lies on: the words on the box's row, to
  // its left.
  for (const Control* c : neighbours) {
    if (c->kind != Kind::PictureBox || c == &field) continue;
    Box bp = BoxOf(*c);
    if (bf.CentreX() < bp.left || bf.CentreX() > bp.right || bf.CentreY() < bp.top ||
        bf.CentreY() > bp.bottom) {
      continue;
    }
    auto* picture = static_cast<QFrame*>(widgets_.at(c));
    QRect r = w->geometry().translated(-picture->geometry().topLeft() -
                                       picture->contentsRect().topLeft());
    std::vector<DrawnText> row;
    for (const DrawnText& t : ArtworkTexts(c->design->picture)) {
      if (t.at.y() >= r.top() && t.at.y() <= r.bottom() + 1 && t.at.x() < r.left()) {
        row.push_back(t);
      }
    }
    std::sort(row.begin(), row.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
    QStringList words;
    for (const DrawnText& t : row) words << t.text;
    if (!words.isEmpty()) return words.join(' ');
  }
  if (form_.Find(field.container) != nullptr) return {};  // a frame's box: the frame's caption
  // The calculator the box belongs to: the button on its row, by its caption or its tooltip.
  const Control* button = nullptr;
  int best = 0;
  for (const Control* c : neighbours) {
    if (c->kind != Kind::CommandButton) continue;
    Box bc = BoxOf(*c);
    if (bc.top >= bf.bottom || bc.bottom <= bf.top) continue;
    int distance = std::abs(bc.CentreX() - bf.CentreX());
    if (button == nullptr || distance < best) {
      button = c;
      best = distance;
    }
  }
  if (button == nullptr) return {};
  return Names(button->caption) ? CaptionText(*button) : Q(button->toolTip).trimmed();
}

void FormWindow::ApplyFieldName(const Control& field) {
  auto it = fieldNames_.find(&field);
  if (it == fieldNames_.end()) return;
  const FieldName& name = it->second;
  QStringList words;
  if (!name.fixed.isEmpty()) words << name.fixed;
  for (const Control* part : name.parts) {
    if (QString caption = CaptionText(*part); !caption.isEmpty()) words << caption;
  }
  if (name.number > 0) words << QString::number(name.number);
  widgets_.at(&field)->setAccessibleName(words.join(' '));
}

QWidget* FormWindow::ContainerWidget(const Control& c) const {
  const Control* container = form_.Find(c.container);
  return container == nullptr ? nullptr : widgets_.at(container);
}

QWidget* FormWindow::WidgetOf(std::string_view name) const {
  const Control* c = const_cast<FormModel&>(form_).Find(name);
  if (c == nullptr) return nullptr;
  auto it = widgets_.find(c);
  if (it == widgets_.end()) {
    // On a page not built yet: build it.
    const_cast<FormWindow*>(this)->BuildPage(PlaceOf(form_, *c).page);
    it = widgets_.find(c);
  }
  return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::Sync() {
  for (Control* c : form_.TakeChanges()) Apply(*c);
  if (orderChanged_) ApplyTabOrder();
  std::string focus = form_.TakeFocusRequest();
  if (!focus.empty()) {
    if (QWidget* w = WidgetOf(focus)) w->setFocus(Qt::OtherFocusReason);
  }
}

void FormWindow::Dispatch(const std::function<void()>& action) {
  action();
  Sync();
  if (form_.Ended()) close();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  auto it = w != nullptr ? controls_.find(w) : controls_.end();
  if (it != controls_.end()) {
    Control* c = it->second;
    if (event->type() == QEvent::KeyRelease && c->kind == Kind::TextBox) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!key->isAutoRepeat()) {
        std::string name = c->name;
        int code = KeyCode(key);
        int shift = ShiftState(key->modifiers());
        Dispatch([this, name, code, shift] { form_.UserKeyUp(name, code, shift); });
      }
    } else if (event->type() == QEvent::KeyPress && c->kind == Kind::CommandButton) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        static_cast<QPushButton*>(w)->click();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zub::ui
