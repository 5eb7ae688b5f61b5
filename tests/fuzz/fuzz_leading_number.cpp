// LeadingNumber on arbitrary bytes: it never crashes or hangs, its only failure is CalcError, and
// what it returns is a finite double. Where the text is a plain decimal or a short "&H"/"&O"
// number, the result is the correctly rounded value (the C library's reading); blanks, tabs and
// line feeds anywhere and anything after the number change nothing.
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

// A text made of a sign, digits with at most one point (at least one digit) and an exponent with
// at least one digit, nothing else; the exponent mark becomes 'e' for strtod.
std::optional<std::string> PlainDecimal(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
  bool digit = false;
  bool point = false;
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    out.push_back(text[i]);
  }
  if (!digit) return std::nullopt;
  if (i < n) {
    const char mark = text[i];
    if (mark != 'e' && mark != 'E' && mark != 'd' && mark != 'D') return std::nullopt;
    out.push_back('e');
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
    if (i >= n) return std::nullopt;
    for (; i < n; ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      out.push_back(text[i]);
    }
  }
  return out;
}

// "&H" with 1 to 16 hexadecimal digits or "&O" with 1 to 21 octal digits: the value in 64 bits.
std::optional<std::uint64_t> ShortBasedNumber(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return std::nullopt;
  const char mark = text[1];
  int base = 0;
  std::size_t most = 0;
  if (mark == 'H' || mark == 'h') {
    base = 16;
    most = 16;
  } else if (mark == 'O' || mark == 'o') {
    base = 8;
    most = 21;
  } else {
    return std::nullopt;
  }
  std::string_view digits = text.substr(2);
  if (digits.size() > most) return std::nullopt;
  for (char c : digits) {
    const bool ok =
        base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
    if (!ok) return std::nullopt;
  }
  std::string s(digits);
  return std::strtoull(s.c_str(), nullptr, base);
}

bool SameReading(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> value = Leading(text);
  FUZZ_CHECK(!value || std::isfinite(*value),
             "LeadingNumber('" + Shown(text) + "') gave " + Number(*value));

  // Blanks, tabs and line feeds are skipped wherever they stand.
  std::string squeezed;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') squeezed.push_back(c);
  }
  if (squeezed.size() != text.size()) {
    const std::optional<double> again = Leading(squeezed);
    FUZZ_CHECK(SameReading(value, again), "LeadingNumber('" + Shown(text) +
                                              "') = " + Describe(value) +
                                              " but without its blanks " + Describe(again));
  }

  // Reading stops at the first character that cannot continue the number.
  {
    std::string longer(text);
    longer += "mm";
    const std::optional<double> again = Leading(longer);
    FUZZ_CHECK(SameReading(value, again), "LeadingNumber('" + Shown(text) +
                                              "') = " + Describe(value) + " but followed by 'mm' " +
                                              Describe(again));
  }

  // A plain decimal: the correctly rounded double, a failure beyond the double range.
  if (std::optional<std::string> plain = PlainDecimal(text)) {
    const double expected = std::strtod(plain->c_str(), nullptr);
    if (std::isinf(expected)) {
      FUZZ_CHECK(!value, "LeadingNumber('" + Shown(text) + "') beyond the double range gave " +
                             Describe(value));
    } else {
      FUZZ_CHECK(value && *value == expected, "LeadingNumber('" + Shown(text) + "') gave " +
                                                  Describe(value) + ", expected " +
                                                  Number(expected));
    }
  }

  // A short "&H" or "&O" number.
  if (std::optional<std::uint64_t> whole = ShortBasedNumber(text)) {
    const auto expected = static_cast<double>(*whole);
    FUZZ_CHECK(value && *value == expected, "LeadingNumber('" + Shown(text) + "') gave " +
                                                Describe(value) + ", expected " + Number(expected));
  }
  return 0;
}
