#include "ui/binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "ui/accessible.h"
#include "ui/artwork.h"
#include "ui/widget_factory.h"
#include "ui/widgets.h"

namespace zub::ui {

namespace {

// Marks a stretch in which the window itself changes widgets to show the model, and restores the
// mark it found when the stretch ends.
class SyncingScope {
 public:
  explicit SyncingScope(bool& syncing) : syncing_(syncing), was_(syncing) { syncing_ = true; }
  ~SyncingScope() { syncing_ = was_; }
  SyncingScope(const SyncingScope&) = delete;
  SyncingScope& operator=(const SyncingScope&) = delete;

 private:
  bool& syncing_;
  bool was_;
};

}  // namespace

FormWindow::FormWindow(FormModel& form, QWidget* parent)
    : QWidget(parent), form_(form), presenter_(form, ArtworkWords) {
  firstBackground_ = std::async(std::launch::async, RenderArtwork, Presenter::WindowBackground(),
                                devicePixelRatioF());
  setWindowTitle(Q(Presenter::Title()));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  const PixelRect size = Presenter::WindowRect();
  setFixedSize(size.width, size.height);
  setFont(WindowFont());
  InstallAccessibleFactory();
  // The program's own light palette, whatever the desktop's theme; disabled controls show its
  // greyed text.
  QPalette pal = LightPalette();
  pal.setColor(QPalette::Active, QPalette::WindowText, ToQColor(Presenter::WindowFore()));
  pal.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(Presenter::WindowFore()));
  setPalette(pal);
  // Every key pressed in the window goes to the keyboard policy first.
  qApp->installEventFilter(this);
  Build();
  presenter_.TakeChanges();  // the widgets were built from the current values
  focusChanged_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (const Control* c = ControlAt(now)) form_.NoteFocus(c->name);
  });
}

