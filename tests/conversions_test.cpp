// Number text rests on two conversions between doubles and decimal text: <charconv>'s, where the
// standard library has them for floating point, and the C library's (strtod, printf) elsewhere
// (libc++, Emscripten). Every field must read and every digit must show alike with either. Where
// both are built they are compared here, on the same values and texts; the C library's is also
// checked under locales whose decimal point is not '.'.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/numtext.h"
#include "numtext/numtext_internal.h"

namespace zub {
namespace {

using internal::Conversions;

// Every pattern of the program's FormatNumber calls, and the empty pattern (the plain text).
constexpr std::string_view kPatterns[] = {
    "###0.###",  "###0.0##",     "###0.0## dB",   "##.0#dB", "##0.0##", "##0.0##dB", "##0.0#Ω",
    "###0.0#nH", "###0.0#pF",    "###0.0#Ω",      "###0.0#", "###.0#",  "###0.0###", "###.##",
    "###.###",   "#,###,##0.0#", "#,###,##0.0##", "00#",     "####.#0", "##.#0",     "",
};

std::string Shown(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string DigitsText(const internal::Digits& d) {
  return std::string(d.digit, static_cast<std::size_t>(d.count)) + "e" + std::to_string(d.exponent);
}

// A reading: the double's bits (so that -0 and 0 differ), or nothing for CalcError.
using Reading = std::optional<std::uint64_t>;

template <typename Read>
Reading ReadWith(Read read) {
  try {
    return std::bit_cast<std::uint64_t>(read());
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

std::string Describe(const Reading& reading) {
  return reading ? Shown(std::bit_cast<double>(*reading)) : "CalcError";
}

// Runs each conversion of number text both ways and reports the first few differences.
class Comparison {
 public:
  // FormatNumber by every pattern, and the digits, of a double at 15 digits or a single at 7.
  void Format(double value, int significant) {
    for (std::string_view pattern : kPatterns) {
      std::string charconv;
      std::string c_library;
      internal::AppendFormatNumber(charconv, value, pattern, significant, Conversions::kCharconv);
      internal::AppendFormatNumber(c_library, value, pattern, significant, Conversions::kCLibrary);
      Expect(charconv == c_library, [&] {
        return Shown(value) + " by '" + std::string(pattern) + "' at " +
               std::to_string(significant) + " digits: <charconv> '" + charconv + "', C library '" +
               c_library + "'";
      });
    }
    if (std::isfinite(value)) Digits(value, significant);
  }

  // Significant digits, the quick way and the exact value's, at one precision.
  void Digits(double value, int significant) {
    for (bool precise : {false, true}) {
      const auto digits = [&](Conversions conversions) {
        return DigitsText(precise
                              ? internal::PreciseSignificantDigits(value, significant, conversions)
                              : internal::SignificantDigits(value, significant, conversions));
      };
      const std::string charconv = digits(Conversions::kCharconv);
      const std::string c_library = digits(Conversions::kCLibrary);
      Expect(charconv == c_library, [&] {
        return Shown(value) + (precise ? " exact" : " quick") + " at " +
               std::to_string(significant) + " digits: <charconv> " + charconv + ", C library " +
               c_library;
      });
    }
  }

  // LeadingNumber and StrictNumber.
  void Read(std::string_view text) {
    for (bool strict : {false, true}) {
      const auto read = [&](Conversions conversions) {
        return ReadWith([&] {
          return strict ? internal::StrictNumber(text, conversions)
                        : internal::LeadingNumber(text, conversions);
        });
      };
      const Reading charconv = read(Conversions::kCharconv);
      const Reading c_library = read(Conversions::kCLibrary);
      Expect(charconv == c_library, [&] {
        return std::string(strict ? "StrictNumber('" : "LeadingNumber('") + std::string(text) +
               "'): <charconv> " + Describe(charconv) + ", C library " + Describe(c_library);
      });
    }
  }

  // The double nearest to digits × 10^scale.
  void Scaled(const std::string& digits, long long scale) {
    const double charconv = internal::ScaledDigitsValue(digits, scale, Conversions::kCharconv);
    const double c_library = internal::ScaledDigitsValue(digits, scale, Conversions::kCLibrary);
    Expect(std::bit_cast<std::uint64_t>(charconv) == std::bit_cast<std::uint64_t>(c_library), [&] {
      return digits + "e" + std::to_string(scale) + ": <charconv> " + Shown(charconv) +
             ", C library " + Shown(c_library);
    });
  }

  int checked() const { return checked_; }
  int differing() const { return differing_; }

 private:
  template <typename What>
  void Expect(bool same, What what) {
    ++checked_;
    if (same) return;
    if (++differing_ <= 10) ADD_FAILURE() << what();
  }

  int checked_ = 0;
  int differing_ = 0;
};

class BothConversions : public testing::Test {
 protected:
  void SetUp() override {
    if (!internal::kHasCharconv) {
      GTEST_SKIP() << "this standard library has no floating-point <charconv>: only the C "
                      "library's conversions are built";
    }
  }
  void TearDown() override { EXPECT_EQ(compare.differing(), 0); }

  Comparison compare;
  std::mt19937_64 random{20240612};
};

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// A random whole number of exactly `digits` decimal digits, as text.
std::string RandomDigits(std::mt19937_64& random, int digits) {
  std::string text(1, static_cast<char>('1' + random() % 9));
  for (int i = 1; i < digits; ++i) text.push_back(static_cast<char>('0' + random() % 10));
  return text;
}

int RandomInt(std::mt19937_64& random, int low, int high) {
  return low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
}

// The tests run in the "C" locale, where strtod and strtof read '.' as the point.
double ReadDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST_F(BothConversions, FormatAnyDouble) {
  for (int i = 0; i < 4000; ++i) {
    const double value = FromBits(random());  // NaNs and infinities included
    compare.Format(value, 15);
    if (std::isfinite(value)) compare.Digits(value, RandomInt(random, 1, 17));
  }
  EXPECT_GE(compare.checked(), 90000);
}

TEST_F(BothConversions, FormatTheSizesTheCalculatorsShow) {
  std::uniform_real_distribution<double> decade(-7, 9);
  for (int i = 0; i < 4000; ++i) {
    const double value = std::pow(10.0, decade(random));
    compare.Format(random() % 2 ? value : -value, 15);
  }
  EXPECT_GE(compare.checked(), 90000);
}

TEST_F(BothConversions, FormatNearDecimalHalfWays) {
  // The double nearest to kept digits and a 5 (12.345 at two decimals), and its neighbours: the
  // values that round one way or the other on the last digit.
  for (int i = 0; i < 2000; ++i) {
    const int significant = i % 2 ? 15 : 7;
    const int kept = RandomInt(random, 1, significant - 1);
    const std::string text =
        RandomDigits(random, kept) + "5e" + std::to_string(RandomInt(random, -kept - 8, 8 - kept));
    const double value = ReadDouble(text);
    compare.Format(value, significant);
    compare.Format(std::nextafter(value, 0.0), significant);
    compare.Format(std::nextafter(value, HUGE_VAL), significant);
    compare.Digits(value, kept);
  }
  EXPECT_GE(compare.checked(), 130000);
}

TEST_F(BothConversions, DigitsOfExactBinaryTies) {
  // n / 2^k ends in 5 at the k-th decimal: an exact tie at some precision, which both round to
  // the even digit.
  for (int i = 0; i < 3000; ++i) {
    const auto whole = static_cast<double>(random() >> RandomInt(random, 11, 60));
    const double value = std::ldexp(whole * 2 + 1, -RandomInt(random, 1, 12));
    for (int significant = 1; significant <= 17; ++significant) compare.Digits(value, significant);
  }
  EXPECT_GE(compare.checked(), 100000);
}

TEST_F(BothConversions, FormatAnySingle) {
  for (int i = 0; i < 4000; ++i) {
    const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    compare.Format(static_cast<double>(single), 7);
    // The single nearest to seven digits and a 5, rounded once from the decimal.
    const std::string text =
        RandomDigits(random, 7) + "5e" + std::to_string(RandomInt(random, -14, 6));
    compare.Format(static_cast<double>(std::strtof(text.c_str(), nullptr)), 7);
  }
  EXPECT_GE(compare.checked(), 170000);
}

TEST_F(BothConversions, ReadPrintedDoubles) {
  const char* const kFormats[] = {"%.17g", "%.15g", "%.7g", "%.3e", "%.0f", "%.12f"};
  for (int i = 0; i < 3000; ++i) {
    const double value = i % 2 ? FromBits(random())
                               : std::pow(10.0, static_cast<double>(random() % 2000) / 100.0 - 8);
    if (!std::isfinite(value)) continue;
    char text[400];
    std::snprintf(text, sizeof text, kFormats[static_cast<std::size_t>(i) % std::size(kFormats)],
                  value);
    std::string written = text;
    compare.Read(written);
    // As people type them: blanks, a 'D' exponent, a unit after the number.
    for (char& c : written) {
      if (c == 'e') c = 'D';
    }
    compare.Read(" " + written + " mm");
  }
  EXPECT_GE(compare.checked(), 10000);
}

TEST_F(BothConversions, ReadRandomDecimals) {
  // Up to 60 digits with a point anywhere and exponents beyond both ends of the double range.
  for (int i = 0; i < 5000; ++i) {
    std::string text = i % 3 ? "" : "-";
    const int digits = RandomInt(random, 1, 60);
    const int point = RandomInt(random, 0, digits);
    for (int k = 0; k < digits; ++k) {
      if (k == point) text.push_back('.');
      text.push_back(static_cast<char>('0' + random() % 10));
    }
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "E" + std::string&&.
    text += 'E';
    text += std::to_string(RandomInt(random, -400, 400));
    compare.Read(text);
  }
  EXPECT_GE(compare.checked(), 10000);
}

TEST_F(BothConversions, ReadHalfWaysBetweenDoubles) {
  // The exact decimal of the point half-way between two neighbouring doubles (a tie, to the even
  // one), and decimals just above and below it. A long double holds it exactly where it has 64
  // bits of mantissa; printf writes its every digit.
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "long double too narrow";
  for (int i = 0; i < 1500; ++i) {
    double low = FromBits(random() >> 1);
    if (!std::isfinite(low) || low == std::numeric_limits<double>::max()) continue;
    if (i % 4 == 0)
      low = std::pow(10.0, static_cast<double>(random() % 1600) / 100.0 - 8);  // calculator sizes
    const long double half =
        (static_cast<long double>(low) + static_cast<long double>(std::nextafter(low, HUGE_VAL))) /
        2;
    char text[900];
    std::snprintf(text, sizeof text, "%.820Le", half);
    std::string digits;
    const char* p = text;
    for (; *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') digits.push_back(*p);
    }
    const long long exponent = std::strtoll(p + 1, nullptr, 10);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const long long scale = exponent - static_cast<long long>(digits.size()) + 1;
    compare.Scaled(digits, scale);
    compare.Scaled(digits + "0001", scale - 4);
    std::string below = digits;
    --below.back();  // the last digit of an exact half is 5
    compare.Scaled(below + "9999", scale - 4);
  }
  EXPECT_GE(compare.checked(), 4000);
}

// The seed inputs of the fuzz targets, read as the targets read them.
std::vector<std::string> CorpusInputs(const std::string& target) {
  std::vector<std::string> inputs;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(ZUB_FUZZ_CORPUS_DIR) / target)) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

// What libFuzzer's FuzzedDataProvider gives: integers from the end of the input, little end last.
class FuzzedInput {
 public:
  explicit FuzzedInput(const std::string& data) : data_(data), remaining_(data.size()) {}

  std::uint64_t Integral(std::uint64_t range) {  // 0 to range
    std::uint64_t result = 0;
    for (std::size_t offset = 0; offset < 64 && (range >> offset) > 0 && remaining_ != 0;
         offset += 8) {
      result = (result << 8) | static_cast<unsigned char>(data_[--remaining_]);
    }
    return range == std::numeric_limits<std::uint64_t>::max() ? result : result % (range + 1);
  }

 private:
  const std::string& data_;
  std::size_t remaining_;
};

TEST_F(BothConversions, FuzzSeedsOfTheReaders) {
  for (const char* target : {"fuzz_leading_number", "fuzz_strict_number"}) {
    for (const std::string& text : CorpusInputs(target)) compare.Read(text);
  }
  EXPECT_GE(compare.checked(), 40);
}

TEST_F(BothConversions, FuzzSeedsOfTheFormats) {
  for (const std::string& data : CorpusInputs("fuzz_format_number")) {
    FuzzedInput in(data);
    const double value = FromBits(in.Integral(UINT64_MAX));
    const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(in.Integral(UINT32_MAX)));
    const auto mantissa =
        static_cast<std::int32_t>(static_cast<std::int64_t>(in.Integral(UINT32_MAX)) + INT32_MIN);
    const auto places = static_cast<int>(in.Integral(9));
    const double decimal = mantissa / std::pow(10.0, places);
    compare.Format(value, 15);
    compare.Format(decimal, 15);
    compare.Format(static_cast<double>(single), 7);
    compare.Format(static_cast<double>(static_cast<float>(decimal)), 7);
  }
  EXPECT_GE(compare.checked(), 600);
}

// ---------------------------------------------------------------------------------------------
// The locale's decimal point. The window sets the user's locale, where printf may write ',' (or a
// longer point) and strtod may read it; the fields always use '.'.

struct LocaleCase {
  const char* name;
  double value;
  const char* pattern;
  const char* expected;
};

TEST(CLibraryConversions, IgnoreTheLocaleDecimalPoint) {
  // glibc's names, then the Windows C runtime's (a decimal comma there too).
  const char* const kLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8",        "ru_RU.UTF-8",
                                  "ps_AF.UTF-8", "de_DE.utf8",         "fr_FR.utf8",
                                  "ps_AF.utf8",  "German_Germany.1252"};
  const std::string before = std::setlocale(LC_ALL, nullptr);
  int tried = 0;
  for (const char* name : kLocales) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    ++tried;
    SCOPED_TRACE(name);
    const LocaleCase rows[] = {
        {"grouped with decimals", 1234.5, "#,###,##0.0#", "1,234.5"},
        {"rounded on the exact value", 0.1, "0.000000000000000000", "0.100000000000000000"},
        {"half-way in decimal form", 12.345, "##.#0", "12.35"},
        {"plain text", 2.28, "", "2.28"},
        {"subnormal, from the exact value", 5e-324, "", "4.94065645841247E-324"},
    };
    for (const LocaleCase& row : rows) {
      SCOPED_TRACE(row.name);
      std::string out;
      internal::AppendFormatNumber(out, row.value, row.pattern, 15, Conversions::kCLibrary);
      EXPECT_EQ(out, row.expected);
      EXPECT_EQ(FormatNumber(row.value, row.pattern), row.expected);
    }
    EXPECT_EQ(DigitsText(internal::PreciseSignificantDigits(0.1, 17, Conversions::kCLibrary)),
              "10000000000000001e-1");
    EXPECT_EQ(internal::LeadingNumber("2.28", Conversions::kCLibrary), 2.28);
    EXPECT_EQ(internal::LeadingNumber("2,28", Conversions::kCLibrary), 2.0);
    EXPECT_EQ(internal::StrictNumber("1,000.5", Conversions::kCLibrary), 1000.5);
    EXPECT_EQ(LeadingNumber("1.5e-3mm"), 0.0015);
  }
  std::setlocale(LC_ALL, before.c_str());
  if (tried == 0) GTEST_SKIP() << "no locale with another decimal point is installed";
}

}  // namespace
}  // namespace zub
