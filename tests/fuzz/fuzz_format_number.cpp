// FormatNumber with every pattern the program uses, on arbitrary doubles and singles (NaN and the
// infinities included): it never crashes or hangs and never gives an empty text. A finite value
// gives exactly the text of a plain re-statement of the pattern rules (below), working on the
// decimal digits that printf gives. FormatText, SingleText, DoubleText, IntegerText and RightChars
// are checked on the same input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numtext/numtext.h"

namespace {

using zub::fuzz::Shown;

// Every pattern of the program's FormatNumber calls.
constexpr std::string_view kPatterns[] = {
    "###0.###",  "###0.0##",     "###0.0## dB",   "##.0#dB", "##0.0##", "##0.0##dB", "##0.0#Ω",
    "###0.0#nH", "###0.0#pF",    "###0.0#Ω",      "###0.0#", "###.0#",  "###0.0###", "###.##",
    "###.###",   "#,###,##0.0#", "#,###,##0.0##", "00#",     "####.#0", "##.#0",
};

std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
    digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i < 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[static_cast<std::size_t>(i)];
  }
}

// The pattern rules stated once more, plainly: the value at `significant` significant digits,
// rounded half away from zero to the pattern's decimals, written with its integer digits padded
// to the placeholders from the leftmost '0', grouped by threes where the pattern has a ',', the
// decimals up to the last '0' placeholder and further while non-zero, then the literal tail.
std::string Expected(double value, std::string_view pattern, int significant) {
  std::size_t i = 0;
  int placeholders = 0;
  int firstZero = -1;
  bool grouped = false;
  for (; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0' || pattern[i] == ','); ++i) {
    if (pattern[i] == ',') {
      grouped = true;
      continue;
    }
    if (pattern[i] == '0' && firstZero < 0) firstZero = placeholders;
    ++placeholders;
  }
  const std::size_t minInteger =
      firstZero < 0 ? 0 : static_cast<std::size_t>(placeholders - firstZero);
  bool point = false;
  std::size_t decimals = 0;
  std::size_t minDecimals = 0;
  if (i < pattern.size() && pattern[i] == '.') {
    point = true;
    for (++i; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0'); ++i) {
      ++decimals;
      if (pattern[i] == '0') minDecimals = decimals;
    }
  }
  const std::string_view tail = pattern.substr(i);

  // |value| = 0.D × 10^(exponent + 1), D the significant digits.
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
  std::string digits;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  const long long exponent = std::strtoll(p + 1, nullptr, 10);

  // scaled = |value| × 10^decimals, rounded half away from zero to a whole number.
  std::string scaled;
  const long long kept = exponent + 1 + static_cast<long long>(decimals);
  if (std::fabs(value) == 0.0 || kept < 0) {
    scaled = "0";
  } else if (kept >= static_cast<long long>(digits.size())) {
    scaled = digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
  } else {
    scaled = kept == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
  }
  if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - decimals);
  std::string fraction = scaled.substr(scaled.size() - decimals);

  whole.erase(0, whole.find_first_not_of('0'));  // no digits for zero
  if (whole.size() < minInteger) whole.insert(0, minInteger - whole.size(), '0');
  if (grouped) {
    for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, 1, ',');
  }
  while (fraction.size() > minDecimals && fraction.back() == '0') fraction.pop_back();

  std::string out = value < 0 ? "-" : "";
  out += whole;
  if (point) out += "." + fraction;
  out += tail;
  return out;
}

std::string_view Tail(std::string_view pattern) {
  const std::size_t end = pattern.find_first_not_of("#0,.");
  return end == std::string_view::npos ? std::string_view() : pattern.substr(end);
}

void CheckPattern(double value, std::string_view pattern, int significant, const std::string& out) {
  const auto what = [&] {
    return std::string(significant == 7 ? "single " : "double ") + Number(value) + " by '" +
           std::string(pattern) + "' gave '" + Shown(out) + "'";
  };
  FUZZ_CHECK(!out.empty(), what());
  FUZZ_CHECK(out.ends_with(Tail(pattern)), what() + ", without its tail");
  if (!std::isfinite(value)) return;
  const std::string expected = Expected(value, pattern, significant);
  FUZZ_CHECK(out == expected, what() + ", expected '" + expected + "'");
}

