/*
 * Checks the number and text helpers against fixed expectations. FormatNumber and
 * AppendFormatNumber render a value through a picture pattern of '#', '0', ',' and '.' followed by
 * literal tail text. SingleText and DoubleText give short forms at seven and fifteen significant
 * digits, and IntegerText gives plain decimal digits. LeadingNumber and StrictNumber read numbers
 * from text, while CharCount, utf8::Next, RightChars and FormatText work in UTF-8 characters
 * rather than bytes. Most tests are table driven: each row struct carries a name that PrintTo and
 * RowName use to label its generated case, and one seeded random test compares the quick
 * significant-digit routine with the precise one.
 */
#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "numtext/checked.h"
#include "numtext/numtext_internal.h"
#include "numtext/utf8.h"
#include "tests/case_names.h"

namespace zub {
namespace {

using testing::RowName;

// One pattern case; name only labels the generated test, and expected holds UTF-8 bytes because
// some tails contain Ω.
struct FormatRow {
  const char* name;
  double value;
  const char* pattern;
  const char* expected;
};

// gtest finds this overload by argument-dependent lookup in this namespace, so a failing row is
// shown by its name instead of as a raw byte dump of the struct.
void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }

// Every pattern the calculators use, with values they produce. The values come from formulas held
// in double or in single precision, so each row must give its text either way.
const std::vector<FormatRow> kPatternTable = {
    {"three optional decimals drop trailing zeros", 2.2800121, "###0.###", "2.28"},
    {"three optional decimals cut the fourth", 1.0012, "###0.###", "1.001"},
    {"three optional decimals all shown", 5.454, "###0.###", "5.454"},
    {"whole number keeps the point", 3, "###0.###", "3."},
    {"one fixed decimal, third rounded up", 144.50259, "###0.0##", "144.503"},
    {"one fixed decimal on a whole number", 75, "###0.0##", "75.0"},
    {"tiny negative keeps its sign", -0.0000211, "###0.0##", "-0.0"},
    {"blank and dB tail, two decimals", 3.0103, "###0.0## dB", "3.01 dB"},
    {"blank and dB tail, three decimals", 6.0206, "###0.0## dB", "6.021 dB"},
    {"dB tail on a whole number", 10, "##.0#dB", "10.0dB"},
    {"dB tail on zero has no integer digit", 0, "##.0#dB", ".0dB"},
    {"short integer part on a whole number", 3, "##0.0##", "3.0"},
    {"short integer part, repeating decimals", 3.3333333, "##0.0##", "3.333"},
    {"dB tail with leading zero", 0.45757, "##0.0##dB", "0.458dB"},
    {"ohm tail, two decimals", 83.333336, "##0.0#Ω", "83.33Ω"},
    {"ohm tail, one decimal", 67.5, "##0.0#Ω", "67.5Ω"},
    {"nH tail", 6.5501, "###0.0#nH", "6.55nH"},
    {"nH tail on zero", 0, "###0.0#nH", "0.0nH"},
    {"pF tail", 5.2301, "###0.0#pF", "5.23pF"},
    {"wide ohm tail, two decimals", 30.9397, "###0.0#Ω", "30.94Ω"},
    {"wide ohm tail, rounded to one decimal", 181.7999, "###0.0#Ω", "181.8Ω"},
    {"two decimals rounded up", 97.4599, "###0.0#", "97.46"},
    {"zero with one fixed decimal", 0, "###0.0#", "0.0"},
    {"no integer zero, one decimal", 94.1, "###.0#", "94.1"},
    {"no integer zero below one", 0.51, "###.0#", ".51"},
    {"four decimals, small value", 0.0056, "###0.0###", "0.0056"},
    {"four decimals, fifth cut", 0.52271, "###0.0###", "0.5227"},
    {"optional decimals rounded away", 75.000046, "###.##", "75."},
    {"optional decimals rounded up", 45.825756, "###.##", "45.83"},
    {"optional decimals on zero", 0, "###.##", "."},
    {"three optional decimals, no integer zero", 74.987198, "###.###", "74.987"},
    {"grouped, below a thousand", 228.73053, "#,###,##0.0#", "228.73"},
    {"grouped, whole number", 3, "#,###,##0.0#", "3.0"},
    {"grouped, above a thousand", 1234.5, "#,###,##0.0#", "1,234.5"},
    {"grouped, three decimals below one", 0.37, "#,###,##0.0##", "0.37"},
    {"count padded to three digits", 1, "00#", "001"},
    {"two-digit count padded", 12, "00#", "012"},
    {"hash before zero decimal, two shown", 228.73053, "####.#0", "228.73"},
    {"hash before zero decimal keeps its zero", 85.104, "####.#0", "85.10"},
    {"short hash before zero decimal", 6.3529521, "##.#0", "6.35"},
    {"half-way in decimal form goes up", 12.345, "##.#0", "12.35"},
};

// Runs the shared table with each value as a double; FormatInSingle below runs the same rows after
// narrowing, so every row must hold for both overloads.
class FormatInDouble : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatInDouble, ShowsTheExpectedText) {
  const FormatRow& row = GetParam();
  EXPECT_EQ(FormatNumber(row.value, row.pattern), row.expected);
}

// Both instantiations use the prefix FormatNumber, but their fixture names differ, so the
// generated test names stay distinct.
INSTANTIATE_TEST_SUITE_P(FormatNumber, FormatInDouble, ::testing::ValuesIn(kPatternTable),
                         RowName());

