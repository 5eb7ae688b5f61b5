// Number text: how every field's text becomes a number and every result becomes text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/calc_error.h"

namespace zub {

// The lenient reading used by nearly every input field. Blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits with at most one '.', and an optional
// exponent (E or D, either case) are read, stopping at the first character that cannot continue
// the number. "&H" and "&O" read hexadecimal and octal whole numbers. No number gives 0.
// Throws CalcError only when the number is beyond the double range.
double LeadingNumber(std::string_view text);

// The strict reading: blanks around one number (sign, digits, one '.', ',' group separators,
// optional exponent). Anything else, the empty text included, throws CalcError.
double StrictNumber(std::string_view text);

// Formats by a pattern such as "###0.0##", "#,###,##0.0#", "00#" or "##.0#dB" (literal tail
// copied). A double is taken at 15 significant digits, a single at 7, before the half-away-from-
// zero rounding to the pattern's decimals.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);

// Appends the same text as FormatNumber to out (no allocation when out has room).
void AppendFormatNumber(std::string& out, double value, std::string_view pattern);

// For a pattern of '@' characters only: the text right-aligned in a field as wide as the pattern
// has '@' characters; a longer text comes back whole. Widths count characters.
std::string FormatText(std::string_view text, std::string_view pattern);

// Shortest decimal form with at most 7 (single) or 15 (double) significant digits.
std::string SingleText(float value);
std::string DoubleText(double value);
std::string IntegerText(long long value);

// The last n characters of text (the whole text when it is shorter). Counts characters.
std::string RightChars(std::string_view text, std::size_t n);

// Length of a UTF-8 text in characters (code points).
std::size_t CharCount(std::string_view text);

}  // namespace zub
