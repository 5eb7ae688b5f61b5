// The hand-painted widgets of the window: picture boxes, lines, frames and the tab pages, and the
// fitting of a label's box to its caption.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "frame/presenter.h"

class QTabBar;

namespace zub::ui {

// The ring that marks the keyboard focus on a picture or a picture button, as the core draws it.
void DrawFocusRing(QPainter& painter, const QWidget& widget, const FocusRing& ring);

// A picture box: its picture drawn from the top-left corner of its client area, clipped to it.
// The keys that click it are the window's keyboard policy.
class PictureWidget : public QLabel {
 public:
  PictureWidget(QWidget* parent, std::string_view picture, bool border, const FocusRing& ring);
  std::function<void()> onClick;
  QSize PictureSize() const;
  void SetClickable(bool clickable) { clickable_ = clickable; }
  bool Clickable() const { return clickable_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::string picture_;
  FocusRing ring_;
  bool clickable_ = false;
};

// A command button that shows its picture instead of a caption, with the focus ring on it.
class PictureButton : public QPushButton {
 public:
  PictureButton(QWidget* parent, const FocusRing& ring) : QPushButton(parent), ring_(ring) {}

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  FocusRing ring_;
};

// An option button: the radio button of its group for the keyboard and for a screen reader (the
// arrow keys select the next of the group), while Tab stops at each one of the group as at every
// other control. Which one of a group is on is the model's to say.
class OptionWidget : public QRadioButton {
 public:
  explicit OptionWidget(QWidget* parent);
  void SetOn(bool on);

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// A straight line between two points of its container.
class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent, QColor colour);
  // The widget spans `box`, the pixels of both ends; the ends are given in its own pixels.
  void SetEnds(const QRect& box, QPoint a, QPoint b);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_;
  QPoint a_, b_;
};

// A frame: an etched rectangle whose top edge runs through the middle of the caption, the caption
// standing in a gap of that edge. Drawn here rather than by the style, whose group box is a bitmap
// that would load the image-format plugins at the window's first paint.
class FrameWidget : public QGroupBox {
 public:
  FrameWidget(QWidget* parent, const FrameCaption& caption)
      : QGroupBox(parent), caption_(caption) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  FrameCaption caption_;
};

// One page of the tab control: the area under the caption strip, framed, on the page colour.
class TabPage : public QWidget {
 public:
  TabPage(QWidget* parent, const QTabBar* bar, QColor back)
      : QWidget(parent), bar_(bar), back_(back) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  static constexpr int kPageFrame = 2;  // the style's frame lines: its outline and inner light
  const QTabBar* bar_;
  QColor back_;
};

// The box of a label that is not sized to its caption. The window's Song face stands in for the
// original one and may draw a caption a little wider; where the caption would then be cut off,
// the label grows just enough, about the edge its text is aligned to (a wrapping label: as wide
// as its widest unbreakable piece, and as tall as its wrapped lines). A one-line label grows
// down to the height of a line in a face that stands taller than the Song face.
QRect Unclipped(const QLabel& label, QRect r, Alignment alignment, LabelWrap wrap);
// The same for an option button or a check box: wider to the right for a longer caption, taller
// about its middle row for a taller face.
QRect Unclipped(const QAbstractButton& button, QRect r);

}  // namespace zub::ui