class FormatInSingle : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatInSingle, ShowsTheExpectedText) {
  const FormatRow& row = GetParam();
  // The cast rounds to the nearest single, e.g. 83.333336 becomes a float whose double value is
  // not 83.333336 exactly; the row still expects "83.33Ω", so the float overload must take its
  // digits from the single itself.
  EXPECT_EQ(FormatNumber(static_cast<float>(row.value), row.pattern), row.expected);
}

INSTANTIATE_TEST_SUITE_P(FormatNumber, FormatInSingle, ::testing::ValuesIn(kPatternTable),
                         RowName());

// Rules checked only in double. Rounding works on decimal digits taken to fifteen significant
// places, not on the binary value: 1.005 is stored a little below 1.005, but its fifteen digits
// read 1.00500000000000, a half, so "0.00" rounds it away from zero to "1.01". Carries may add an
// integer digit or a group comma, and a value rounded to nothing keeps only its sign and point.
const FormatRow kFormatRules[] = {
    {"exact half goes up", 0.125, "0.00", "0.13"},
    {"exact negative half goes away from zero", -0.125, "0.00", "-0.13"},
    {"half to a whole number goes up", 2.5, "0", "3"},
    {"negative half to a whole number goes down", -2.5, "0", "-3"},
    {"half-way only in decimal form goes up", 1.005, "0.00", "1.01"},
    {"another half-way in decimal form", 2.675, "0.00", "2.68"},
    {"just below half stays", 0.1249999, "0.00", "0.12"},
    {"carry makes a new integer digit", 9.9996, "###0.0##", "10.0"},
    {"carry across a group", 999.995, "#,###,##0.0#", "1,000.0"},
    {"carry without an integer zero", 0.9996, "###.##", "1."},
    {"rounded away to nothing", 0.004, "###.##", "."},
    {"negative rounded away to nothing", -0.004, "###.##", "-."},
    {"first dropped digit rounds up", 0.0005, "0.000", "0.001"},
    {"first dropped digit below half", 0.00049, "0.000", "0.000"},
    {"zero shows a hash decimal before a zero", 0, "##.#0", ".00"},
    {"hash before zero shows its zero below one", 0.5, "##.#0", ".50"},
    {"no zero before the point below one", 0.5, "##.0#dB", ".5dB"},
    {"zero count padded", 0, "00#", "000"},
    {"count wider than the pattern", 1234, "00#", "1234"},
    {"zero with no zero placeholder is empty", 0, "###", ""},
    {"no point rounds to whole", 1234.5, "###", "1235"},
    {"grouped millions", 1234567.891, "#,###,##0.0#", "1,234,567.89"},
    {"grouped negative", -1234.5, "#,###,##0.0#", "-1,234.5"},
    {"grouped whole number", 123456789, "#,##0", "123,456,789"},
    {"grouped exact thousand", 1000, "#,##0", "1,000"},
    {"grouped hundreds have no comma", 100, "#,##0", "100"},
    {"negative with a tail", -3.0103, "###0.0## dB", "-3.01 dB"},
    {"negative zero has no sign", -0.0, "0.0", "0.0"},
    {"decimals past fifteen digits are zeros", 0.1, "0.00000000000000000000",
     "0.10000000000000000000"},
    {"fifteen significant digits before rounding", 0.30000000000000004, "0.0000000000000000",
     "0.3000000000000000"},
    {"search inductance", 228.73053435114502, "####.#0", "228.73"},
    {"search inductance with a dropped zero", 85.10399999999998, "####.#0", "85.10"},
    {"search inductance just above a limit", 197.00000000000003, "####.#0", "197.00"},
    {"search size", 6.3529520697074355, "##.#0", "6.35"},
    {"search size with a kept zero", 4.103656905736638, "##.#0", "4.10"},
    {"empty pattern gives the plain text", 12.5, "", "12.5"},
};

// Same check as FormatInDouble, but over the rule rows that are not rerun in single precision.
class FormatRule : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatRule, ShowsTheExpectedText) {
  const FormatRow& row = GetParam();
  EXPECT_EQ(FormatNumber(row.value, row.pattern), row.expected);
}

INSTANTIATE_TEST_SUITE_P(FormatNumber, FormatRule, ::testing::ValuesIn(kFormatRules), RowName());

// Value is a float so that the float overload of FormatNumber is chosen, not the double one.
struct SingleFormatRow {
  const char* name;
  float value;
  const char* pattern;
  const char* expected;
};

void PrintTo(const SingleFormatRow& row, std::ostream* os) { *os << row.name; }

// A single is taken at seven significant digits, with every later place zero: 2.28f widened is
// 2.27999997…, yet eight decimals give "2.28000000". FLT_MAX likewise prints 3402823 followed only
// by zeros.
const SingleFormatRow kSingleFormats[] = {
    {"2.28 held in a single", 2.28f, "###0.0##", "2.28"},
    {"2.28 held in a single, eight decimals", 2.28f, "0.00000000", "2.28000000"},
    {"0.1 held in a single, nine decimals", 0.1f, "0.000000000", "0.100000000"},
    {"a third held in a single", 83.333336f, "##0.0#Ω", "83.33Ω"},
    {"largest single", FLT_MAX, "0", "340282300000000000000000000000000000000"},
    {"empty pattern gives the plain text", 2.28f, "", "2.28"},
};

class FormatSingle : public ::testing::TestWithParam<SingleFormatRow> {};

TEST_P(FormatSingle, IsTakenAtSevenDigits) {
  const SingleFormatRow& row = GetParam();
  EXPECT_EQ(FormatNumber(row.value, row.pattern), row.expected);
}