// The children go after this: a focus move or a key while they are taken apart reaches no window.
FormWindow::~FormWindow() {
  disconnect(focusChanged_);
  qApp->removeEventFilter(this);
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!painted_) {
    // What the first sight does not need follows right after it: the icon the window system
    // shows, and the Tab order of the page on show.
    painted_ = true;
    QTimer::singleShot(0, this, [this] {
      setWindowIcon(ArtworkIcon(Presenter::WindowIcon()));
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
  if (QSvgRenderer* r = Artwork(Presenter::WindowBackground())) {
    r->render(&p, QRectF(QPointF(0, 0), r->defaultSize()));
  }
}

void FormWindow::Build() {
  // Only the current page is built now; every other page when it is first shown (or one of its
  // controls is asked for), so that the window shows as soon as it can and holds no more than
  // what has been seen.
  CreateChildren(std::string(Presenter::WindowName()), this);
  // The overlay lies above everything once shown.
  for (const auto& [control, w] : widgets_) {
    if (RoleOf(*control) == Role::Overlay) w->raise();
  }
  ShowPage(form_.CurrentPage());
}

void FormWindow::CreateChildren(const std::string& container, QWidget* parent) {
  for (const Control* c : presenter_.ChildrenOf(container)) {
    QWidget* w = Create(*c, parent);
    if (RoleOf(*c) == Role::TabControl) {
      pageState_.assign(pages_.size(), PageState::NotBuilt);
      BuildPage(form_.CurrentPage());
      tabBar_->raise();
    } else if (c->kind == Kind::Frame || c->kind == Kind::PictureBox) {
      CreateChildren(c->name, w);
    }
  }
}

void FormWindow::BuildPage(int page) {
  if (page < 0 || page >= static_cast<int>(pageState_.size())) return;
  auto index = static_cast<std::size_t>(page);
  if (pageState_[index] != PageState::NotBuilt) return;
  pageState_[index] = PageState::Built;
  CreateChildren(Presenter::PageName(page), pages_[index]);
  if (painted_) CompletePages();  // a page built after the first paint joins the Tab order
}

void FormWindow::BuildAllPages() {
  for (int i = 0; i < static_cast<int>(pageState_.size()); ++i) BuildPage(i);
  CompletePages();
}

void FormWindow::CompletePages() {
  for (std::size_t i = 0; i < pageState_.size(); ++i) {
    if (pageState_[i] != PageState::Built) continue;
    pageState_[i] = PageState::Named;
    for (const auto& [control, w] : widgets_) {
      if (control->kind == Kind::TextBox && PlaceOf(form_, *control).page == static_cast<int>(i)) {
        ApplySpokenName(*control);
      }
    }
  }
  ApplyTabOrder();
}

QWidget* FormWindow::CreateTabControl(const ControlView& v, QWidget* parent) {
  tab_ = new QWidget(parent);
  tabBar_ = new QTabBar(tab_);
  tabBar_->setExpanding(true);
  tabBar_->setDrawBase(false);
  tabBar_->setFont(ToQFont(v.font));
  const std::vector<std::string_view> captions = Presenter::PageCaptions();
  for (std::string_view caption : captions) {
    tabBar_->addTab(Q(caption));
    pages_.push_back(new TabPage(tab_, tabBar_, ToQColor(Presenter::PageBack())));
    pages_.back()->setAccessibleName(Q(caption));
  }
  connect(tabBar_, &QTabBar::currentChanged, this, [this](int page) {
    if (!syncing_) Dispatch([this, page] { form_.SelectPage(page); });
  });
  return tab_;
}

QWidget* FormWindow::Create(const Control& c, QWidget* parent) {
  const ControlView v = presenter_.View(c);
  QWidget* w = v.role == Role::TabControl ? CreateTabControl(v, parent) : MakeWidget(v, parent);
  w->setObjectName(Q(c.name));
  widgets_[&c] = w;
  controls_[w] = &c;
  Connect(c, w);
  ApplyLook(v, w);
  Apply(c);
  return w;
}

void FormWindow::Connect(const Control& c, QWidget* w) {
  const std::string name = c.name;
  auto click = [this, name] { Dispatch([this, name] { form_.UserClick(name); }); };
  if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
    connect(area, &QPlainTextEdit::textChanged, this, [this, area, name] {
      if (!syncing_) form_.UserSetText(name, area->toPlainText().toStdString());
    });
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, name](const QString& t) { form_.UserSetText(name, t.toStdString()); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    connect(button, &QAbstractButton::clicked, this, click);
  } else if (auto* picture = dynamic_cast<PictureWidget*>(w)) {
    picture->onClick = click;
  }
}

void FormWindow::ApplyGeometry(const ControlView& v, QWidget* w) {
  if (v.kind == Kind::Line) {
    static_cast<LineWidget*>(w)->SetEnds(
        QRect(v.rect.left, v.rect.top, v.rect.width, v.rect.height), QPoint(v.line.x1, v.line.y1),
        QPoint(v.line.x2, v.line.y2));
    return;
  }
  QRect r(v.rect.left, v.rect.top, v.rect.width, v.rect.height);
  if (auto* parentPicture = dynamic_cast<PictureWidget*>(w->parentWidget())) {
    r.translate(parentPicture->contentsRect().topLeft());  // inside the picture's border
  }
  if (v.autoSize && v.kind == Kind::PictureBox) {
    int frame = 2 * static_cast<QFrame*>(w)->frameWidth();
    QSize picture = static_cast<PictureWidget*>(w)->PictureSize();
    if (picture.isValid()) r.setSize(picture + QSize(frame, frame));
  } else if (v.autoSize && v.kind == Kind::Label) {
    r.setSize(w->sizeHint());
  } else if (v.kind == Kind::Label) {
    r = Unclipped(*static_cast<QLabel*>(w), r, v.alignment, v.wrap);
  } else if (v.kind == Kind::OptionButton || v.kind == Kind::CheckBox) {
    r = Unclipped(*static_cast<QAbstractButton*>(w), r);
  }
  w->setGeometry(r);
  if (v.role == Role::TabControl) {
    tabBar_->setGeometry(0, 0, r.width(), tabBar_->sizeHint().height());
    for (QWidget* page : pages_) page->setGeometry(0, 0, r.width(), r.height());
  }
}

void FormWindow::Apply(const Control& c) {
  auto found = widgets_.find(&c);
  if (found == widgets_.end()) return;  // not built yet: it is built from the values it has then
  SyncingScope syncing(syncing_);
  ApplyProperties(presenter_.View(c), found->second);
}

void FormWindow::ApplyProperties(const ControlView& v, QWidget* w) {
  switch (v.kind) {
    case Kind::TextBox:
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().toStdString() != v.text) edit->setText(Q(v.text));
      } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        QString text = Q(v.text);
        text.replace("\r\n", "\n");
        if (area->toPlainText() != text) area->setPlainText(text);
      }
      break;
    case Kind::Label:
      static_cast<QLabel*>(w)->setText(Q(v.caption));
      break;
    case Kind::CommandButton:
      if (v.buttonStyle != ButtonStyle::Picture)
        static_cast<QPushButton*>(w)->setText(Q(v.caption));
      break;
    case Kind::OptionButton:
      static_cast<OptionWidget*>(w)->setText(Q(v.caption));
      static_cast<OptionWidget*>(w)->SetOn(v.value != 0);
      break;
    case Kind::CheckBox:
      static_cast<QCheckBox*>(w)->setText(Q(v.caption));
      static_cast<QCheckBox*>(w)->setChecked(v.value != 0);
      break;
    case Kind::Frame:
      static_cast<QGroupBox*>(w)->setTitle(Q(v.caption));
      break;
    case Kind::SSTab:
      ShowPage(v.value);
      break;
    default:
      break;
  }
  w->setToolTip(Q(v.toolTip));
  // A text box is named once its page is complete; a picture as what it shows or does.
  if (v.kind != Kind::TextBox && !v.spokenName.empty()) w->setAccessibleName(Q(v.spokenName));
  w->setEnabled(v.enabled);
  ApplyGeometry(v, w);
  w->setVisible(v.visible);
}

