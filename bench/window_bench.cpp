// Opening a tab page in the real window (offscreen platform): a page is built the first time it is
// shown, so this is what a user waits for on opening a page. Before the benchmarks, each page is
// opened once in a fresh window of a fresh process ("cold": its fonts and glyphs loaded for the
// first time); the benchmarks then repeat it in new windows ("warm": those already cached).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "calc/form.h"
#include "ui/application.h"
#include "ui/binder.h"
#include "ui/qt_host.h"

namespace {

using zub::FormModel;
using zub::ui::FormWindow;
using zub::ui::QtHost;

// A window after Load, shown and painted once, with only its first page built.
struct ShownWindow {
  ShownWindow() : host(nullptr), form(host) {
    zub::BuildForm1(form);
    form.RaiseLoad();
    window = std::make_unique<FormWindow>(form);
    host.SetWindow(window.get());
    window->show();
    QCoreApplication::processEvents();
  }
  ~ShownWindow() { host.SetWindow(nullptr); }

  // Brings the page to the front and paints the window at once.
  void Open(int page) {
    form.SelectPage(page);
    window->Sync();
    window->repaint();
  }

  QtHost host;
  FormModel form;
  std::unique_ptr<FormWindow> window;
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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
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
