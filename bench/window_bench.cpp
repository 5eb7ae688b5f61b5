// Opening a tab page in the real window (offscreen platform): a page is built the first time it is
// shown, so this is what a user waits for on opening a page. Before the benchmarks, each page is
// opened once in a fresh window of a fresh process ("cold": its fonts and glyphs loaded for the
// first time); the benchmarks then repeat it in new windows ("warm": those already cached).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "tests/ui/opened_window.h"
#include "ui/application.h"

namespace {

using zub::ui::testing::OffscreenSession;
using zub::ui::testing::OpenedWindow;

// A window after Load, shown and painted once, with only its first page built.
struct ShownWindow : OpenedWindow {
  ShownWindow() { QCoreApplication::processEvents(); }

  // Brings the page to the front and paints the window at once.
  void Open(int page) {
    form.SelectPage(page);
    window->Sync();
    window->repaint();
  }
};

void PrintColdOpenings() {
  ShownWindow shown;
  std::printf("First opening of each page in this process (built, laid out, painted):\n");
  for (int page = 1; page <= 6; ++page) {
    QElapsedTimer timer;
    timer.start();
    shown.Open(page);
    std::printf("  page %d  %6.2f ms\n", page, static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::fflush(stdout);
}

void BM_OpenPageFirstTime(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      ShownWindow shown;
      state.ResumeTiming();
      shown.Open(page);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPageFirstTime)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Coming back to a page already built: the pages are swapped and the window painted.
void BM_OpenPageAgain(benchmark::State& state) {
  ShownWindow shown;
  shown.Open(1);
  shown.Open(0);
  int page = 0;
  for (auto _ : state) {
    page = 1 - page;
    shown.Open(page);
  }
}
BENCHMARK(BM_OpenPageAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  OffscreenSession session(nullptr);
  zub::ui::FontConfigurationReader fonts;
  QApplication app(argc, argv);
  fonts.Wait();
  zub::ui::SetUpApplication(app);
  PrintColdOpenings();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
