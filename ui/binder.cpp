#include "ui/binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTabWidgetFrame>
#include <QSvgRenderer>
#include <QTabBar>
#include <algorithm>
#include <map>

#include "frame/form1.h"

namespace zub::ui {

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The artwork, each picture parsed once, when it is first needed.
QSvgRenderer* Artwork(std::string_view name) {
  static std::map<std::string, QSvgRenderer*, std::less<>> cache;
  if (name.empty()) return nullptr;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto* renderer = new QSvgRenderer(":/zub/" + Q(name) + ".svg", qApp);
  if (!renderer->isValid()) {
    delete renderer;
    renderer = nullptr;
  }
  cache.emplace(std::string(name), renderer);
  return renderer;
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

QFont ToQFont(const Font& f) {
  QFont font(Q(f.face.empty() ? kForm1.font.face : f.face));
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
    QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    a_ = a - box.topLeft();
    b_ = b - box.topLeft();
    setGeometry(box);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(colour_, 1));
    p.drawLine(a_, b_);
  }

 private:
  QColor colour_;
  QPoint a_, b_;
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

}  // namespace

FormWindow::FormWindow(FormModel& form, QWidget* parent) : QWidget(parent), form_(form) {
  setWindowTitle(Q(kForm1.caption));
  setWindowIcon(QIcon(":/zub/" + Q(kForm1.icon) + ".svg"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Px(kForm1.width), Px(kForm1.height));
  setFont(ToQFont(kForm1.font));
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, ToQColor(kForm1.fore, pal));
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
  if (QSvgRenderer* r = Artwork(kForm1.background)) {
    QPainter p(this);
    r->render(&p, QRectF(QPointF(0, 0), r->defaultSize()));
  }
}

void FormWindow::Build() {
  std::map<std::string, std::vector<Control*>> children;
  for (const Control& c : form_.Controls()) {
    children[c.container].push_back(const_cast<Control*>(&c));
  }
  std::function<void(const std::string&, QWidget*)> createChildren =
      [&](const std::string& container, QWidget* parent) {
        auto it = children.find(container);
        if (it == children.end()) return;
        std::vector<Control*> list = it->second;
        std::stable_sort(list.begin(), list.end(), [](const Control* a, const Control* b) {
          return StackClass(a->kind) < StackClass(b->kind);
        });
        for (Control* c : list) {
          QWidget* w = Create(*c, parent);
          if (c->kind == Kind::SSTab) {
            for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
              createChildren(c->name + ":" + std::to_string(i),
                             pages_[static_cast<std::size_t>(i)]);
            }
            tabBar_->raise();
          } else if (c->kind == Kind::Frame || c->kind == Kind::PictureBox) {
            createChildren(c->name, w);
          }
        }
      };
  createChildren("Form1", this);
  // The reference sheet lies above everything once shown.
  if (QWidget* sheet = WidgetOf("Picture16")) sheet->raise();
  ShowPage(form_.CurrentPage());
}

QWidget* FormWindow::Create(Control& c, QWidget* parent) {
  const ControlSpec& s = *c.spec;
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
        button->setIcon(QIcon(":/zub/" + Q(s.picture) + ".svg"));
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
      w = new QGroupBox(parent);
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
  const ControlSpec& s = *c.spec;
  if (c.kind != Kind::SSTab && c.kind != Kind::Line) w->setFont(ToQFont(s.font));
  QPalette pal = w->palette();
  if (s.fore.IsSet()) {
    QColor fore = ToQColor(s.fore, pal);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::ButtonText, fore);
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
  const ControlSpec& s = *c.spec;
  if (s.autoSize && c.kind == Kind::PictureBox) {
    int frame = 2 * static_cast<QFrame*>(w)->frameWidth();
    QSize picture = static_cast<PictureWidget*>(w)->PictureSize();
    if (picture.isValid()) r.setSize(picture + QSize(frame, frame));
  } else if (s.autoSize && c.kind == Kind::Label) {
    r.setSize(w->sizeHint());
  }
  w->setGeometry(r);
  if (c.kind == Kind::SSTab) {
    tabBar_->setGeometry(0, 0, r.width(), tabBar_->sizeHint().height());
    for (QWidget* page : pages_) page->setGeometry(0, 0, r.width(), r.height());
  }
}

void FormWindow::Apply(const Control& c) {
  QWidget* w = widgets_.at(&c);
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
      if (c.spec->style != 1) static_cast<QPushButton*>(w)->setText(Q(c.caption));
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
  w->setEnabled(c.enabled);
  ApplyGeometry(c, w);
  w->setVisible(c.visible);
  syncing_ = false;
}

void FormWindow::ShowPage(int page) {
  if (tabBar_ == nullptr) return;
  bool was = syncing_;
  syncing_ = true;
  tabBar_->setCurrentIndex(page);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->setVisible(static_cast<int>(i) == page);
  }
  syncing_ = was;
}

QWidget* FormWindow::ContainerWidget(const Control& c) const {
  const Control* container = form_.Find(c.container);
  return container == nullptr ? nullptr : widgets_.at(container);
}

QWidget* FormWindow::WidgetOf(std::string_view name) const {
  const Control* c = const_cast<FormModel&>(form_).Find(name);
  if (c == nullptr) return nullptr;
  auto it = widgets_.find(c);
  return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::Sync() {
  for (Control* c : form_.TakeChanges()) Apply(*c);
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
