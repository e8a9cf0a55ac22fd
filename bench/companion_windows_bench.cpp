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
#include <memory>
#include <string>

#include "mainwindow/application.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messages.h"

namespace {

void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The program's main window in a scratch directory of its own, with a set
// clock, as it starts without its first-run sequence.
class BenchProgram {
 public:
  BenchProgram() {
    std::string directory = (std::filesystem::temp_directory_path() / "zx_bench_XXXXXX").string();
    if (::mkdtemp(directory.data()) == nullptr) return;
    directory_ = directory;
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
    mainwindow::RegisterProgramParts();
    app_.Clock = &clock_;
    mainwindow::LoadSettingsAtStart(app_);
    app_.Run.FirstRun = false;
    app_.Settings.ShowOnThisDayAtStartup = false;
    window_ = std::make_unique<mainwindow::MainWindow>(app_);
    window_->Create();
    Settle();
    platform::UpdateWindow(window_.get());
  }
  ~BenchProgram() {
    if (window_) window_->Destroy();
    window_.reset();
    if (directory_.empty()) return;
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(directory_);
  }
  bool Started() const { return window_ != nullptr; }
  mainwindow::MainWindow& Window() { return *window_; }
  platform::FixedClock& Clock() { return clock_; }

 private:
  std::filesystem::path directory_, before_;
  platform::FixedClock clock_{1996, 3, 3, 14, 30};
  mainwindow::AppState app_;
  std::unique_ptr<mainwindow::MainWindow> window_;
};

bool Started(const BenchProgram& program, benchmark::State& state) {
  if (!program.Started()) state.SkipWithError("no scratch directory");
  return program.Started();
}

void MonthScrollWithBothWindows(benchmark::State& state) {
  BenchProgram program;
  if (!Started(program, state)) return;
  mainwindow::MainWindow& window = program.Window();
  for (const int item : {mainwindow::kItemMoonPhases, mainwindow::kItemEvents}) {
    platform::SendMessage(&window, platform::WM_SYSCOMMAND, static_cast<platform::WPARAM>(item));
  }
  Settle();
  platform::ScrollBarControl* bar = window.MonthBar();
  int direction = 1;
  for (auto _ : state) {
    const int code = direction > 0 ? platform::SB_LINEDOWN : platform::SB_LINEUP;
    bar->DeltaPos(direction);
    platform::SendMessage(&window, platform::WM_VSCROLL, static_cast<platform::WPARAM>(code),
                          reinterpret_cast<platform::LPARAM>(bar));
    direction = -direction;
    // With 1, the queue runs too: the widgets copy their new pictures.
    if (state.range(0) == 1) Settle();
  }
}
BENCHMARK(MonthScrollWithBothWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Minutes going by while the window is minimized: each sets the icon
// title to the new time. The counter is what each minute leaves on the
// heap; on X11 (DISPLAY set, QT_QPA_PLATFORM=xcb) it should stay near 0.
void MinimizedMinutes(benchmark::State& state) {
  BenchProgram program;
  if (!Started(program, state)) return;
  mainwindow::MainWindow& window = program.Window();
  platform::SendMessage(&window, platform::WM_SYSCOMMAND, platform::SC_MINIMIZE);
  Settle();
  const auto minute = [&] {
    program.Clock().AdvanceSeconds(60);
    platform::SendMessage(&window, platform::WM_TIMER, mainwindow::kTimerId);
    Settle();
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
