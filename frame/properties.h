// Properties by name, as the driver and the tests address them: which kind has which property,
// its value type, and reading and writing it without running any event.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "frame/form_model.h"

namespace zub {

enum class Prop : std::uint8_t {
  Text,
  Caption,
  Value,
  Enabled,
  Visible,
  ToolTipText,
  Left,
  Top,
  Width,
  Height,
  X1,
  Y1,
  X2,
  Y2,
};

// A property's value: text, boolean (Enabled, Visible, an option button's Value) or integer
// (a check box's Value, positions and sizes in twips).
using PropValue = std::variant<std::string, bool, int>;

std::optional<Prop> ParseProp(std::string_view name);
std::string_view PropName(Prop prop);
bool KindHas(Kind kind, Prop prop);

PropValue ReadProp(const Control& control, Prop prop);

enum class WriteResult { Done, NoSuchProperty, WrongType, OutOfRange };
// Writes as typing or a handler would, but runs no event: an option button set to true still
// clears the others of its group.
WriteResult WriteProp(FormModel& form, Control& control, Prop prop, const PropValue& value);

}  // namespace zub
