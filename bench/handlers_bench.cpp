// Every calculator button through the form model, as the window drives it: the inputs typed, the
// button clicked, the written controls taken for the window. Each should take a few microseconds
// at most; the summary printed at the end marks any above 5 µs.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/recording_host.h"

namespace {

// CPU time of this thread in nanoseconds: the machine may be shared.
double ThreadNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

constexpr double kBudgetNs = 5000;

struct Summary {
  std::map<std::string, double> ns;
  ~Summary() {
    if (ns.empty()) return;
    std::printf("\nCPU time per click (typing the inputs included), budget %.0f ns:\n", kBudgetNs);
    for (const auto& [name, t] : ns) {
      std::printf("  %-34s %8.0f ns  %s\n", name.c_str(), t, t <= kBudgetNs ? "ok" : "OVER");
    }
  }
};
Summary summary;

struct Click {
  const char* name;                                        // the benchmark's name
  std::vector<const char*> setup;                          // clicked once, before timing
  std::vector<std::pair<const char*, const char*>> typed;  // typed before every click
  const char* button;
  std::vector<const char*> written;  // fields the click must write
};

void RunClick(benchmark::State& state, const Click& c) {
  zub::testing::Window w;
  for (const char* control : c.setup) w.form.UserClick(control);
  w.form.TakeChanges();
  std::size_t changes = 0;
  const double start = ThreadNanoseconds();
  for (auto _ : state) {
    for (const auto& [field, text] : c.typed) w.form.UserSetText(field, text);
    w.form.UserClick(c.button);
    changes = w.form.TakeChanges().size();
    benchmark::DoNotOptimize(changes);
  }
  summary.ns[c.name] = (ThreadNanoseconds() - start) / static_cast<double>(state.iterations());
  state.counters["written"] = static_cast<double>(changes);

  // The click must have done its work: no message box, its result fields written.
  if (!w.host.messages.empty()) state.SkipWithError("the click showed a message box");
  for (const char* field : c.written) {
    if (w.Text(field).empty()) state.SkipWithError("a result field stayed empty");
  }
}

const Click kClicks[] = {
    {"Command1/model_30125040",
     {},
     {{"Text1", "30125040"}},
     "Command1",
     {"Text2", "Text3", "Text4", "Text5"}},
    {"Command1/turns_from_sizes",
     {"Option2", "Check1", "Check3"},
     {{"Text2", "228.73"}, {"Text3", "3"}, {"Text5", "0.4"}},
     "Command1",
     {"Text1", "Text4"}},
    {"Command1/diameter_from_sizes",
     {"Option2", "Check2", "Check3"},
     {{"Text2", "100"}, {"Text4", "9.5"}, {"Text5", "0.4"}},
     "Command1",
     {"Text1", "Text3"}},
    {"Command1/wire_from_sizes",
     {"Option2", "Check1", "Check2"},
     {{"Text2", "100"}, {"Text4", "6"}, {"Text3", "3"}},
     "Command1",
     {"Text1", "Text5"}},
    {"Command7/T_pad",
     {"Option7"},
     {{"Text8", "75"}, {"Text9", "75"}, {"Text10", "10"}},
     "Command7",
     {"Text11", "Text12", "Text13"}},
    {"Command7/pi_pad",
     {"Option8"},
     {{"Text8", "50"}, {"Text9", "75"}, {"Text10", "10"}},
     "Command7",
     {"Text11", "Text12", "Text13"}},
    {"Command7/bridged_T_pad",
     {"Option9"},
     {{"Text8", "75"}, {"Text9", "75"}, {"Text10", "10"}},
     "Command7",
     {"Text11", "Text12", "Text13"}},
    {"Command8/T_pad",
     {"Option7"},
     {{"Text11", "18.042"}, {"Text12", "48.613"}, {"Text13", "43.101"}},
     "Command8",
     {"Text8", "Text9", "Text10"}},
    {"Command8/pi_pad",
     {"Option8"},
     {{"Text11", "144.503"}, {"Text12", "106.558"}, {"Text13", "144.503"}},
     "Command8",
     {"Text8", "Text9", "Text10"}},
    {"Command8/bridged_T_pad",
     {"Option9"},
     {{"Text11", "50"}, {"Text12", "120"}, {"Text13", "30"}},
     "Command8",
     {"Text8", "Text9", "Text10", "Text13"}},
    {"Command9/five_cables",
     {},
     {{"Text14", "3.3"}, {"Text15", "0.5"}, {"Text16", "2.28"}},
     "Command9",
     {"Text17", "Text21", "Text25", "Text29", "Text33"}},
    {"Command10/five_cables",
     {},
     {{"Text14", "3.3"}, {"Text15", "0.5"}, {"Text17", "75"}},
     "Command10",
     {"Text16", "Text20", "Text24", "Text28", "Text32"}},
    {"Command11/splitter_4_ways", {}, {{"Text34", "4"}}, "Command11", {"Text35", "Text36"}},
    {"Command12/tap_turn_ratios",
     {},
     {{"Text37", "0.5"}, {"Text38", "3.5"}, {"Text39", "4.5"}, {"Text40", "1.5"}},
     "Command12",
     {"Text41"}},
    {"Command13/coupler_10dB",
     {},
     {{"Text42", "10"}},
     "Command13",
     {"Text43", "Text44", "Text45", "Text46", "Text47"}},
    {"Command14/equaliser",
     {},
     {{"Text48", "3"}, {"Text49", "860"}, {"Text50", "600"}},
     "Command14",
     {"Text51", "Text52", "Text53", "Text54", "Text55", "Text56"}},
    {"Command15/L_match",
     {},
     {{"Text58", "75"}, {"Text57", "50"}, {"Text61", "100"}},
     "Command15",
     {"Text59", "Text60"}},
    {"Command16/microstrip",
     {},
     {{"Text62", "0.8"}, {"Text63", "1.6"}, {"Text64", "0.035"}, {"Text65", "4.6"}},
     "Command16",
     {"Text66", "Text67", "Text68", "Text69"}},
    {"Command17/straight_wire", {}, {{"Text72", "8"}, {"Text71", "0.5"}}, "Command17", {"Text73"}},
};

// The cost of typing the inputs alone, to read the handlers' own share off the clicks.
void BM_TypingOnly(benchmark::State& state) {
  zub::testing::Window w;
  for (auto _ : state) {
    w.form.UserSetText("Text48", "3");
    w.form.UserSetText("Text49", "860");
    w.form.UserSetText("Text50", "600");
    benchmark::DoNotOptimize(w.form.TakeChanges().size());
  }
}
BENCHMARK(BM_TypingOnly)->Name("typing_three_fields_only");

// A window for the next run of a headless driver or fuzz input: built and loaded from nothing,
// against the same window reset to its design-time state and loaded again.
void BM_BuildWindow(benchmark::State& state) {
  for (auto _ : state) {
    zub::HeadlessWindow w;
    benchmark::DoNotOptimize(w.form.Controls().size());
  }
}
BENCHMARK(BM_BuildWindow)->Name("window/build_and_load");

void BM_ResetWindow(benchmark::State& state) {
  zub::HeadlessWindow w;
  for (auto _ : state) {
    // Some work on the window first, as a fuzz input or a driver run leaves it.
    state.PauseTiming();
    w.form.UserSetText("Text1", "3055040");
    w.form.UserClick("Option9");
    w.form.UserClick("Command1");
    state.ResumeTiming();
    w.Reset();
    benchmark::DoNotOptimize(w.form.Controls().size());
  }
}
BENCHMARK(BM_ResetWindow)->Name("window/reset_and_load");

const int kRegistered = [] {
  for (const Click& c : kClicks) {
    benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { RunClick(state, c); });
  }
  return 0;
}();

}  // namespace
