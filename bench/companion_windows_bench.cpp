// A month scroll with both companion windows open: the main window's grid,
// the events window and the moon-phases window all drawn again at once, on
// the offscreen platform with a set clock; with argument 1 the queued
// screen updates run as well. And the minutes of a minimized window, with
// what each leaves on the heap. Run by hand:
// QT_QPA_PLATFORM=offscreen build/bin/companion_windows_bench
#include <benchmark/benchmark.h>
#include <malloc.h>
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

// A scratch directory made current for as long as it lives.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string directory = (std::filesystem::temp_directory_path() / "zx_bench_XXXXXX").string();
    if (::mkdtemp(directory.data()) == nullptr) return;
    directory_ = directory;
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
  }
  ~ScratchDirectory() {
    if (directory_.empty()) return;
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(directory_);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  bool Made(benchmark::State& state) const {
    if (directory_.empty()) state.SkipWithError("no scratch directory");
    return !directory_.empty();
  }

 private:
  std::filesystem::path directory_, before_;
};

void MonthScrollWithBothWindows(benchmark::State& state) {
  const ScratchDirectory scratch;
  if (!scratch.Made(state)) return;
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
BENCHMARK(MonthScrollWithBothWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Minutes going by while the window is minimized: each sets the icon
// title to the new time. The counter is what each minute leaves on the
// heap; on X11 (DISPLAY set, QT_QPA_PLATFORM=xcb) it should stay near 0.
void MinimizedMinutes(benchmark::State& state) {
  const ScratchDirectory scratch;
  if (!scratch.Made(state)) return;
  zx_bench::BenchMainWindow bench;
  mainwindow::MainWindow& window = *bench.window;
  platform::UpdateWindow(&window);
  platform::SendMessage(&window, platform::WM_SYSCOMMAND, platform::SC_MINIMIZE);
  zx_bench::Settle();
  const auto minute = [&] {
    bench.clock.AdvanceSeconds(60);
    platform::SendMessage(&window, platform::WM_TIMER, mainwindow::kTimerId);
    zx_bench::Settle();
  };
  for (int warmUp = 0; warmUp < 100; ++warmUp) minute();
  const std::size_t before = ::mallinfo2().uordblks;
  std::int64_t minutes = 0;
  for (auto _ : state) {
    minute();
    ++minutes;
  }
  const double grown = static_cast<double>(::mallinfo2().uordblks) - static_cast<double>(before);
  state.counters["heap_bytes_per_minute"] = minutes > 0 ? grown / static_cast<double>(minutes) : 0;
}
BENCHMARK(MinimizedMinutes)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