INSTANTIATE_TEST_SUITE_P(FormatNumber, FormatSingle, ::testing::ValuesIn(kSingleFormats),
                         RowName());

// Contrast with the single rows: once widened explicitly, the double overload sees the full binary
// value and prints its eight decimals.
TEST(FormatNumber, WidenedSingleShowsItsBinaryDigits) {
  // The same value widened to double shows the digits of its binary value.
  EXPECT_EQ(FormatNumber(static_cast<double>(2.28f), "0.00000000"), "2.27999997");
}

// No exponent form is used, however large the value. DBL_MAX has 309 integer digits, and grouping
// puts (309 − 1) / 3 = 102 commas among them. Its first 15 digits are 179769313486232, and every
// later digit is zero.
TEST(FormatNumber, LargeValuesShowEveryIntegerDigit) {
  EXPECT_EQ(FormatNumber(1e300, "###0.0##"), "1" + std::string(300, '0') + ".0");
  EXPECT_EQ(FormatNumber(-1e20, "0"), "-100000000000000000000");
  const std::string largest = FormatNumber(DBL_MAX, "#,##0");
  EXPECT_EQ(largest.substr(0, 24), "179,769,313,486,232,000,");
  EXPECT_EQ(largest.size(), 309u + 102u);
}

// Non-finite values replace the digits with a fixed word, but the literal tail of the pattern is
// still appended, as the "Infinity dB" row shows.
TEST(FormatNumber, NotFiniteValuesGiveAText) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "###0.0##"), "NaN");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "###0.0##"), "Infinity");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "###0.0##"), "-Infinity");
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), "0.0 dB"), "Infinity dB");
}

// The buffer address is taken after the reserve; comparing it at the end shows that both appends
// wrote into the existing storage rather than swapping in a new string. The second call shows that
// -0.5 under "##.0#dB" has no integer digit.
TEST(AppendFormatNumber, AppendsTheFormattedTextInPlace) {
  std::string out;
  out.reserve(64);
  out = "001  ";
  const char* storage = out.data();
  AppendFormatNumber(out, 228.73053435114502, "####.#0");
  AppendFormatNumber(out, -0.5, "##.0#dB");
  EXPECT_EQ(out, "001  228.73-.5dB");
  EXPECT_EQ(out.data(), storage);
}

// ---------------------------------------------------------------------------------------------
// The quick way to significant digits against the fixed-precision conversion of the exact value,
// on a fixed-seed sample of values of every kind the formatter meets.

std::string DigitsText(const internal::Digits& d) {
  // Renders the kept digits followed by the exponent of the first digit, e.g. 1234567.5 at seven
  // digits gives "1234568e6" and 0.1 gives "1e-1". The tie rows show that trailing zeros are not
  // among the counted digits.
  return std::string(d.digit, static_cast<std::size_t>(d.count)) + "e" + std::to_string(d.exponent);
}

// Collects mismatches between the two digit routines over many calls; the test reads checked() and
// differing() at the end.
class DigitsComparison {
 public:
  void Check(double value, int significant) {
    ++checked_;
    const std::string quick = DigitsText(internal::SignificantDigits(value, significant));
    const std::string precise = DigitsText(internal::PreciseSignificantDigits(value, significant));
    if (quick == precise) return;
    // Only the first ten mismatches are reported, which keeps the output short, but differing_
    // still counts every one, so the final EXPECT_EQ sees the true total.
    if (++differing_ > 10) return;
    char text[40];
    // Seventeen significant digits are enough to identify any double uniquely, so the report names
    // the exact input.
    std::snprintf(text, sizeof text, "%.17g", value);
    ADD_FAILURE() << text << " at " << significant << " digits: quick " << quick << ", precise "
                  << precise;
  }
  int checked() const { return checked_; }
  int differing() const { return differing_; }

 private:
  int checked_ = 0;
  int differing_ = 0;
};

// memcpy reinterprets the bits without breaking aliasing rules. Random 64-bit patterns reach every
// exponent, including NaN and infinity, which callers skip.
double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

float SingleFromBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The tests run in the "C" locale, where strtod and strtof read '.' as the point.
double ReadDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// A random whole number of exactly `digits` decimal digits, as text.
std::string RandomDigits(std::mt19937_64& random, int digits) {
  // The first digit is drawn from 1 to 9, so the text never has a leading zero and has exactly
  // `digits` significant digits.
  std::string text(1, static_cast<char>('1' + random() % 9));
  for (int i = 1; i < digits; ++i) text.push_back(static_cast<char>('0' + random() % 10));
  return text;
}

