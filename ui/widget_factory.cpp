#include "ui/widget_factory.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/artwork.h"
#include "ui/qt_convert.h"
#include "ui/widgets.h"

namespace zub::ui {

namespace {

Qt::Alignment ToQtAlignment(Alignment a) {
  switch (a) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Centre:
      return Qt::AlignHCenter;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

QWidget* MakeWidget(const ControlView& v, QWidget* parent) {
  switch (v.kind) {
    case Kind::TextBox:
      if (v.multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(HasVerticalBar(v.scrollBars) ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(HasHorizontalBar(v.scrollBars) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setTabChangesFocus(true);  // Tab leaves the box like any other
        if (v.border == Border::None) edit->setFrameStyle(QFrame::NoFrame);
        if (v.alignment != Alignment::Left) {
          QTextOption option = edit->document()->defaultTextOption();
          option.setAlignment(ToQtAlignment(v.alignment));
          edit->document()->setDefaultTextOption(option);
        }
        return edit;
      } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(v.border != Border::None);
        edit->setAlignment(ToQtAlignment(v.alignment) | Qt::AlignVCenter);
        return edit;
      }
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setWordWrap(v.wrap != LabelWrap::AutoSize);
      label->setAlignment(ToQtAlignment(v.alignment) | Qt::AlignTop);
      label->setAutoFillBackground(v.backStyle == BackStyle::Opaque);
      if (v.border == Border::Sunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return label;
    }
    case Kind::CommandButton: {
      QPushButton* button = nullptr;
      if (v.buttonStyle == ButtonStyle::Picture) {
        button = new PictureButton(parent, v.focusRing);
        button->setIcon(ArtworkIcon(v.picture));
        if (QSvgRenderer* r = Artwork(v.picture)) button->setIconSize(r->defaultSize());
      } else {
        button = new QPushButton(parent);
      }
      button->setAutoDefault(false);
      return button;
    }
    case Kind::OptionButton:
      return new OptionWidget(parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::Frame:
      return new FrameWidget(parent, v.frameCaption);
    case Kind::PictureBox: {
      auto* picture = new PictureWidget(parent, v.picture, v.border != Border::None, v.focusRing);
      picture->setAutoFillBackground(true);
      picture->SetClickable(v.takesClicks);
      // The overlay is no Tab stop: it takes the focus when it shows.
      picture->setFocusPolicy(v.tabStop         ? Qt::StrongFocus
                              : v.keepsKeyboard ? Qt::ClickFocus
                                                : Qt::NoFocus);
      return picture;
    }
    case Kind::Line: {
      QColor colour = v.lineColour >= 0 ? ToQColor(v.lineColour)
                                        : parent->palette().color(QPalette::WindowText);
      return new LineWidget(parent, colour);
    }
    case Kind::SSTab:
      break;
  }
  return nullptr;
}

void ApplyLook(const ControlView& v, QWidget* w) {
  if (v.kind != Kind::SSTab && v.kind != Kind::Line) w->setFont(ToQFont(v.font));
  QPalette pal = w->palette();
  if (v.fore >= 0) {
    // A disabled control keeps the style's grey text.
    QColor fore = ToQColor(v.fore);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      pal.setColor(group, QPalette::WindowText, fore);
      pal.setColor(group, QPalette::Text, fore);
      pal.setColor(group, QPalette::ButtonText, fore);
    }
  }
  if (v.back >= 0) {
    pal.setColor(v.kind == Kind::TextBox ? QPalette::Base : QPalette::Window, ToQColor(v.back));
  }
  w->setPalette(pal);
}

}  // namespace zub::ui
