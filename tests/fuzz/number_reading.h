// Shared by the number-reading fuzz targets: a reading as a value or a failure, and how one is
// written in a failure message.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace zub::fuzz {

// A double with every digit it needs to be read back exactly.
inline std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// What a reader gives for a text, or nullopt for CalcError. Any other exception escapes and
// aborts the run.
using Reader = double (*)(std::string_view);
inline std::optional<double> Reading(Reader read, std::string_view text) {
  try {
    return read(text);
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

inline std::optional<double> Leading(std::string_view text) { return Reading(LeadingNumber, text); }
inline std::optional<double> Strict(std::string_view text) { return Reading(StrictNumber, text); }

inline std::string Describe(const std::optional<double>& v) {
  return v ? Number(*v) : std::string("CalcError");
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace zub::fuzz