TEST(SignificantDigits, QuickWayMatchesTheExactValueRounded) {
  // The seed is fixed, so a failure reproduces on every run.
  std::mt19937_64 random(20240611);
  DigitsComparison compare;
  // Seven and fifteen are the precisions that SingleText and DoubleText use.
  const int kSignificant[] = {7, 15};

  // Any finite double, at the program's two precisions and at any other.
  for (int i = 0; i < 30000; ++i) {
    const double value = FromBits(random());
    if (!std::isfinite(value)) continue;
    for (int significant : kSignificant) compare.Check(value, significant);
    // 1 + random() % 17 covers precisions from 1 to 17.
    compare.Check(value, static_cast<int>(1 + random() % 17));
  }
  // Values of the sizes the calculators show, 1e-6 to 1e8.
  std::uniform_real_distribution<double> decade(-6, 8);
  for (int i = 0; i < 40000; ++i) {
    // Raising ten to a uniform exponent spreads the samples evenly over the decades instead of
    // crowding them near 1e8.
    const double value = std::pow(10.0, decade(random));
    for (int significant : kSignificant) compare.Check(value, significant);
  }
  // Near ties: the double nearest to kept digits followed by a 5, and its neighbours, with and
  // without more digits after the 5.
  for (int i = 0; i < 15000; ++i) {
    for (int significant : kSignificant) {
      const std::string kept = RandomDigits(random, significant);
      const char* const tails[] = {"5", "50000000000000001", "49999999999999999"};
      // The row index cycles through the three tails. With "5" the nearest double lies just above
      // or below the tie, while the seventeen-digit tails put the value just above or just below
      // the half on purpose.
      const std::string text = kept + tails[i % 3];
      // Exponents run from -20 to 19, which moves the tie across many scales.
      const int exponent = static_cast<int>(random() % 40) - 20;
      const double value = ReadDouble(text + "e" + std::to_string(exponent));
      compare.Check(value, significant);
      // nextafter toward zero and toward infinity gives the two neighbouring doubles, which lie on
      // either side of the decimal tie.
      compare.Check(std::nextafter(value, 0.0), significant);
      compare.Check(std::nextafter(value, HUGE_VAL), significant);
    }
  }
  // Around the powers of ten, where the number of digits before the point changes.
  for (int exponent = -30; exponent <= 30; ++exponent) {
    // strtod gives the correctly rounded double for each power, which std::pow does not promise.
    const double power = ReadDouble("1e" + std::to_string(exponent));
    for (int significant : kSignificant) {
      double below = power;
      double above = power;
      // Forty steps each way cover the values whose digit count changes at the power.
      for (int step = 0; step < 40; ++step) {
        compare.Check(below, significant);
        compare.Check(above, significant);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, HUGE_VAL);
      }
      compare.Check(power * (1 - 1e-15), significant);
      compare.Check(power * (1 + 1e-15), significant);
      compare.Check(power * (1 - 1e-7), significant);
    }
  }
  // Exact ties in the binary value: kept digits and a half, and whole numbers ending in 5.
  for (int i = 0; i < 10000; ++i) {
    for (int significant : kSignificant) {
      const std::string kept = RandomDigits(random, significant);
      // A kept value of up to fifteen digits is below 2^50, where doubles are spaced finely enough
      // that adding 0.5 is exact, so this is a true binary tie at the first dropped digit.
      compare.Check(ReadDouble(kept) + 0.5, significant);
      const double five = ReadDouble(kept + "5");
      // Multiplying a whole number by ten stays exact while it is below 2^53, so each scaled value
      // is still an exact tie with zeros after the 5.
      for (double scaled = five; scaled < 9007199254740992.0; scaled *= 10) {
        compare.Check(scaled, significant);
      }
    }
  }
  // Whole numbers: small, up to 2^53, and beyond it.
  for (int i = 0; i < 20000; ++i) {
    // The three draws give values below 1e8, exact whole numbers below 2^53, and up to 64-bit
    // values that round on conversion to double.
    const double small = static_cast<double>(random() % 100000000);
    const double wide = static_cast<double>(random() % 9007199254740992ULL);
    // Shifting right by 0 to 10 bits varies the size of the value beyond 2^53.
    const double beyond = static_cast<double>(random() >> (random() % 11));
    for (int significant : kSignificant) {
      compare.Check(small, significant);
      compare.Check(wide, significant);
      compare.Check(beyond, significant);
    }
  }
  // Subnormals and the smallest normals.
  for (int i = 0; i < 10000; ++i) {
    // With the exponent field zero the bits form a subnormal; setting bit 52 makes the exponent
    // field one, the lowest normal binade.
    const std::uint64_t fraction = random() & ((1ULL << 52) - 1);
    compare.Check(FromBits(fraction), 15);
    compare.Check(FromBits(fraction | (1ULL << 52)), 15);
    compare.Check(FromBits(fraction), 7);
  }
  // Singles widened to double, as FormatNumber takes them: any single, and the single nearest to
  // a seven-digit tie.
  for (int i = 0; i < 30000; ++i) {
    // Random 32-bit patterns include NaN and infinity, which the isfinite check skips.
    const float single = SingleFromBits(static_cast<std::uint32_t>(random()));
    if (std::isfinite(single)) {
      compare.Check(static_cast<double>(single), 7);
      compare.Check(static_cast<double>(single), 15);
    }
    const int exponent = static_cast<int>(random() % 20) - 10;
    // The text is seven random digits followed by a 5, so the value sits on a seven-digit tie
    // before it is rounded to a single.
    const std::string text = RandomDigits(random, 7) + "5e" + std::to_string(exponent);
    const float tie = std::strtof(text.c_str(), nullptr);  // rounded once, to the nearest single
    compare.Check(static_cast<double>(tie), 7);
  }

  // The lower bound on the count guards against a loop change that silently checks far fewer
  // values; the equality then requires that no value differed.
  EXPECT_GE(compare.checked(), 600000);
  EXPECT_EQ(compare.differing(), 0);
}

// An exact-tie case: the value, the number of significant digits to keep, and the expected
// DigitsText form.
struct TieRow {
  const char* name;
  double value;
  int significant;
  const char* expected;
};

void PrintTo(const TieRow& row, std::ostream* os) { *os << row.name; }

