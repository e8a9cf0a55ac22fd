// Nanoseconds per call of the engine's heavier exports in each build,
// loaded and looked up the way the program does it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_engine.h"
#include "engine/real48.h"

namespace {

using zx_bench::Engine;

// London on zone 0 (one UT day evaluated), or New York on zone -5 under
// the North American rule (its local day reaches into the next UT day).
void RiseAndSet(benchmark::State& state, const char* file, bool sun, bool newYork = false) {
  // The engine is loaded and the export looked up once, ahead of the loop, so neither is part of
  // the measured time.
  auto call = Engine(file).Entry<RISEANDSET_PROC>("RISEANDSET");
  const Real48 latitude = real48::Make(newYork ? 40.7167L : 51.5L);
  // New York is +74.0 here while its zone is -5, so longitudes count west as positive and zones
  // count east as positive.
  const Real48 longitude = real48::Make(newYork ? 74.0L : 0.1667L);
  const Real48 zone = real48::Make(newYork ? -5 : 0);
  // 5 is kUsa and 0 is kEngland in calendar/country_code.h.
  const int16_t country = newYork ? 5 : 0;
  int16_t rh, rm, sh, sm, status;
  Real48 v[9];
  uint8_t text[256], above;
  int day = 1;
  for (auto _ : state) {
    call(sun, 0, country, static_cast<int16_t>(day), 3, 1996, latitude, longitude, zone, 0, &rh,
         &rm, &sh, &sm, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], text,
         &status, &above);
    // Marks one result as used, so the compiler keeps the work that leads to it.
    benchmark::DoNotOptimize(rh);
    // Runs through 1..28 and wraps, as 28 % 28 + 1 = 1, so successive calls ask for different days
    // of March 1996.
    day = day % 28 + 1;
  }
}

void MoonPhases(benchmark::State& state, const char* file) {
  auto call = Engine(file).Entry<CALCNEXTMOONPHASES_PROC>("CALCNEXTMOONPHASES");
  int32_t days[6], kinds[6], count;
  int16_t nd, nm, ny;
  CountedString times[6];
  int month = 1;
  for (auto _ : state) {
    call(0, month, 1996, 0, real48::Make(0), 0, 0, 0, days, kinds, &count, &nd, &nm, &ny, times);
    benchmark::DoNotOptimize(count);
    // Steps the month 1..12 and back to 1, which averages the cost over a whole year.
    month = month % 12 + 1;
  }
}

void Equinox(benchmark::State& state, const char* file) {
  auto call = Engine(file).Entry<FIRSTEQUINOX_PROC>("FIRSTEQUINOX");
  int16_t d, m, y, h, mi;
  int event = 0;
  for (auto _ : state) {
    call(real48::Make(1), 1996, event, 0, 6, 0, &d, &m, &y, &h, &mi);
    benchmark::DoNotOptimize(mi);
    // Cycles the event number through 0..3, so the reported time is a mean over the four values.
    event = (event + 1) % 4;
  }
}

void NowTimes(benchmark::State& state, const char* file) {
  auto call = Engine(file).Entry<NOWTIMES_PROC>("NOWTIMES");
  Real48 v[9];
  // A Julian Day ending in .5 is a midnight; this one begins 29 February 1996.
  long double jd = 2450142.5L;
  for (auto _ : state) {
    call(real48::Make(jd), real48::Make(51.5L), real48::Make(0.1667L), real48::Make(0), 0,
         &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
    benchmark::DoNotOptimize(v[8]);
    // 0.01 day is 14.4 minutes, so a hundred calls move the moment on by one day.
    jd += 0.01L;
  }
}

constexpr const char* kHw = platform::kHardwareEngineFile;
constexpr const char* kSw = platform::kSoftwareEngineFile;

// The captures without a last argument keep newYork false and so measure London.
BENCHMARK_CAPTURE(RiseAndSet, sun_hw, kHw, true);
BENCHMARK_CAPTURE(RiseAndSet, sun_sw, kSw, true);
BENCHMARK_CAPTURE(RiseAndSet, moon_hw, kHw, false);
BENCHMARK_CAPTURE(RiseAndSet, moon_sw, kSw, false);
BENCHMARK_CAPTURE(RiseAndSet, sun_new_york_hw, kHw, true, true);
BENCHMARK_CAPTURE(RiseAndSet, sun_new_york_sw, kSw, true, true);
BENCHMARK_CAPTURE(RiseAndSet, moon_new_york_hw, kHw, false, true);
BENCHMARK_CAPTURE(RiseAndSet, moon_new_york_sw, kSw, false, true);
BENCHMARK_CAPTURE(MoonPhases, exact_hw, kHw);
BENCHMARK_CAPTURE(MoonPhases, exact_sw, kSw);
BENCHMARK_CAPTURE(Equinox, hw, kHw);
BENCHMARK_CAPTURE(Equinox, sw, kSw);
BENCHMARK_CAPTURE(NowTimes, hw, kHw);
BENCHMARK_CAPTURE(NowTimes, sw, kSw);

}  // namespace

BENCHMARK_MAIN();