void FormWindow::ApplySpokenName(const Control& c) {
  auto it = widgets_.find(&c);
  if (it == widgets_.end()) return;
  if (std::string name = presenter_.SpokenNameOf(c); !name.empty()) {
    it->second->setAccessibleName(Q(name));
  }
}

const Control* FormWindow::ControlAt(QWidget* w) const {
  for (; w != nullptr; w = w->parentWidget()) {
    if (auto it = controls_.find(w); it != controls_.end()) return it->second;
  }
  return nullptr;
}

void FormWindow::StepPage(int step) {
  QWidget* focus = QApplication::focusWidget();
  const bool inPage =
      focus != nullptr &&
      std::any_of(pages_.begin(), pages_.end(), [&](QWidget* p) { return p->isAncestorOf(focus); });
  const FocusPlace from = inPage                                 ? FocusPlace::OnPage
                          : focus != nullptr && focus == tabBar_ ? FocusPlace::OnTabStrip
                                                                 : FocusPlace::Elsewhere;
  const int page = presenter_.PageAfterStep(step);
  Dispatch([this, page] { form_.SelectPage(page); });
  const FocusAfterStep after = presenter_.FocusAfter(from, page);
  if (after.to == FocusAfterStep::To::Control) {
    if (QWidget* w = WidgetOf(after.control)) w->setFocus(Qt::TabFocusReason);
  } else if (after.to == FocusAfterStep::To::TabStrip) {
    tabBar_->setFocus(Qt::TabFocusReason);
  }
}

bool FormWindow::HandleKey(QWidget* receiver, const QKeyEvent* key) {
  const KeyAnswer answer = presenter_.OnKey(ControlAt(receiver), ToKeyPress(key));
  switch (answer.act) {
    case KeyAnswer::Act::Pass:
      return false;
    case KeyAnswer::Act::StepPage:
      StepPage(answer.step);
      return true;
    case KeyAnswer::Act::Click: {
      const std::string target = answer.target;
      Dispatch([this, target] { form_.UserClick(target); });
      return true;
    }
    case KeyAnswer::Act::Hold:
      return true;
  }
  return false;
}

void FormWindow::ShowPage(int page) {
  if (tabBar_ == nullptr) return;
  BuildPage(page);
  SyncingScope syncing(syncing_);
  tabBar_->setCurrentIndex(page);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->setVisible(static_cast<int>(i) == page);
  }
}

void FormWindow::ApplyTabOrder() {
  if (tabBar_ == nullptr) return;
  QWidget* previous = tabBar_;
  for (const Control* stop : presenter_.TabChain()) {
    auto built = widgets_.find(stop);
    if (built == widgets_.end()) continue;
    setTabOrder(previous, built->second);
    previous = built->second;
  }
}

QWidget* FormWindow::WidgetOf(std::string_view name) {
  const Control* c = std::as_const(form_).Find(name);
  if (c == nullptr) return nullptr;
  auto it = widgets_.find(c);
  if (it == widgets_.end()) {
    // On a page not built yet: build it.
    BuildPage(PlaceOf(form_, *c).page);
    it = widgets_.find(c);
  }
  return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::ApplyChanges(const ChangeSet& changes) {
  for (const Control* c : changes.written) Apply(*c);
  for (const Control* c : changes.renamed) ApplySpokenName(*c);
  if (changes.tabOrderChanged) ApplyTabOrder();
  if (!changes.focus.empty()) {
    if (QWidget* w = WidgetOf(changes.focus)) w->setFocus(Qt::OtherFocusReason);
  }
}

void FormWindow::Sync() { ApplyChanges(presenter_.TakeChanges()); }

void FormWindow::Dispatch(const std::function<void()>& action) {
  action();
  Sync();
  if (form_.Ended()) close();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
    return QWidget::eventFilter(watched, event);
  }
  auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr || w->window() != this) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) return HandleKey(w, key) || QWidget::eventFilter(watched, event);
  // A key released in a text box is its KeyUp.
  auto it = controls_.find(w);
  if (it != controls_.end() && it->second->kind == Kind::TextBox && !key->isAutoRepeat()) {
    const std::string name = it->second->name;
    const KeyPress press = ToKeyPress(key);
    Dispatch([this, name, press] { form_.UserKeyUp(name, press.key, press.shift); });
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zub::ui
