// The widget factory: the Qt widget that shows a control, made from the presenter's view of it
// (its kind, font, colours, border, alignment, scroll bars, picture and focus policy). What a
// widget does when used is the binding's (binder.h).
#pragma once

#include <QWidget>

#include "frame/presenter.h"

namespace zub::ui {

// A new widget for the control `view` shows (not the tab control, which the binding builds).
QWidget* MakeWidget(const ControlView& view, QWidget* parent);

// The font and colours of a control's widget.
void ApplyLook(const ControlView& view, QWidget* w);

}  // namespace zub::ui
