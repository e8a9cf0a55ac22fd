// How much the program grows per open and close of each dialog: every
// dialog opened from the system menu 100 times (Cancel ends it) after a few
// warm-up opens, with the resident size read from /proc before and after.
// On the offscreen platform with a set clock; run by hand:
//   QT_QPA_PLATFORM=offscreen build/bin/dialog_memory_bench
// The target: after 100 cycles of every dialog, within 1 MB (1024 KB) of
// where it started.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_main_window.h"
#include "mainwindow/application.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/messages.h"

namespace {

constexpr int kWarmUpOpens = 2;
constexpr int kMeasuredOpens = 100;

int cancelled = 0;  // dialogs that showed and were cancelled

// The heap in use, which the resident size shows only in whole pages and
// after the allocator gives memory back.
long ResidentKilobytes() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// Cancels whatever modal dialog shows, as soon as it shows.
void CancelWhenShown() {
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++cancelled;
      dialog->reject();
    } else {
      CancelWhenShown();
    }
  });
}

void OpenAndCancel(mainwindow::MainWindow& window, int item) {
  CancelWhenShown();
  platform::SendMessage(&window, platform::WM_SYSCOMMAND, static_cast<platform::WPARAM>(item));
  zx_bench::Settle();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::string directory = (std::filesystem::temp_directory_path() / "zx_bench_XXXXXX").string();
  if (::mkdtemp(directory.data()) == nullptr) return 1;
  std::filesystem::current_path(directory);
  long start = 0, end = 0;
  {
    zx_bench::BenchMainWindow bench;
    mainwindow::MainWindow& window = *bench.window;
    const struct {
      const char* name;
      int item;
    } dialogs[] = {
        {"Position on Earth", mainwindow::kItemPositionOnEarth},
        {"Astronomical Data", mainwindow::kItemAstroData},
        {"World Time Zones", mainwindow::kItemWorldZones},
        {"Preferences", mainwindow::kItemPreferences},
        {"System Information", mainwindow::kItemSystemInfo},
        {"On this day", mainwindow::kItemOnThisDay},
        {"About", mainwindow::kItemAbout},
        {"Reports", mainwindow::kItemSaveReports},
    };
    for (const auto& dialog : dialogs) {
      for (int i = 0; i < kWarmUpOpens; ++i) OpenAndCancel(window, dialog.item);
    }
    start = ResidentKilobytes();
    for (const auto& dialog : dialogs) {
      const long before = ResidentKilobytes();
      cancelled = 0;
      for (int i = 0; i < kMeasuredOpens; ++i) OpenAndCancel(window, dialog.item);
      const long after = ResidentKilobytes();
      std::printf("%-20s %+6ld KB over %d opens (%+.1f KB each)\n", dialog.name, after - before,
                  cancelled, static_cast<double>(after - before) / kMeasuredOpens);
    }
    end = ResidentKilobytes();
  }
  std::printf("%-20s %+6ld KB (target: within 1024 KB)\n", "all dialogs", end - start);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(directory);
  return 0;
}
