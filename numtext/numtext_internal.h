// Number text internals shared with the tests: the digits a value is written with.
#pragma once

namespace zub::internal {

// A value rounded to a number of significant digits: value = 0.d1d2d3... * 10^(exponent + 1),
// that is, the first digit stands for 10^exponent. No trailing zeros; count 0 means zero.
struct Digits {
  char digit[24] = {};
  int count = 0;
  int exponent = 0;
};

// |value| (finite) at `significant` significant digits (1 to 17), correctly rounded; a tie in the
// binary value goes to the even digit. Takes the quick way where it gives the same digits.
Digits SignificantDigits(double value, int significant);

// The same digits, always from the fixed-precision conversion of the exact binary value.
Digits PreciseSignificantDigits(double value, int significant);

}  // namespace zub::internal
