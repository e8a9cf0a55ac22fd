// Both engine builds, loaded the way the program loads them, with typed
// wrappers around the exports for the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/real48.h"
#include "platform/engine_library.h"

namespace zx_test {

// The exports exchange real numbers as Real48 while the tests work in long double, so the wrappers
// below convert arguments with R and results with Val.
inline long double Val(const Real48& r) { return real48::ToLongDouble(r); }
inline Real48 R(long double x) { return real48::Make(x); }
// The first byte holds the length and the characters follow it, so a length of 0 gives an empty
// string and no terminating zero is needed.
inline std::string Text(const uint8_t* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// Weekday (0 = Monday) of 1 January of a year of 1753..2153, counted
// independently of the engine: 1 January 1753 was a Monday.
inline int Jan1Weekday(int year) {
  // Adds up the lengths of the years before `year` and keeps the remainder by 7: for 1754 that is
  // 365 % 7 = 1, a Tuesday. For 1753 the loop does not run and the result is 0.
  int days = 0;
  for (int y = 1753; y < year; ++y)
    days += ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ? 366 : 365;
  return days % 7;
}

// Filled by Engine::Phases. The count and the next date start at -1 so that a call which leaves
// them alone can be noticed; days and kinds start at 0.
struct PhaseResult {
  int32_t days[6] = {}, kinds[6] = {}, count = -1;
  int16_t nextDay = -1, nextMonth = -1, nextYear = -1;
  std::string times[6];
};

struct RiseSet {
  int16_t riseHour = -1, riseMinute = -1, setHour = -1, setMinute = -1;
  long double riseAzimuth = -1, setAzimuth = -1, dayDeclination = -1, semiDiurnalArc = -1;
  long double sunRa = -1, sunDec = -1, moonRa = -1, moonDec = -1, moonParallax = -1;
  std::string text = "untouched";
  int16_t status = -1;
  bool alwaysAbove = false;
};

struct Place {
  long double latitude, longitude, zone;
};

class Engine {
 public:
  explicit Engine(const std::string& file) {
    // A failed load is recorded as a test failure with the path and the load error, and the object
    // is still constructed: gtest's fatal assertions cannot be used in a constructor.
    if (!library_.Load(file)) ADD_FAILURE() << library_.FilePath() << ": " << library_.LoadError();
  }
  const platform::EngineLibrary& library() const { return library_; }
  template <typename Proc>
  Proc Get(const char* name) const {
    auto proc = library_.Entry<Proc>(name);
    // Non-fatal, because gtest's fatal assertions work only in functions that return void; the
    // export's name goes into the message.
    EXPECT_NE(proc, nullptr) << name;
    return proc;
  }

  long double DeltaT(int32_t year) const {
    Real48 out{};
    Get<EPHEMERISTIME_PROC>("EPHEMERISTIME")(year, &out);
    return Val(out);
  }
  long double Jd(long double day, int month, int year) const {
    Real48 out{};
    Get<GREGTOJUL_PROC>("GREGTOJUL")(R(day), month, year, &out);
    return Val(out);
  }
  void Date(long double jd, int16_t& d, int16_t& m, int16_t& y, long double& frac) const {
    Real48 f{};
    Get<JULTOGREG_PROC>("JULTOGREG")(R(jd), &d, &m, &y, &f);
    frac = Val(f);
  }
  int32_t DateDifference(int d1, int m1, int y1, int d2, int m2, int y2) const {
    int32_t days = 0;
    Get<DATEDIFFERENCE_PROC>("DATEDIFFERENCE")(d1, m1, y1, d2, m2, y2, &days);
    return days;
  }
  // The results go straight into the caller's variables, which keep their earlier values wherever
  // the export writes nothing.
  void LocalTime(int year, int country, int jan1, bool noDst, int16_t& d, int16_t& m,
                 int16_t& h) const {
    Get<LOCAL_TIME_PROC>("LOCAL_TIME")(year, country, jan1, noDst, &d, &m, &h);
  }
  struct Season {
    int16_t day, month, year, hour, minute;
  };
  Season Equinox(long double zone, int year, int event, int jan1, int country, bool noDst) const {
    // Zeroed, so an unwritten field reads 0. That stands out for a day or month, but is a valid
    // hour or minute.
    Season s{};
    Get<FIRSTEQUINOX_PROC>("FIRSTEQUINOX")(R(zone), year, event, jan1, country, noDst, &s.day,
                                           &s.month, &s.year, &s.hour, &s.minute);
    return s;
  }
  long double FlMoon(int32_t n, int phase, bool approximate, int32_t& day) const {
    Real48 f{};
    Get<FLMOON_PROC>("FLMOON")(n, phase, approximate, &day, &f);
    return Val(f);
  }
  PhaseResult Phases(int country, int month, int year, int jan1, long double zone, bool noDst,
                     bool clock24, bool approximate) const {
    PhaseResult p;
    // Zeroed buffers have length 0, so a slot the export leaves alone comes out as an empty
    // string. All six are converted below, whatever count says.
    CountedString times[6] = {};
    Get<CALCNEXTMOONPHASES_PROC>("CALCNEXTMOONPHASES")(country, month, year, jan1, R(zone), noDst,
                                                       clock24, approximate, p.days, p.kinds,
                                                       &p.count, &p.nextDay, &p.nextMonth,
                                                       &p.nextYear, times);
    for (int i = 0; i < 6; ++i) p.times[i] = Text(times[i]);
    return p;
  }
  long double MoonFraction(long double jd) const {
    Real48 f{};
    Get<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION")(R(jd), &f);
    return Val(f);
  }
  // Sun first, then moon, right ascension before declination: all four have the same type, so the
  // compiler does not notice swapped arguments.
  long double LimbAngle(long double sunRa, long double sunDec, long double moonRa,
                        long double moonDec) const {
    Real48 a{};
    Get<MOONS_ANGLE_PROC>("MOONS_ANGLE")(R(sunRa), R(sunDec), R(moonRa), R(moonDec), &a);
    return Val(a);
  }
  // Results start out as sentinels (-1, "untouched") so that tests see
  // which ones the call wrote.
  RiseSet RiseAndSet(bool sun, int jan1, int country, int day, int month, int year,
                     const Place& place, bool noDst) const {
    RiseSet r;
    // These locals need sentinels of their own, because Val of each one replaces the -1 that
    // RiseSet starts with, whether or not the export wrote it.
    Real48 ra = R(-1), sa = R(-1), dd = R(-1), arc = R(-1), sra = R(-1), sdec = R(-1),
           mra = R(-1), mdec = R(-1), mpar = R(-1);
    // The length byte 9 followed by the nine letters of "untouched". The 256 bytes hold the length
    // byte and the 255 characters it can count at most.
    uint8_t text[256] = {9, 'u', 'n', 't', 'o', 'u', 'c', 'h', 'e', 'd'};
    // Starts at 0 rather than at a sentinel, so a false alwaysAbove does not show whether the
    // export wrote it.
    uint8_t above = 0;
    Get<RISEANDSET_PROC>("RISEANDSET")(sun, jan1, country, day, month, year, R(place.latitude),
                                       R(place.longitude), R(place.zone), noDst, &r.riseHour,
                                       &r.riseMinute, &r.setHour, &r.setMinute, &ra, &sa, &dd,
                                       &arc, &sra, &sdec, &mra, &mdec, &mpar, text, &r.status,
                                       &above);
    r.riseAzimuth = Val(ra);
    r.setAzimuth = Val(sa);
    r.dayDeclination = Val(dd);
    r.semiDiurnalArc = Val(arc);
    r.sunRa = Val(sra);
    r.sunDec = Val(sdec);
    r.moonRa = Val(mra);
    r.moonDec = Val(mdec);
    r.moonParallax = Val(mpar);
    r.text = Text(text);
    r.alwaysAbove = above != 0;
    return r;
  }
  struct Extras {
    long double sunDistance = -1, twilight = -1, equationOfTime = -1;
    std::string text;
  };
  Extras AstroExtras(int status, int unit, int twilightType, long double jd, long double latitude,
                     long double declination, long double arc) const {
    Extras e;
    Real48 dist = R(-1), tw = R(-1), eot = R(-1);
    // Zeroed, so an unwritten text comes back empty here, not as "untouched" as in RiseAndSet.
    uint8_t text[256] = {};
    // Looked up under the mixed-case name the astronomical-data dialog uses.
    Get<ASTROEXTRAS_PROC>("AstroExtras")(status, unit, twilightType, R(jd), R(latitude),
                                         R(declination), R(arc), &dist, &tw, &eot, text);
    e.sunDistance = Val(dist);
    e.twilight = Val(tw);
    e.equationOfTime = Val(eot);
    e.text = Text(text);
    return e;
  }
  long double MoonDistance(int unit, long double parallax) const {
    Real48 d = R(-1);
    Get<ASTROEXTRAS2_PROC>("ASTROEXTRAS2")(unit, R(parallax), &d);
    return Val(d);
  }
  struct Now {
    long double sunRa, sunDec, moonRa, moonDec, sunAlt, sunAz, moonAlt, moonAz, lit;
  };
  Now NowTimes(long double jd, const Place& place, bool dst) const {
    // The nine outputs are matched to the fields of Now by position alone, so the order of the
    // fields, of the pointers passed and of the values returned must change together.
    Real48 v[9] = {};
    Get<NOWTIMES_PROC>("NOWTIMES")(R(jd), R(place.latitude), R(place.longitude), R(place.zone),
                                   dst, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                   &v[8]);
    return {Val(v[0]), Val(v[1]), Val(v[2]), Val(v[3]), Val(v[4]),
            Val(v[5]), Val(v[6]), Val(v[7]), Val(v[8])};
  }

 private:
  platform::EngineLibrary library_;
};

// Runs each test case once per engine build.
class EngineBuildTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Both builds are loaded on the first call, whichever one is asked for, and then stay loaded for
  // the rest of the process. Tests therefore share the two engines, and a load failure is reported
  // in the test that made that first call.
  static const Engine& Build(const char* file) {
    static Engine hw(platform::kHardwareEngineFile);
    static Engine sw(platform::kSoftwareEngineFile);
    // Compares the text, not the pointers; a name other than the hardware file's selects the
    // software build.
    return std::string(file) == platform::kHardwareEngineFile ? hw : sw;
  }
  const Engine& engine() const { return Build(GetParam()); }
};

// Use once per suite derived from EngineBuildTest, at namespace scope. The lambda gives each
// parameter a short suffix, since gtest allows only letters, digits and underscores there:
// TEST_P(Foo, Bar) runs as Builds/Foo.Bar/hw and Builds/Foo.Bar/sw.
#define ZX_FOR_BOTH_ENGINE_BUILDS(Suite)                                                 \
  INSTANTIATE_TEST_SUITE_P(Builds, Suite,                                                \
                           ::testing::Values(platform::kHardwareEngineFile,              \
                                             platform::kSoftwareEngineFile),             \
                           [](const ::testing::TestParamInfo<const char*>& info) {       \
                             return std::string(info.param) == platform::kHardwareEngineFile \
                                        ? std::string("hw")                              \
                                        : std::string("sw");                             \
                           })

}  // namespace zx_test
