// The matching coil search (Command2 on page 0) against a floor that does the least the same list
// needs: the same grid walked with the same formula, and one snprintf per result line into a
// reserved buffer. Each search benchmark runs after its floor and reports x_floor, its time per
// search divided by the floor's; a summary of the ratios is printed when the program ends.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "calc/pages.h"
#include "numtext/checked.h"
#include "numtext/numtext.h"
#include "tests/recording_host.h"

namespace {

// CPU time of this thread in nanoseconds: the machine may be shared, and wall time would charge
// the search for other programs.
double ThreadNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

struct SearchCase {
  const char* wanted;
  const char* option;
  double fraction;
};

constexpr SearchCase k246At20{"246.25", "Option6", 0.2};  // 397 lines
constexpr SearchCase k782At20{"782", "Option6", 0.2};     // 527 lines, the longest list
constexpr SearchCase kZeroAt20{"0", "Option6", 0.2};      // no line: the grid walk alone

// CPU nanoseconds per run of each floor and each search, by wanted value.
struct Timings {
  std::map<std::string, double> floor;
  std::map<std::string, double> search;
  ~Timings() {
    if (search.empty()) return;
    std::printf("\nsearch time / floor time per search:\n");
    for (const auto& [wanted, ns] : search) {
      auto f = floor.find(wanted);
      if (f == floor.end()) continue;
      std::printf("  %-8s search %9.0f ns  floor %9.0f ns  ratio %.3f\n", wanted.c_str(), ns,
                  f->second, ns / f->second);
    }
  }
};
Timings timings;

// The floor: the same limits, grid and formula in plain doubles, one snprintf per line.
std::string FloorList(const SearchCase& c) {
  const double wanted = zub::StrictNumber(c.wanted);
  const float band = static_cast<float>(wanted * c.fraction);
  const float low = static_cast<float>(wanted - static_cast<double>(band));
  const float high = static_cast<float>(wanted + static_cast<double>(band));
  std::string list(528 * 35 + 64, '\0');
  char* out = list.data();
  char* const end = list.data() + list.size();
  int count = 0;
  for (double D = 1.5; D <= 6; D = D + 0.5) {
    for (double d = 0.1; d <= 0.6; d = d + 0.05) {
      for (double N = 1.5; N <= 39.5; N = N + 1) {
        const double n = N + 0.5;
        const double L = ((((19.7 * D) * D) * n) * n) / ((9 * D) + ((20 * n) * d));
        if (!(L > static_cast<double>(low) && L < static_cast<double>(high))) continue;
        ++count;
        const double m = N + 1.5;
        const double S = std::sqrt((((m * m) * d) * d) + (D * D));
        out += std::snprintf(out, static_cast<std::size_t>(end - out),
                             "%03d  %.0f%.0f0%.0f%s  %7.2fnH  %5.2fmm\r\n", count, 10 * D, 10 * N,
                             100 * d, N < 10 ? " " : "", L, S);
      }
    }
  }
  list.resize(static_cast<std::size_t>(out - list.data()));
  return list;
}

// Lines in which two lists differ (the floor's printf rounds the binary value, the search rounds
// at 15 significant digits, so a value such as 241.32499999999996 can come out differently).
int DifferingLines(std::string_view a, std::string_view b) {
  int differing = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i + 35 <= a.size() && i + 35 <= b.size(); i += 35) {
    if (a.substr(i, 35) != b.substr(i, 35)) ++differing;
  }
  return differing;
}

void FloorSnprintf(benchmark::State& state, const SearchCase& c) {
  std::size_t lines = 0;
  const double start = ThreadNanoseconds();
  for (auto _ : state) {
    std::string list = FloorList(c);
    lines = list.size() / 35;
    benchmark::DoNotOptimize(list.data());
  }
  timings.floor[c.wanted] = (ThreadNanoseconds() - start) / static_cast<double>(state.iterations());
  state.counters["lines"] = static_cast<double>(lines);
}

void Search(benchmark::State& state, const SearchCase& c) {
  zub::testing::Window w;  // the window after Load, message boxes recorded
  w.Type({{"Text6", c.wanted}});
  w.form.UserClick(c.option);
  const double start = ThreadNanoseconds();
  for (auto _ : state) {
    zub::Command2_Click(w.form);
    benchmark::DoNotOptimize(w.form.Text("Text7").data());
  }
  const double ns = (ThreadNanoseconds() - start) / static_cast<double>(state.iterations());
  timings.search[c.wanted] = ns;

  const std::string& list = w.form.Text("Text7");
  if (!w.host.messages.empty()) state.SkipWithError("the search showed a message box");
  state.counters["lines"] = static_cast<double>(list.size() / 35);
  // Both produce the same lines, up to rare rounding differences of the floor's printf.
  state.counters["floor_diff_lines"] = DifferingLines(list, FloorList(c));
  auto floor = timings.floor.find(c.wanted);
  if (floor != timings.floor.end()) state.counters["x_floor"] = ns / floor->second;
}

void BM_FloorSnprintf_246_25_20pct(benchmark::State& state) { FloorSnprintf(state, k246At20); }
void BM_Search_246_25_20pct(benchmark::State& state) { Search(state, k246At20); }
void BM_FloorSnprintf_782_20pct(benchmark::State& state) { FloorSnprintf(state, k782At20); }
void BM_Search_782_20pct(benchmark::State& state) { Search(state, k782At20); }
void BM_FloorSnprintf_0_20pct(benchmark::State& state) { FloorSnprintf(state, kZeroAt20); }
void BM_Search_0_20pct(benchmark::State& state) { Search(state, kZeroAt20); }

// Each floor runs before its search, which reads the floor's time.
BENCHMARK(BM_FloorSnprintf_246_25_20pct);
BENCHMARK(BM_Search_246_25_20pct);
BENCHMARK(BM_FloorSnprintf_782_20pct);
BENCHMARK(BM_Search_782_20pct);
BENCHMARK(BM_FloorSnprintf_0_20pct);
BENCHMARK(BM_Search_0_20pct);

}  // namespace
