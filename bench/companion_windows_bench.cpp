// A month scroll with both companion windows open: the main window's grid,
// the events window and the moon-phases window all drawn again at once, on
// the offscreen platform with a set clock; with argument 1 the queued
// screen updates run as well. Run by hand:
// QT_QPA_PLATFORM=offscreen build/bin/companion_windows_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_main_window.h"
#include "mainwindow/application.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messages.h"

namespace {

void MonthScrollWithBothWindows(benchmark::State& state) {
  std::string directory = (std::filesystem::temp_directory_path() / "zx_bench_XXXXXX").string();
  if (::mkdtemp(directory.data()) == nullptr) {
    state.SkipWithError("no scratch directory");
    return;
  }
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  {
    zx_bench::BenchMainWindow bench;
    mainwindow::MainWindow& window = *bench.window;
    platform::UpdateWindow(&window);
    for (const int item : {mainwindow::kItemMoonPhases, mainwindow::kItemEvents}) {
      platform::SendMessage(&window, platform::WM_SYSCOMMAND, static_cast<platform::WPARAM>(item));
    }
    zx_bench::Settle();
    platform::ScrollBarControl* bar = window.MonthBar();
    int direction = 1;
    for (auto _ : state) {
      const int code = direction > 0 ? platform::SB_LINEDOWN : platform::SB_LINEUP;
      bar->DeltaPos(direction);
      platform::SendMessage(&window, platform::WM_VSCROLL, static_cast<platform::WPARAM>(code),
                            reinterpret_cast<platform::LPARAM>(bar));
      direction = -direction;
      // With 1, the queue runs too: the widgets copy their new pictures.
      if (state.range(0) == 1) zx_bench::Settle();
    }
  }
  std::filesystem::current_path(before);
  std::filesystem::remove_all(directory);
}
BENCHMARK(MonthScrollWithBothWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
