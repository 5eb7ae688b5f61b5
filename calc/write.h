// How the pages write their results.
#pragma once

#include <string>
#include <string_view>

#include "frame/form_model.h"
#include "numtext/checked.h"
#include "numtext/numtext.h"

namespace zub {

// Writes a result once it is computed; format turns the value into the field's text. A field that
// holds a magnitude refuses a value below 0: the calculation fails at this step like any other
// failure, so the fields written before keep their new texts, and this field and those after it
// keep what they held. A value below 0 that the field shows as 0 anyway (the residue of a rounding,
// as the series arm of a T pad at exactly its minimum loss) is shown as 0, without its minus sign.
// A negative zero is not below 0.
template <class Value, class Format>
void WriteMagnitudeOrText(FormModel& form, std::string_view field, Value value, Format format) {
  const ControlSpec* design = form.Get(field).design;
  if (design != nullptr && design->holds == Holds::Magnitude && value < 0) {
    std::string zero = format(Value(0));
    if (format(-value) != zero) RaiseCalcError("a magnitude below 0");
    form.SetText(field, std::move(zero));
    return;
  }
  form.SetText(field, format(value));
}

// A result in a number pattern. Value is the float or double the result is held in: the pattern
// formats each in its own precision.
template <class Value>
void WriteResult(FormModel& form, std::string_view field, Value value, std::string_view pattern) {
  WriteMagnitudeOrText(form, field, value, [pattern](Value v) { return FormatNumber(v, pattern); });
}

// A result in its shortest form (SingleText, DoubleText).
template <class Value>
void WriteResult(FormModel& form, std::string_view field, Value value, std::string (*text)(Value)) {
  WriteMagnitudeOrText(form, field, value, text);
}

}  // namespace zub