void CheckDouble(double value, std::string_view prefix) {
  for (std::string_view pattern : kPatterns) {
    const std::string out = zub::FormatNumber(value, pattern);
    CheckPattern(value, pattern, 15, out);
    std::string appended(prefix);
    zub::AppendFormatNumber(appended, value, pattern);
    FUZZ_CHECK(appended == std::string(prefix) + out,
               "AppendFormatNumber(" + Number(value) + ", '" + std::string(pattern) + "') gave '" +
                   Shown(appended) + "' after '" + Shown(prefix) + "'");
  }
  FUZZ_CHECK(!zub::FormatNumber(value, "").empty(), "FormatNumber(" + Number(value) + ", '')");

  const std::string text = zub::DoubleText(value);
  FUZZ_CHECK(!text.empty(), "DoubleText(" + Number(value) + ") is empty");
  if (std::isfinite(value)) {
    // Read back wider: the largest doubles round up past the double range at 15 digits.
    const long double back = std::strtold(text.c_str(), nullptr);
    FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 5.2e-15L,
               "DoubleText(" + Number(value) + ") gave '" + text + "'");
  }
}

void CheckSingle(float value) {
  const auto wide = static_cast<double>(value);
  for (std::string_view pattern : kPatterns) {
    CheckPattern(wide, pattern, 7, zub::FormatNumber(value, pattern));
  }
  FUZZ_CHECK(!zub::FormatNumber(value, "").empty(), "FormatNumber(" + Number(wide) + "f, '')");

  const std::string text = zub::SingleText(value);
  FUZZ_CHECK(!text.empty(), "SingleText(" + Number(wide) + ") is empty");
  if (std::isfinite(value)) {
    const long double back = std::strtold(text.c_str(), nullptr);
    FUZZ_CHECK(std::fabs(back - wide) <= std::fabs(wide) * 5.1e-7L,
               "SingleText(" + Number(wide) + ") gave '" + text + "'");
  }
}

void CheckText(std::string_view text, std::size_t n) {
  const std::size_t length = zub::CharCount(text);
  FUZZ_CHECK(length <= text.size(), "CharCount('" + Shown(text) + "')");

  const std::string field = zub::FormatText(text, "@@@@@");
  FUZZ_CHECK(field.ends_with(text) && zub::CharCount(field) == std::max<std::size_t>(length, 5) &&
                 field.find_first_not_of(' ') >= field.size() - text.size(),
             "FormatText('" + Shown(text) + "', '@@@@@') gave '" + Shown(field) + "'");

  const std::string right = zub::RightChars(text, n);
  FUZZ_CHECK(
      text.ends_with(right) && zub::CharCount(right) == std::min(n, length),
      "RightChars('" + Shown(text) + "', " + std::to_string(n) + ") gave '" + Shown(right) + "'");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Any bit pattern, NaNs and infinities included.
  const auto bits = in.ConsumeIntegral<std::uint64_t>();
  const auto singleBits = in.ConsumeIntegral<std::uint32_t>();
  double value = 0;
  float single = 0;
  std::memcpy(&value, &bits, sizeof value);
  std::memcpy(&single, &singleBits, sizeof single);
  // A decimal such as 12.345 or -0.0005: the values that lie at or near rounding half-ways.
  const auto mantissa = in.ConsumeIntegral<std::int32_t>();
  const int places = in.ConsumeIntegralInRange(0, 9);
  const double decimal = mantissa / std::pow(10.0, places);
  const auto n = in.ConsumeIntegralInRange<std::size_t>(0, 8);
  const std::string text = in.ConsumeRemainingBytesAsString();

  CheckDouble(value, text);
  CheckDouble(decimal, "");
  CheckSingle(single);
  CheckSingle(static_cast<float>(decimal));
  CheckText(text, n);
  const auto whole = static_cast<long long>(bits);
  FUZZ_CHECK(zub::IntegerText(whole) == std::to_string(whole),
             "IntegerText(" + std::to_string(whole) + ") gave '" + zub::IntegerText(whole) + "'");
  return 0;
}
