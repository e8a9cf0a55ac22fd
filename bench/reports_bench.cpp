// The three yearly reports of 1996 for London (March for the sunrise
// report), on the country's rule and on London's legal clock, built in memory and written to disk by the disk run, in each
// engine build. Run by hand: build/bin/reports_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_engine.h"
#include "engine/real48.h"
#include "platform/time_zone.h"
#include "reports/calendar_report.h"
#include "reports/disk_run.h"
#include "london.h"
#include "reports/moon_report.h"
#include "reports/sunrise_report.h"

namespace {

using zx_bench::Engine;

// London on its own legal clock (the tz database), as a database city is.
reports::ReportInputs LondonOnItsLegalClock() {
  reports::ReportInputs in = zx_test::London(3, 1996);
  in.LegalZone = platform::TimeZone::Find("Europe/London");
  return in;
}

void ThreeReports(benchmark::State& state, const char* file) {
  const platform::EngineLibrary& engine = Engine(file);
  const reports::ReportInputs in = zx_test::London(3, 1996);
  for (auto _ : state) {
    benchmark::DoNotOptimize(reports::CalendarReport(engine, in));
    benchmark::DoNotOptimize(reports::MoonReport(engine, in));
    benchmark::DoNotOptimize(reports::SunriseReport(engine, in));
  }
}

void ThreeReportsOnTheLegalClock(benchmark::State& state, const char* file) {
  const platform::EngineLibrary& engine = Engine(file);
  const reports::ReportInputs in = LondonOnItsLegalClock();
  for (auto _ : state) {
    benchmark::DoNotOptimize(reports::CalendarReport(engine, in));
    benchmark::DoNotOptimize(reports::MoonReport(engine, in));
    benchmark::DoNotOptimize(reports::SunriseReport(engine, in));
  }
}

// The offset in force at one instant, as every engine call of a legal
// clock asks it.
void OffsetLookUp(benchmark::State& state) {
  const platform::TimeZone* london = platform::TimeZone::Find("Europe/London");
  platform::UtcSeconds at = platform::SecondsOf(1996, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(london->At(at));
    at += 86400;
  }
}

void OneReport(benchmark::State& state, reports::ReportText (*report)(
                                            const platform::EngineLibrary&,
                                            const reports::ReportInputs&)) {
  const platform::EngineLibrary& engine = Engine(platform::kHardwareEngineFile);
  const reports::ReportInputs in = zx_test::London(3, 1996);
  for (auto _ : state) benchmark::DoNotOptimize(report(engine, in));
}

// The whole disk run into a fresh directory under /tmp, each file flushed
// to disk before it replaces the last one.
void DiskRun(benchmark::State& state) {
  const platform::EngineLibrary& engine = Engine(platform::kHardwareEngineFile);
  const reports::ReportInputs in = zx_test::London(3, 1996);
  std::string directory = (std::filesystem::temp_directory_path() / "zx_bench_XXXXXX").string();
  if (::mkdtemp(directory.data()) == nullptr) {
    state.SkipWithError("no scratch directory");
    return;
  }
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  reports::CurrentDirectoryFiles files;
  reports::SilentReportStatus status;
  for (auto _ : state) {
    if (reports::RunReportsToDisk(engine, in, files, status).Result !=
        reports::DiskRunResult::Completed) {
      state.SkipWithError("the disk run failed");
      break;
    }
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

BENCHMARK_CAPTURE(ThreeReports, hw, platform::kHardwareEngineFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThreeReports, sw, platform::kSoftwareEngineFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThreeReportsOnTheLegalClock, hw, platform::kHardwareEngineFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetLookUp);
BENCHMARK_CAPTURE(OneReport, calendar_hw, reports::CalendarReport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneReport, moon_hw, reports::MoonReport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneReport, sunrise_hw, reports::SunriseReport)->Unit(benchmark::kMillisecond);
BENCHMARK(DiskRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
