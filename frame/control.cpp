#include "frame/control.h"

namespace zub {

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::TextBox:
      return "TextBox";
    case Kind::Label:
      return "Label";
    case Kind::CommandButton:
      return "CommandButton";
    case Kind::OptionButton:
      return "OptionButton";
    case Kind::CheckBox:
      return "CheckBox";
    case Kind::Frame:
      return "Frame";
    case Kind::PictureBox:
      return "PictureBox";
    case Kind::Line:
      return "Line";
    case Kind::SSTab:
      return "SSTab";
  }
  return "";
}

std::string_view SysColourName(SysColour role) {
  switch (role) {
    case SysColour::WindowBackground:
      return "WindowBackground";
    case SysColour::WindowText:
      return "WindowText";
    case SysColour::ButtonFace:
      return "ButtonFace";
    case SysColour::Highlight:
      return "Highlight";
    case SysColour::HighlightText:
      return "HighlightText";
    case SysColour::MenuBackground:
      return "MenuBackground";
    case SysColour::None:
      break;
  }
  return "";
}

}  // namespace zub