// Exact binary ties go to the even kept digit. At fifteen digits, 1234567890123455 ends …45
// followed by a 5, so the odd 5 rounds up to 46; 1234567890123465 ends …46 followed by a 5, so it
// stays at 46. Both give 123456789012346 with exponent 15.
const TieRow kExactTies[] = {
    {"whole number ending in 5, odd kept digit", 1234567890123455.0, 15, "123456789012346e15"},
    {"whole number ending in 5, even kept digit", 1234567890123465.0, 15, "123456789012346e15"},
    {"kept digits and a half, odd", 1234567.5, 7, "1234568e6"},
    {"kept digits and a half, even", 1234568.5, 7, "1234568e6"},
    {"carry into a new digit", 9999999.5, 7, "1e7"},
    {"shortest digits short enough", 0.1, 15, "1e-1"},
    {"shortest digits rounded", 0.30000000000000004, 15, "3e-1"},
    {"a single widened to double", static_cast<double>(0.1f), 7, "1e-1"},
};

class ExactTie : public ::testing::TestWithParam<TieRow> {};

TEST_P(ExactTie, GoesToTheEvenDigitLikeTheExactConversion) {
  const TieRow& row = GetParam();
  EXPECT_EQ(DigitsText(internal::SignificantDigits(row.value, row.significant)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(SignificantDigits, ExactTie, ::testing::ValuesIn(kExactTies), RowName());

// A FormatText case: the input text and the expected field under the five-character "@@@@@"
// pattern.
struct TextRow {
  const char* name;
  std::string text;
  const char* expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

// The field width is the number of '@' characters, here five, and it is counted in characters:
// "Ω1" is two characters, so it gets three blanks. Text longer than the field comes back uncut.
const TextRow kTextRows[] = {
    {"short text padded", "6.35", " 6.35"},
    {"text as wide as the field", "12.59", "12.59"},
    {"longer text comes back whole", "123456", "123456"},
    {"empty text is all blanks", "", "     "},
    {"width counts characters, not bytes", "Ω1", "   Ω1"},
    {"Chinese characters", "电感", "   电感"},
};

class FormatTextRow : public ::testing::TestWithParam<TextRow> {};

TEST_P(FormatTextRow, RightAlignsInTheWidthOfThePattern) {
  const TextRow& row = GetParam();
  EXPECT_EQ(FormatText(row.text, "@@@@@"), row.expected);
}

INSTANTIATE_TEST_SUITE_P(FormatText, FormatTextRow, ::testing::ValuesIn(kTextRows), RowName());

// Prepending four blanks and keeping the last seven characters gives a fixed column: 4.728 becomes
// "4.73", the padded text is "    4.73", and its last seven characters are "   4.73". A value
// already seven characters wide loses only blanks.
TEST(FormatText, ResultLinePieces) {
  EXPECT_EQ(RightChars("    " + FormatNumber(228.73053435114502, "####.#0"), 7), " 228.73");
  EXPECT_EQ(RightChars("    " + FormatNumber(4.728, "####.#0"), 7), "   4.73");
  EXPECT_EQ(RightChars("    " + FormatNumber(8468.06, "####.#0"), 7), "8468.06");
  EXPECT_EQ(FormatText(FormatNumber(4.103656905736638, "##.#0"), "@@@@@"), " 4.10");
  EXPECT_EQ(FormatText(FormatNumber(12.59, "##.#0"), "@@@@@"), "12.59");
}

struct SingleTextRow {
  const char* name;
  float value;
  const char* expected;
};

void PrintTo(const SingleTextRow& row, std::ostream* os) { *os << row.name; }

// Seven significant digits in the shortest form. Plain form holds from 0.00001 up to 9999999;
// beyond that the form is like "1E+07", with a signed exponent of at least two digits. Negative
// zero prints "0".
const SingleTextRow kSingleTexts[] = {
    {"whole number", 95.0f, "95"},
    {"one decimal", 104.5f, "104.5"},
    {"below one has a leading zero", 0.25f, "0.25"},
    {"two decimals", 99.75f, "99.75"},
    {"2.28 held in a single", 2.28f, "2.28"},
    {"a third rounded to seven digits", 83.333336f, "83.33334"},
    {"limit of 4 nH less 20 %", 3.2f, "3.2"},
    {"limit of 4 nH plus 20 %", 4.8f, "4.8"},
    {"negative", -95.0f, "-95"},
    {"negative with decimals", -105.5f, "-105.5"},
    {"zero", 0.0f, "0"},
    {"negative zero", -0.0f, "0"},
    {"seven digits plain", 9999999.0f, "9999999"},
    {"ten million in exponent form", 1e7f, "1E+07"},
    {"largest single", FLT_MAX, "3.402823E+38"},
    {"smallest plain value", 0.00001f, "0.00001"},
    {"a millionth in exponent form", 1e-6f, "1E-06"},
    {"small value with decimals", 1.5e-7f, "1.5E-07"},
};

class SingleTextCase : public ::testing::TestWithParam<SingleTextRow> {};

TEST_P(SingleTextCase, ShortestFormWithSevenDigits) {
  const SingleTextRow& row = GetParam();
  EXPECT_EQ(SingleText(row.value), row.expected);
}

INSTANTIATE_TEST_SUITE_P(SingleText, SingleTextCase, ::testing::ValuesIn(kSingleTexts), RowName());

struct DoubleTextRow {
  const char* name;
  double value;
  const char* expected;
};

void PrintTo(const DoubleTextRow& row, std::ostream* os) { *os << row.name; }

// Fifteen significant digits remove binary noise: 0.1 + 0.2 has the fifteen digits
// 300000000000000, which print as "0.3". Plain form ends below 1E15, and the exponent grows to
// three digits when needed, as 1E-300 shows.
const DoubleTextRow kDoubleTexts[] = {
    {"type number", 30125040, "30125040"},
    {"one decimal", 12.5, "12.5"},
    {"noise above a whole number", 15.000000000000002, "15"},
    {"noise below a whole number", 44.99999999999999, "45"},
    {"noise in a sum", 0.1 + 0.2, "0.3"},
    {"negative", -1.5, "-1.5"},
    {"below one", 0.0056, "0.0056"},
    {"fifteen digits plain", 999999999999999.0, "999999999999999"},
    {"sixteenth digit rounded", 123456789012345.6, "123456789012346"},
    {"1E15 in exponent form", 1e15, "1E+15"},
    {"smallest plain value", 0.00001, "0.00001"},
    {"small value in exponent form", 1.5e-7, "1.5E-07"},
    {"three-digit exponent", 1e-300, "1E-300"},
    {"largest double", DBL_MAX, "1.79769313486232E+308"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {"infinity", -std::numeric_limits<double>::infinity(), "-Infinity"},
};

class DoubleTextCase : public ::testing::TestWithParam<DoubleTextRow> {};

TEST_P(DoubleTextCase, ShortestFormWithFifteenDigits) {
  const DoubleTextRow& row = GetParam();
  EXPECT_EQ(DoubleText(row.value), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DoubleText, DoubleTextCase, ::testing::ValuesIn(kDoubleTexts), RowName());

TEST(DoubleText, AccumulatedWireDiametersGiveWholeHundredths) {
  const char* expected[] = {"10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"};
  int step = 0;
  // d builds up rounding error from repeated 0.05 steps, and the check shows that 100 * d still
  // prints as a whole number of hundredths at fifteen digits.
  for (double d = 0.1; d <= 0.6; d += 0.05) {
    // Stops the test before the expected array is indexed past its end if the drift ever lets the
    // loop run a twelfth time.
    ASSERT_LT(step, 11);
    EXPECT_EQ(DoubleText(100 * d), expected[step]) << "step " << step + 1;
    ++step;
  }
  EXPECT_EQ(step, 11);
}

TEST(IntegerText, DecimalDigits) {
  EXPECT_EQ(IntegerText(10), "10");
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(-32768), "-32768");
  // The minimum long long has no positive counterpart of the same type, so this row checks the
  // sign and digits at that edge.
  EXPECT_EQ(IntegerText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

struct ReadRow {
  const char* name;
  std::string text;
  double expected;
};

void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

// LeadingNumber reads the longest number it can from the front of the text and returns 0 when
// there is none. Blanks, tabs and line feeds are skipped even inside the number, a D works like E,
// &H and &O introduce hexadecimal and octal, and a comma or a second point ends the read. Decimal
// input is correctly rounded: 9007199254740993 is halfway between 2^53 and 2^53 + 2 and goes to
// the even 2^53.
const ReadRow kLeadingReads[] = {
    {"whole number", "75", 75},
    {"blanks around", " 2.28 ", 2.28},
    {"unit after the number", "1.5mm", 1.5},
    {"blank inside the number", "1 000", 1000},
    {"comma ends the number", "1,5", 1},
    {"negative", "-3", -3},
    {"empty text", "", 0},
    {"letters", "abc", 0},
    {"plus sign", "+4", 4},
    {"no integer digits", ".5", 0.5},
    {"point at the end", "5.", 5},
    {"second point ends the number", "1.2.3", 1.2},
    {"blank after the sign", "- 3", -3},
    {"tab and line feed inside", "\t1\n2", 12},
    {"digits after letters are ignored", "12abc34", 12},
    {"exponent", "1e3", 1000},
    {"negative exponent", "1E-3", 0.001},
    {"D exponent", "1D3", 1000},
    {"lower-case D exponent", "1d-2", 0.01},
    {"blanks in the exponent", "1 e 3", 1000},
    {"exponent without digits", "1e", 1},
    {"exponent with a sign and no digits", "1e+", 1},
    {"exponent mark followed by a letter", "1ex", 1},
    {"point in the exponent ends it", "1e3.5", 1000},
    {"lone point", ".", 0},
    {"lone minus", "-", 0},
    {"lone plus", "+", 0},
    {"two signs", "--3", 0},
    {"full-width digits are not digits", "１２", 0},
    {"hexadecimal", "&H1F", 31},
    {"hexadecimal in lower case", "&h1f", 31},
    {"octal", "&O17", 15},
    {"octal stops at 8", "&O78", 7},
    {"prefix without digits", "&H", 0},
    {"ampersand alone", "&", 0},
    {"unknown base", "&X1", 0},
    {"largest 64-bit hexadecimal", "&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
    {"beyond 64-bit hexadecimal", "&H10000000000000000", 18446744073709551616.0},
    {"correctly rounded tenth", "0.1", 0.1},
    {"long form of 2.28", "2.2800000000000000266", 2.28},
    {"seventeen digits", "0.30000000000000004", 0.30000000000000004},
    {"tie rounds to even", "9007199254740993", 9007199254740992.0},
    {"largest double", "1.7976931348623157e308", DBL_MAX},
    {"subnormal", "1e-310", 1e-310},
    {"underflow is zero", "1e-400", 0},
    {"huge negative exponent is zero", "1e-99999999999999999999", 0},
    {"zero with a huge exponent", "0e99999999", 0},
    {"many leading zeros", "0000000000000000000000012.5", 12.5},
};

class LeadingRead : public ::testing::TestWithParam<ReadRow> {};

TEST_P(LeadingRead, ReadsTheLeadingNumber) {
  const ReadRow& row = GetParam();
  EXPECT_EQ(LeadingNumber(row.text), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LeadingNumber, LeadingRead, ::testing::ValuesIn(kLeadingReads), RowName());

// The mantissas are far longer than a double holds, and the exponent cancels them, so the result
// must be exact: 400 nines times 1e-400 is 1 − 1e-400, which rounds to 1.0.
TEST(LeadingNumber, LongMantissas) {
  EXPECT_EQ(LeadingNumber("0." + std::string(1000, '0') + "1e1001"), 1.0);
  EXPECT_EQ(LeadingNumber("1" + std::string(1000, '0') + "e-1000"), 1.0);
  EXPECT_EQ(LeadingNumber(std::string(400, '9') + "e-400"), 1.0);
}

// Bytes that are not part of a number end the read instead of failing. Split literals keep a hex
// escape from swallowing the next digit, and the explicit lengths keep the embedded NUL that a C
// string would stop at. A carriage return, unlike tab or line feed, is not skipped.
const ReadRow kGarbageBytes[] = {
    {"invalid byte first",
     "\xff"
     "5",
     0},
    {"invalid byte after a digit", "5\xff", 5},
    {"truncated UTF-8", "\xe4\xb8", 0},
    {"NUL first",
     std::string("\0"
                 "5",
                 2),
     0},
    {"NUL after a digit",
     std::string("1\0"
                 "2",
                 3),
     1},
    {"carriage return is not skipped", "\r5", 0},
};

class LeadingGarbage : public ::testing::TestWithParam<ReadRow> {};

TEST_P(LeadingGarbage, NeverFails) {
  const ReadRow& row = GetParam();
  EXPECT_EQ(LeadingNumber(row.text), row.expected);
}

INSTANTIATE_TEST_SUITE_P(LeadingNumber, LeadingGarbage, ::testing::ValuesIn(kGarbageBytes),
                         RowName());

struct FailRow {
  const char* name;
  std::string text;
};

void PrintTo(const FailRow& row, std::ostream* os) { *os << row.name; }

// Only magnitudes beyond the double range throw, while underflow reads as 0. 179769313486232e294
// is 1.79769313486232e308, which lies beyond DBL_MAX (1.7976931348623157e308) by enough that it
// does not round back down.
const FailRow kLeadingFailures[] = {
    {"just beyond", "1e309"},
    {"negative beyond", "-1e309"},
    {"above the largest double after rounding", "179769313486232e294"},
    {"huge exponent", "1e99999999999999999999"},
    {"long hexadecimal", "&H" + std::string(260, 'F')},
};

class LeadingFailure : public ::testing::TestWithParam<FailRow> {};

TEST_P(LeadingFailure, FailsOnlyBeyondTheDoubleRange) {
  const FailRow& row = GetParam();
  EXPECT_THROW(LeadingNumber(row.text), CalcError);
}

INSTANTIATE_TEST_SUITE_P(LeadingNumber, LeadingFailure, ::testing::ValuesIn(kLeadingFailures),
                         RowName());

// The empty field reads as 0 without error, so any throw here comes from dividing by that zero.
TEST(LeadingNumber, EmptyFieldThenDivisionFails) {
  EXPECT_THROW(Num(1) / Num(LeadingNumber("")), CalcError);
}

// 1e39 is a valid double, so reading succeeds; only the conversion to a single range fails.
TEST(LeadingNumber, FieldBeyondTheSingleRangeFailsWhenStored) {
  EXPECT_THROW(ToSingle(LeadingNumber("1e39")), CalcError);
}

// StrictNumber accepts only text that is a single number: blanks and tabs may surround it, commas
// may appear anywhere among the integer digits, and a D exponent is read like E. Values beyond the
// single range are still accepted as doubles.
const ReadRow kStrictReads[] = {
    {"type number", "30125040", 30125040},
    {"blanks around", " 100 ", 100},
    {"tabs around", "\t7\t", 7},
    {"group separator", "1,000", 1000},
    {"separators anywhere in the integer digits", "1,0,0", 100},
    {"separators and decimals", "1,234.5", 1234.5},
    {"decimals", "246.25", 246.25},
    {"negative", "-1.5", -1.5},
    {"plus sign", "+2", 2},
    {"no integer digits", ".5", 0.5},
    {"point at the end", "5.", 5},
    {"exponent", "1e3", 1000},
    {"signed exponent", "1E+3", 1000},
    {"decimals and negative exponent", "1.5e-3", 0.0015},
    {"D exponent", "1D3", 1000},
    {"underflow is zero", "1e-400", 0},
    {"single overflow is still a double", "3.4e38", 3.4e38},
};

class StrictRead : public ::testing::TestWithParam<ReadRow> {};

TEST_P(StrictRead, ReadsOneNumber) {
  const ReadRow& row = GetParam();
  EXPECT_EQ(StrictNumber(row.text), row.expected);
}

INSTANTIATE_TEST_SUITE_P(StrictNumber, StrictRead, ::testing::ValuesIn(kStrictReads), RowName());

// Anything LeadingNumber would stop at or skip fails here: units, inner blanks, hexadecimal, a
// trailing line feed or NUL, and bad bytes. Overflow beyond the double range also fails.
const FailRow kStrictFailures[] = {
    {"empty text", ""},
    {"blanks only", "   "},
    {"letters", "abc"},
    {"unit after the number", "1.5mm"},
    {"nH after the number", "100nH"},
    {"blank inside the number", "1 000"},
    {"exponent without digits", "1e"},
    {"exponent with a sign and no digits", "1e+"},
    {"lone point", "."},
    {"lone minus", "-"},
    {"lone plus", "+"},
    {"separator first", ",5"},
    {"separator in the decimals", "1.5,0"},
    {"two points", "1.2.3"},
    {"two signs", "--1"},
    {"hexadecimal", "&H1F"},
    {"point in the exponent", "1e3.5"},
    {"line feed after the number", "1\n"},
    {"NUL after the number", std::string("1\0", 2)},
    {"invalid byte", "\xff"},
    {"beyond the double range", "1e309"},
};

class StrictFailure : public ::testing::TestWithParam<FailRow> {};

TEST_P(StrictFailure, Fails) {
  const FailRow& row = GetParam();
  EXPECT_THROW(StrictNumber(row.text), CalcError);
}

INSTANTIATE_TEST_SUITE_P(StrictNumber, StrictFailure, ::testing::ValuesIn(kStrictFailures),
                         RowName());

// A CharCount case: the text and how many characters it should count as.
struct CharRow {
  const char* name;
  std::string text;
  std::size_t count;
};

void PrintTo(const CharRow& row, std::ostream* os) { *os << row.name; }

// Each byte that does not start a valid sequence counts as one character, so malformed text is
// still counted to its end.
const CharRow kCharCounts[] = {
    {"empty", "", 0},
    {"ASCII", "abc", 3},
    {"Chinese", "匹配电感", 4},
    {"ohm sign", "Ω", 1},
    {"four-byte character", "\xf0\x9f\x93\xa1", 1},
    {"invalid bytes count one each", "\xff\xfe", 2},
    {"truncated sequence counts per byte", "\xe4\xb8", 2},
    {"stray continuation byte", "\x80", 1},
};

class CharCountCase : public ::testing::TestWithParam<CharRow> {};

TEST_P(CharCountCase, CountsCharacters) {
  const CharRow& row = GetParam();
  EXPECT_EQ(CharCount(row.text), row.count);
}

INSTANTIATE_TEST_SUITE_P(CharCount, CharCountCase, ::testing::ValuesIn(kCharCounts), RowName());

struct DecodeRow {
  const char* name;
  std::string text;
  std::u32string characters;  // what utf8::Next reads, one after the other
};

void PrintTo(const DecodeRow& row, std::ostream* os) { *os << row.name; }

// Malformed input is read one byte at a time, each byte becoming the code point of the same value
// (U"\xff" is U+00FF). Overlong leads C0 and C1 and leads above F4 are treated the same way.
const DecodeRow kDecodes[] = {
    {"ASCII", "a1", U"a1"},
    {"Chinese and the ohm sign", "电Ω", U"电Ω"},
    {"four-byte character", "\xf0\x9f\x93\xa1", U"\U0001F4E1"},
    {"invalid bytes read as themselves", "\xff\xfe", U"\xff\xfe"},
    {"truncated sequence reads per byte", "\xe4\xb8", U"\xe4\xb8"},
    {"lead byte without its continuation",
     "\xe4"
     "a",
     U"\xe4"
     "a"},
    {"overlong lead bytes C0 and C1 read per byte", "\xc0\xaf", U"\xc0\xaf"},
    {"lead byte above F4 reads per byte", "\xf5\x80\x80\x80", U"\xf5\x80\x80\x80"},
};

class Utf8Decode : public ::testing::TestWithParam<DecodeRow> {};

// Every character is read once, the text ends exactly at its end, and the count agrees.
TEST_P(Utf8Decode, ReadsEveryCharacterOnce) {
  const DecodeRow& row = GetParam();
  std::u32string read;
  // Next advances `at` past what it read; the loop ends only because every call moves it forward
  // by at least one byte.
  for (std::size_t at = 0; at < row.text.size();) read.push_back(utf8::Next(row.text, at));
  EXPECT_EQ(read, row.characters);
  // Count must agree with the number of characters Next yields, including for malformed bytes.
  EXPECT_EQ(utf8::Count(row.text), row.characters.size());
}

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Decode, ::testing::ValuesIn(kDecodes), RowName());

struct RightRow {
  const char* name;
  std::string text;
  std::size_t n;
  std::string expected;
};

void PrintTo(const RightRow& row, std::ostream* os) { *os << row.name; }

// n counts characters rather than bytes. Text shorter than n comes back whole, n of zero gives
// empty text, and a lone invalid byte counts as one character.
const RightRow kRightChars[] = {
    {"padded inductance", "    85.10", 7, "  85.10"},
    {"shorter text comes back whole", "abc", 5, "abc"},
    {"none", "abc", 0, ""},
    {"Chinese", "匹配电感", 2, "电感"},
    {"mixed", "100nH电感", 4, "nH电感"},
    {"invalid byte is one character",
     "a\xff"
     "b",
     2,
     "\xff"
     "b"},
};

class RightCharsCase : public ::testing::TestWithParam<RightRow> {};

TEST_P(RightCharsCase, LastCharacters) {
  const RightRow& row = GetParam();
  EXPECT_EQ(RightChars(row.text, row.n), row.expected);
}

INSTANTIATE_TEST_SUITE_P(RightChars, RightCharsCase, ::testing::ValuesIn(kRightChars), RowName());

}  // namespace
}  // namespace zub
