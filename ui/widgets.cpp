#include "ui/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "frame/window_layout.h"
#include "ui/artwork.h"

namespace zub::ui {

void DrawFocusRing(QPainter& painter, const QWidget& widget, const FocusRing& ring) {
  if (!ring.drawn) return;
  QPen pen(QColor::fromRgb(static_cast<QRgb>(ring.rgb)), ring.width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal inset = ring.width / 2.0;
  painter.drawRect(QRectF(widget.rect()).adjusted(inset, inset, -inset, -inset));
}

PictureWidget::PictureWidget(QWidget* parent, std::string_view picture, bool border,
                             const FocusRing& ring)
    : QLabel(parent), picture_(picture), ring_(ring) {
  setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(border ? kSunkenBorderPixels : 0);
}

void PictureButton::paintEvent(QPaintEvent* e) {
  QPushButton::paintEvent(e);
  if (hasFocus()) {
    QPainter p(this);
    DrawFocusRing(p, *this, ring_);
  }
}

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(true); }

void OptionWidget::SetOn(bool on) {
  if (isChecked() == on) return;
  // The group's one button that is on cannot be turned off by itself; the model turns the other
  // one on in the same step.
  setAutoExclusive(false);
  setChecked(on);
  setAutoExclusive(true);
}

void OptionWidget::focusInEvent(QFocusEvent* e) {
  // The radio button's own would take the other buttons of the group out of the Tab chain.
  QWidget::focusInEvent(e);  // NOLINT(bugprone-parent-virtual-call)
}

QSize PictureWidget::PictureSize() const {
  QSvgRenderer* r = Artwork(picture_);
  return r != nullptr ? r->defaultSize() : QSize();
}

void PictureWidget::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (QSvgRenderer* r = Artwork(picture_)) {
    QPainter p(this);
    QRect area = contentsRect();
    p.setClipRect(area);
    // Vector artwork renders at the screen's device pixel ratio: sharp at any scale.
    r->render(&p, QRectF(area.topLeft(), r->defaultSize()));
  }
  if (hasFocus()) {
    QPainter p(this);
    DrawFocusRing(p, *this, ring_);
  }
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) {
    onClick();
  }
}

LineWidget::LineWidget(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetEnds(const QRect& box, QPoint a, QPoint b) {
  a_ = a;
  b_ = b;
  setGeometry(box);
}

void LineWidget::paintEvent(QPaintEvent*) {
  // Through the middle of the end pixels, one pixel wide: a whole line at any screen scale.
  QPainter p(this);
  p.setPen(QPen(colour_, 1));
  const QPointF middle(0.5, 0.5);
  p.drawLine(QPointF(a_) + middle, QPointF(b_) + middle);
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFontMetrics fm(font());
  const int top = fm.height() / 2;
  const QRect box = rect().adjusted(0, top, -2, -2);
  const QString caption = title();
  int gapLeft = 0, gapRight = 0;
  if (!caption.isEmpty()) {
    gapLeft = caption_.indent;
    gapRight = gapLeft + fm.horizontalAdvance(caption) + 2 * caption_.padding;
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
    const QRect text(gapLeft + caption_.padding, 0, gapRight - gapLeft, fm.height());
    style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          caption, QPalette::WindowText);
  }
}

void TabPage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
  option.shape = QTabBar::RoundedNorth;
  option.tabBarSize = bar_->size();
  p.fillRect(option.rect, back_);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
  // The style draws the page a shade lighter than the window's face; inside its frame lines the
  // page is the core's page colour.
  p.fillRect(option.rect.adjusted(kPageFrame, kPageFrame, -kPageFrame, -kPageFrame), back_);
}

namespace {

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

}  // namespace

QRect Unclipped(const QAbstractButton& button, QRect r) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = QRect(QPoint(), r.size());
  const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&button) != nullptr
                                          ? QStyle::SE_RadioButtonContents
                                          : QStyle::SE_CheckBoxContents;
  const QRect area = button.style()->subElementRect(contents, &option, &button);
  const QFontMetrics fm(button.font());
  if (int grow = fm.horizontalAdvance(button.text()) - area.width(); grow > 0) {
    r.setWidth(r.width() + grow);
  }
  if (int grow = fm.height() - r.height(); grow > 0) {
    r.setTop(r.top() - grow / 2);
    r.setHeight(fm.height() + grow % 2);
  }
  return r;
}

QRect Unclipped(const QLabel& label, QRect r, Alignment alignment, LabelWrap wrap) {
  QFontMetrics fm(label.font());
  int frame = 2 * label.frameWidth();
  QString text = label.text();
  bool wraps = wrap == LabelWrap::Wraps;
  int needed = (wraps ? WidestUnbreakable(fm, text) : fm.horizontalAdvance(text)) + frame;
  if (needed > r.width()) {
    int grow = needed - r.width();
    if (alignment == Alignment::Right) {
      r.setLeft(r.left() - grow);
    } else if (alignment == Alignment::Centre) {
      r.setLeft(r.left() - grow / 2);
      r.setWidth(needed);
    } else {
      r.setWidth(needed);
    }
  }
  if (wraps) {
    int height = label.heightForWidth(r.width());
    if (height > r.height()) r.setHeight(height);
  } else if (fm.height() + frame > r.height()) {
    r.setHeight(fm.height() + frame);  // a face with a taller line than the Song face's
  }
  return r;
}

}  // namespace zub::ui
