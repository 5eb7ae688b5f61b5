#include "ui/qt_convert.h"

#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <map>
#include <string>

#include "frame/form1.h"
#include "frame/window_layout.h"

namespace zub::ui {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QColor ToQColor(Colour c) { return ToQColor(RgbOf(c)); }

QColor ToQColor(std::int32_t rgb) {
  return rgb >= 0 ? QColor::fromRgb(static_cast<QRgb>(rgb)) : QColor();
}

QPalette LightPalette() {
  const QColor face = ToQColor(Sys(SysColour::ButtonFace));
  const QColor text = ToQColor(Sys(SysColour::WindowText));
  const QColor greyed = QColor::fromRgb(static_cast<QRgb>(kGreyedTextRgb));
  QPalette pal(face);  // the bevels: light, midlight, mid, dark and shadow
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool on = group != QPalette::Disabled;
    pal.setColor(group, QPalette::Window, face);
    pal.setColor(group, QPalette::Button, face);
    pal.setColor(group, QPalette::AlternateBase, face);
    pal.setColor(group, QPalette::Base, ToQColor(Sys(SysColour::WindowBackground)));
    pal.setColor(group, QPalette::WindowText, on ? text : greyed);
    pal.setColor(group, QPalette::Text, on ? text : greyed);
    pal.setColor(group, QPalette::ButtonText, on ? text : greyed);
    pal.setColor(group, QPalette::PlaceholderText, greyed);
    pal.setColor(group, QPalette::Highlight, ToQColor(Sys(SysColour::Highlight)));
    pal.setColor(group, QPalette::HighlightedText, ToQColor(Sys(SysColour::HighlightText)));
    pal.setColor(group, QPalette::ToolTipBase, ToQColor(Sys(SysColour::WindowBackground)));
    pal.setColor(group, QPalette::ToolTipText, text);
    pal.setColor(group, QPalette::BrightText, ToQColor(Sys(SysColour::WindowBackground)));
  }
  return pal;
}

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
      if (auto found = installed.find(substitute.toLower()); found != installed.end()) {
        family = found.value();
        break;
      }
    }
  }
  cache.emplace(std::string(face), family);
  return family;
}

QFont ToQFont(const FontView& f) {
  QFont font(InstalledFamily(f.face));
  font.setPointSizeF(f.points);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

QFont WindowFont() { return ToQFont(Presenter::WindowFont()); }

int KeyCode(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Shift:
      return kKeyShift;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Alt:
      return kKeyAlt;
    default:
      // A letter or digit is its own code; another key of Qt's own range has none.
      return e->key() < Qt::Key_Escape ? e->key() & 0xFFFF : 0;
  }
}

int ShiftState(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kShiftBit : 0) | (m & Qt::ControlModifier ? kCtrlBit : 0) |
         (m & Qt::AltModifier ? kAltBit : 0);
}

KeyPress ToKeyPress(const QKeyEvent* e) {
  return {KeyCode(e), ShiftState(e->modifiers()), e->isAutoRepeat()};
}

}  // namespace zub::ui
