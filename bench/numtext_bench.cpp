// Number text over the program's own patterns and inputs: FormatNumber with every pattern the
// pages use (a double and a single value each), the lenient and the strict readings, the plain
// texts, and the quick significant digits against the fixed-precision conversion they replace.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "numtext/numtext_internal.h"

namespace {

struct PatternCase {
  const char* pattern;
  double value;  // a value the page shows with it
};

// Every FormatNumber pattern of the pages.
const PatternCase kPatterns[] = {
    {"#,###,##0.0#", 228.73053435114502},  // coil sizes and inductance
    {"#,###,##0.0##", 0.37},               // coil wire diameter
    {"###0.0##", 144.50259},               // pad resistors
    {"###.##", 45.825756},                 // pad analysis
    {"###.###", 74.987198},                // cable impedance
    {"###0.###", 2.2800121},               // cable permittivity, straight wire
    {"###0.0## dB", 6.0206},               // splitter
    {"##.0#dB", 10},                       // tap turns
    {"##0.0##", 3.3333333},                // coupler turns
    {"##0.0##dB", 0.45757},                // coupler loss
    {"##0.0#Ω", 83.333336},                // coupler impedances
    {"###0.0#nH", 6.5501},                 // equaliser
    {"###0.0#pF", 5.2301},                 // equaliser
    {"###0.0#Ω", 30.9397},                 // equaliser
    {"###0.0#", 97.4599},                  // L match
    {"###.0#", 94.1},                      // microstrip impedance
    {"###0.0###", 0.52271},                // microstrip per mm
    {"00#", 12},                           // search line count
    {"####.#0", 85.10399999999998},        // search inductance
    {"##.#0", 6.3529520697074355},         // search size
};

void BM_FormatNumberDouble(benchmark::State& state, const PatternCase& c) {
  for (auto _ : state) {
    std::string text = zub::FormatNumber(c.value, c.pattern);
    benchmark::DoNotOptimize(text.data());
  }
}

void BM_FormatNumberSingle(benchmark::State& state, const PatternCase& c) {
  const float value = static_cast<float>(c.value);
  for (auto _ : state) {
    std::string text = zub::FormatNumber(value, c.pattern);
    benchmark::DoNotOptimize(text.data());
  }
}

// As the search writes its lines: appended into a string with room, no allocation.
void BM_AppendFormatNumber(benchmark::State& state) {
  std::string out;
  out.reserve(64);
  for (auto _ : state) {
    out.clear();
    zub::AppendFormatNumber(out, 228.73053435114502, "####.#0");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_AppendFormatNumber);

const char* const kLeadingInputs[] = {"75",  "2.28", "3.3mm", " 0.5 mm", "228.73nH",
                                      "1e3", "&H1F", "",      "4路"};
const char* const kStrictInputs[] = {"30125040", "30,125,040", "246.25", " 100 ", "1.5e-3"};

void BM_LeadingNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kLeadingInputs) benchmark::DoNotOptimize(zub::LeadingNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kLeadingInputs)));
}
BENCHMARK(BM_LeadingNumber);

void BM_StrictNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kStrictInputs) benchmark::DoNotOptimize(zub::StrictNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kStrictInputs)));
}
BENCHMARK(BM_StrictNumber);

void BM_DoubleText(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = zub::DoubleText(30125040.0);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_DoubleText);

void BM_SingleText(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = zub::SingleText(83.333336f);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SingleText);

// The digits themselves, over a spread of values: the quick way and the exact conversion.
const std::vector<double> kDigitValues = {228.73053435114502,
                                          6.3529520697074355,
                                          144.50259,
                                          0.1,
                                          30125040,
                                          83.33333587646484,
                                          1e-7,
                                          3.0103,
                                          0.52271,
                                          97.4599};

void BM_SignificantDigitsQuick(benchmark::State& state) {
  const int significant = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (double v : kDigitValues) {
      benchmark::DoNotOptimize(zub::internal::SignificantDigits(v, significant));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kDigitValues.size()));
}
BENCHMARK(BM_SignificantDigitsQuick)->Arg(7)->Arg(15);

void BM_SignificantDigitsPrecise(benchmark::State& state) {
  const int significant = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (double v : kDigitValues) {
      benchmark::DoNotOptimize(zub::internal::PreciseSignificantDigits(v, significant));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kDigitValues.size()));
}
BENCHMARK(BM_SignificantDigitsPrecise)->Arg(7)->Arg(15);

const int kRegistered = [] {
  for (const PatternCase& c : kPatterns) {
    benchmark::RegisterBenchmark((std::string("FormatNumber/double/") + c.pattern).c_str(),
                                 [&c](benchmark::State& s) { BM_FormatNumberDouble(s, c); });
    benchmark::RegisterBenchmark((std::string("FormatNumber/single/") + c.pattern).c_str(),
                                 [&c](benchmark::State& s) { BM_FormatNumberSingle(s, c); });
  }
  return 0;
}();

}  // namespace
