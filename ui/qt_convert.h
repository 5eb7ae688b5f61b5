// Conversions between the form model's values and Qt's: texts, colours, fonts and keys.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

#include "frame/presenter.h"

class QKeyEvent;

namespace zub::ui {

QString Q(std::string_view s);

// A colour of the model: its RGB value, or its system role's in the program's own palette.
QColor ToQColor(Colour c);
// An RGB value (an invalid colour for -1).
QColor ToQColor(std::int32_t rgb);

// The program's own light palette, the same on every desktop theme, for the window and its message
// boxes: the system colours of the design by role, the bevels worked out from the button face, and
// disabled text greyed yet readable.
QPalette LightPalette();

// The installed family that shows a face: the face itself, or the first of its substitutes (the
// core's fall-back faces) that is installed.
QString InstalledFamily(std::string_view face);

// A font the presenter resolved, in the installed family that shows its face.
QFont ToQFont(const FontView& f);

// The window's font: its design-time font, in the installed family that shows it.
QFont WindowFont();

// A key as the model codes it: 13 for Enter, the letter or digit's code, and so on, with the
// Shift, Ctrl and Alt bits.
int KeyCode(const QKeyEvent* e);
int ShiftState(Qt::KeyboardModifiers m);
KeyPress ToKeyPress(const QKeyEvent* e);

}  // namespace zub::ui
