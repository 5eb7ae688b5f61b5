// StrictNumber on arbitrary bytes: it never crashes or hangs, and it either throws CalcError or
// returns a finite double. It accepts exactly the texts of its grammar (below) and reads them as
// the correctly rounded value (the C library's reading of the same number); LeadingNumber reads a
// text without ',' the same, and removing the ',' of a text changes nothing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number_reading.h"
#include "numtext/numtext.h"

namespace {

using namespace zub::fuzz;  // Shown, Number, Describe, the readings

bool IsStrictBlank(char c) { return c == ' ' || c == '\t'; }

// The strict grammar: blanks, an optional sign, integer digits with ',' anywhere after the first
// of them, an optional '.' with decimals (one digit at least in all), an optional exponent mark
// (E or D, either case) with an optional sign and one digit at least, blanks. Gives the number as
// strtod reads it (no ',', 'e' for the mark), or nullopt for a text outside the grammar.
std::optional<std::string> Grammar(std::string_view text) {
  std::size_t i = 0;
  std::size_t n = text.size();
  while (i < n && IsStrictBlank(text[i])) ++i;
  while (n > i && IsStrictBlank(text[n - 1])) --n;
  std::string out;
  if (i < n && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
  bool digit = false;
  for (; i < n && (IsDigit(text[i]) || (digit && text[i] == ',')); ++i) {
    if (text[i] == ',') continue;
    digit = true;
    out.push_back(text[i]);
  }
  if (i < n && text[i] == '.') {
    out.push_back('.');
    for (++i; i < n && IsDigit(text[i]); ++i) {
      digit = true;
      out.push_back(text[i]);
    }
  }
  if (!digit) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    out.push_back('e');
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
    if (i >= n || !IsDigit(text[i])) return std::nullopt;
    for (; i < n && IsDigit(text[i]); ++i) out.push_back(text[i]);
  }
  if (i != n) return std::nullopt;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> value = Strict(text);
  const std::optional<std::string> plain = Grammar(text);
  if (!plain) {
    FUZZ_CHECK(!value, "StrictNumber accepted '" + Shown(text) + "' as " + Number(*value));
    return 0;
  }
  // A number of the grammar: the correctly rounded double, a failure beyond the double range.
  const double expected = std::strtod(plain->c_str(), nullptr);
  if (std::isinf(expected)) {
    FUZZ_CHECK(!value, "StrictNumber('" + Shown(text) + "') beyond the double range gave " +
                           Number(*value));
    return 0;
  }
  FUZZ_CHECK(value && *value == expected, "StrictNumber('" + Shown(text) + "') gave " +
                                              Describe(value) + ", expected " + Number(expected));

  // Without group separators LeadingNumber reads the same number; with them, StrictNumber reads
  // the text without its ',' the same.
  if (text.find(',') == std::string_view::npos) {
    const std::optional<double> lenient = Leading(text);
    FUZZ_CHECK(lenient && *lenient == *value, "StrictNumber('" + Shown(text) +
                                                  "') = " + Number(*value) +
                                                  " but LeadingNumber gave " + Describe(lenient));
  } else {
    std::string ungrouped;
    for (char c : text) {
      if (c != ',') ungrouped.push_back(c);
    }
    const std::optional<double> again = Strict(ungrouped);
    FUZZ_CHECK(again && *again == *value, "StrictNumber('" + Shown(text) +
                                              "') = " + Number(*value) + " but without its ',' " +
                                              Describe(again));
  }
  return 0;
}
