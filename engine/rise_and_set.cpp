#include "rise_and_set.h"

#include <cmath>

#include "calendar_conversions.h"
#include "ephemeris_time.h"
#include "positions.h"

namespace ephem {

// The altitude, in degrees, of a body's centre when its upper limb touches
// the horizon: the Sun's 16' semi-diameter and 34' of refraction below it;
// for the Moon 34' of refraction below it and a share of its horizontal
// parallax (degrees) above, which also holds its semi-diameter.
constexpr long double kSunStandardAltitudeDegrees = -0.8333L;
constexpr long double kRefractionAtTheHorizonDegrees = 0.5666666L;
constexpr long double kMoonParallaxShare = 0.7275L;

namespace {

// Brings a fraction of a day into 0..1 (exactly 0 or 1 stays).
Real IntoDay(Real m) {
  while (m < 0) m = m + 1;
  while (m > 1) m = m - 1;
  return m;
}

// Three-point interpolation at n (fraction of a day from the middle date).
Real Interpolate(const Real (&v)[3], Real n) {
  const Real a = v[1] - v[0];
  const Real b = v[2] - v[1];
  const Real c = b - a;
  return v[1] + (n / 2) * (a + b + n * c);
}

// Fixed-point with one decimal, rounded half away from zero, at least three
// characters wide. A 6-byte value times 10 is exact in long double.
std::string AzimuthText(Real azimuth) {
  const long double tenths = std::round(std::fabs(azimuth.Value()) * 10);
  const long long whole = static_cast<long long>(tenths) / 10;
  const long long tenth = static_cast<long long>(tenths) % 10;
  std::string text = (azimuth < 0 && tenths != 0 ? "-" : "") + std::to_string(whole) + "." +
                     std::to_string(tenth);
  while (text.size() < 3) text.insert(0, " ");
  return text;
}

constexpr char kDegreeSign = '\xB0';  // Windows ANSI degree sign

// The civil date a number of days from a date, and the weekday of
// 1 January of its year.
struct CivilDate {
  int16_t day, month;
  int32_t year;
  int jan1Weekday;
};

CivilDate DayBefore(const CivilDate& d) {
  if (d.day > 1) return {static_cast<int16_t>(d.day - 1), d.month, d.year, d.jan1Weekday};
  if (d.month > 1) {
    const int month = d.month - 1;
    return {static_cast<int16_t>(DaysInMonth(month, d.year)), static_cast<int16_t>(month), d.year,
            d.jan1Weekday};
  }
  const int32_t year = d.year - 1;
  const int jan1 = (d.jan1Weekday + 7 - (IsLeapYear(year) ? 2 : 1)) % 7;
  return {31, 12, year, jan1};
}

// Whether the saving hour is in force at a standard-time hour of a date.
bool SavingAt(const RiseSetInput& in, const CivilDate& date, int16_t hour) {
  int16_t day = date.day, month = date.month, h = hour;
  LocalTime(date.year, in.country, date.jan1Weekday, in.disableDst, day, month, h);
  return h != hour;
}

// One event candidate: a rise or a set found by the evaluation of one UT
// day, as a fraction m of that day, with its azimuth.
struct Candidate {
  int dayOffset;  // UT day of the evaluation, from the date asked about
  Real m;
  Real azimuth;
  bool centred;   // m lies within its own UT day
  bool primary;   // from the day's own first approximation
};

// An event on the local clock: the time itself, and the time shown, to
// the nearest minute. An event belongs to the day its time falls on, so a
// time after 23:59:30 is shown as 23:59, not as the next day's 00:00.
struct LocalEvent {
  bool onTheDay = false;  // its local clock date is the date asked about
  int16_t hour = 0, minute = 0, seconds = 0;
  int16_t shownHour = 0, shownMinute = 0;
};

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kLastHour = 23;

void RoundToMinute(LocalEvent& e) {
  e.shownHour = e.hour;
  e.shownMinute = e.minute;
  if (e.seconds < kSecondsPerMinute / 2) return;
  if (++e.shownMinute < kMinutesPerHour) return;
  e.shownMinute = 0;
  if (++e.shownHour <= kLastHour) return;
  e.shownHour = kLastHour;
  e.shownMinute = kMinutesPerHour - 1;
}

// The local clock time of a candidate: the zone, then the saving hour on
// the standard-time date it falls on. Only times on the date asked about
// (00:00 to 23:59 local) count as on the day.
LocalEvent LocalClockOf(const RiseSetInput& in, const Candidate& c) {
  // Standard time as a fraction of a day from 0h of the candidate's UT day,
  // split into whole days and the time of day.
  const Real t = c.m + in.zone / 24;
  int32_t whole = Trunc(t);
  if (t < Real(whole)) whole = whole - 1;
  const ClockTime clock = DayFractionToClock(Real(0), t - Real(whole));
  const int daysFromDate = c.dayOffset + whole;
  LocalEvent e;
  if (daysFromDate != 0 && daysFromDate != -1) return e;
  const CivilDate date{in.day, in.month, in.year, in.jan1Weekday};
  const CivilDate standardDate = daysFromDate == 0 ? date : DayBefore(date);
  e.hour = clock.hours;
  e.minute = clock.minutes;
  e.seconds = clock.seconds;
  // The saving hour may carry the day before's last hour into the day, or
  // the day's last hour out of it.
  const bool saving = SavingAt(in, standardDate, e.hour);
  if (saving) e.hour = static_cast<int16_t>(e.hour + 1);
  e.onTheDay = daysFromDate == 0 ? e.hour <= kLastHour : e.hour == kLastHour + 1;
  if (e.hour > kLastHour) e.hour = static_cast<int16_t>(e.hour - 24);
  RoundToMinute(e);
  return e;
}

Real HoursOf(const LocalEvent& e) {
  return Real(e.hour) + Real(e.minute) / 60 + Real(e.seconds) / 3600;
}

// The local clock time of a transit at m of the date's UT day, moved by a
// day (a few minutes of the Sun's motion) where that puts it on the date.
LocalEvent TransitOnTheDay(const RiseSetInput& in, Real m) {
  LocalEvent e;
  for (int dayOffset : {0, -1, 1}) {
    e = LocalClockOf(in, {dayOffset, m, Real(0), true, true});
    if (e.onTheDay) break;
  }
  return e;
}

// The body at 0h UT of one day.
struct DayPosition {
  Real alpha, delta;
  Real parallax;           // the Moon, where asked for
  Real apparentSidereal;   // degrees, where asked for
};

// The first approximation and the corrections of one UT day, from
// the positions of the day before, the day and the day after. A UT day may
// hold two rises (or sets) near its ends, or the one wanted may lie just
// across midnight from where the first approximation put it: a first
// approximation within kNearMidnight of either end is therefore corrected
// also one day on (or back), as an event of the neighbouring day seen from
// this one.
constexpr long double kNearMidnight = 0.1L;
constexpr int kMaxCandidates = 2;

// How far beyond 1 |c| may be for the body to be sought all the same
// (for the Sun a day's change of declination at 80 degrees of latitude,
// for the Moon, whose declination moves up to 6 degrees a day, more), and
// the hour angle from its transit the search starts at: outside a short
// arc, where the passes close in on it, rather than near the transit,
// where the altitude hardly changes and a pass overshoots.
constexpr long double kSunGrazing = 1.06L;
constexpr long double kMoonGrazing = 1.5L;
constexpr long double kGrazingArc = 15;  // degrees

struct DayEvaluation {
  bool risesAndSets = false;  // |c| <= 1
  bool grazing = false;       // |c| just beyond 1
  bool alwaysAbove = false;
  bool settled = true;        // the Sun's correction stayed within about an hour
  Real arc, declination;
  Real m0;  // transit, from the day's first approximation
  Real m1first, m2first;
  Candidate rises[kMaxCandidates], sets[kMaxCandidates];
  int riseCount = 0, setCount = 0;
};

class DayCorrection {
 public:
  DayCorrection(const RiseSetInput& in, const DayPosition (&p)[3], Real h0, Real deltaT)
      : in_(in), h0_(h0), deltaT_(deltaT), theta0_(p[1].apparentSidereal),
        phiTrig_(SinCos(in.latitude * kDegToRad)),
        alpha_{p[0].alpha, p[1].alpha, p[2].alpha}, delta_{p[0].delta, p[1].delta, p[2].delta} {
    // Right-ascension continuity across 0h.
    if (Abs(alpha_[1] - alpha_[0]) > 30) {
      alpha_[1] = alpha_[1] + 360;
      alpha_[2] = alpha_[2] + 360;
    } else if (Abs(alpha_[2] - alpha_[1]) > 30) {
      alpha_[2] = alpha_[2] + 360;
    }
  }

  // The event near a first approximation: correction passes until one
  // moves it by less than kConverged, at most kMaxPasses of them. The
  // azimuth is the one at the last point evaluated, within two seconds of
  // the event.
  struct Refined {
    Real m, azimuth;
    bool converged;
  };
  // A rise has the body east of the meridian, a set west of it: passes
  // that end on the other kind of event have found no event of this kind.
  Refined Refine(Real first, bool rise) const {
    Refined r{first, Real(0), false};
    Pass last{};
    for (int pass = 0; pass < kMaxPasses && !r.converged; ++pass) {
      last = Correct(r.m);
      const Ext move = Abs(last.corrected - r.m);
      r.m = last.corrected;
      if (move > kRunaway) break;
      r.converged = move < kConverged;
    }
    r.converged = r.converged && (last.hourTrig.sin < 0) == rise;
    // The altitude's sine is s itself.
    r.azimuth = AzimuthFromSines(phiTrig_, last.decTrig, last.hourTrig.sin, last.s, kDegToRad);
    return r;
  }

 private:
  static constexpr int kMaxPasses = 12;
  static constexpr long double kConverged = 2.0L / 86400;  // days: 2 seconds
  // A pass that moves the event by more than this has lost it (the body
  // stands near the meridian, where the correction has no hold).
  static constexpr long double kRunaway = 0.25L;

  // One correction pass at an approximation m: the corrected fraction of
  // the day, and the body's place at m (declination, hour angle and the
  // sine of its altitude) for its azimuth and its side of the meridian.
  struct Pass {
    Real corrected;
    SinCosPair decTrig, hourTrig;
    Real s;
  };
  Pass Correct(Real m) const {
    const Real degToRad = kDegToRad;
    Real theta = theta0_ + 360.985647L * m;
    if (theta > 360) theta = theta - 360;
    const Real n = m + deltaT_ / 86400;
    const Real ra = Interpolate(alpha_, n);
    const Real dec = Interpolate(delta_, n);
    const Real hourAngle = theta - in_.longitude - ra;
    Pass p{m, SinCos(dec * degToRad), SinCos(hourAngle * degToRad), Real(0)};
    p.s = phiTrig_.sin * p.decTrig.sin + phiTrig_.cos * p.decTrig.cos * p.hourTrig.cos;
    const Real altitude = ArcSinDegrees(p.s, degToRad);
    const Real divisor = 360 * p.decTrig.cos * phiTrig_.cos * p.hourTrig.sin;
    // A body exactly on the meridian has no defined correction: keep m.
    if (divisor != 0) p.corrected = m + (altitude - h0_) / divisor;
    return p;
  }

  const RiseSetInput& in_;
  Real h0_, deltaT_, theta0_;
  SinCosPair phiTrig_;
  Real alpha_[3];
  Real delta_[3];
};

// A correction of more than about an hour that is not a wrap across
// midnight: for a day's own first approximation of the Sun, the
// computation did not settle; for an approximation taken across midnight
// from a neighbouring day, the passes ran off to some other event.
bool MovedFar(Real first, Real corrected) {
  const Ext move = Abs(first - corrected);
  return move > 0.042L && move < 0.95L;
}

// The semi-diurnal arc of a grazing day from the rise and the set its own
// approximations found (half the time between them, in degrees of a day),
// or the search's starting arc where it did not find both.
Real ArcBetween(const DayEvaluation& ev) {
  const Candidate* rise = nullptr;
  const Candidate* set = nullptr;
  for (int i = 0; i < ev.riseCount; ++i)
    if (ev.rises[i].primary) rise = &ev.rises[i];
  for (int i = 0; i < ev.setCount; ++i)
    if (ev.sets[i].primary) set = &ev.sets[i];
  if (rise == nullptr || set == nullptr) return ev.arc;
  return IntoDay(set->m - rise->m) * 180;
}

// The local day, in days from 0h UT of the date; a first approximation
// further than kOutsideTheDay from it stands for no event of the day, and
// is not corrected.
struct LocalDayWindow {
  Ext start, end;
};
constexpr long double kOutsideTheDay = 0.15L;

DayEvaluation EvaluateDay(const RiseSetInput& in, int dayOffset, const DayPosition (&p)[3],
                          Real h0, Real deltaT, const LocalDayWindow& window) {
  const Real degToRad = kDegToRad;
  const Real phi = in.latitude;
  DayEvaluation ev;
  const SinCosPair phiTrig = SinCos(phi * degToRad);
  const SinCosPair dec2 = SinCos(p[1].delta * degToRad);
  const Real g = Sin(h0 * degToRad) - phiTrig.sin * dec2.sin;
  const Real c = Quotient(g, phiTrig.cos * dec2.cos);
  ev.alwaysAbove = g < 0;
  ev.declination = p[1].delta;
  const Real m0raw = (p[1].alpha + in.longitude - p[1].apparentSidereal) / 360;
  ev.m0 = IntoDay(m0raw);
  // A body that at 0h UT just fails to reach the horizon at its transit
  // (or to leave it at the lower one) may do so for a while later in the
  // local day: its events are sought from beside the transit, and only an
  // event the passes converge on counts.
  ev.grazing = Abs(c) > 1 && Abs(c) < (in.isSun ? kSunGrazing : kMoonGrazing);
  if (Abs(c) > 1 && !ev.grazing) return ev;
  ev.risesAndSets = !ev.grazing;
  Real arc;
  if (ev.grazing) {
    arc = c > 0 ? Real(kGrazingArc) : Real(180 - kGrazingArc);
  } else {
    arc = ArcTan(Quotient(Sqrt(1 - c * c), c)) * kRadToDeg;
    if (arc < 0) arc = arc + 180;
  }
  ev.arc = arc;
  ev.m1first = IntoDay(m0raw - arc / 360);
  ev.m2first = IntoDay(m0raw + arc / 360);

  const DayCorrection correction(in, p, h0, deltaT);
  auto add = [&](Real first, Candidate* out, int& count, bool primary) {
    const Ext when = Real(dayOffset) + first;
    if (when < window.start - kOutsideTheDay || when > window.end + kOutsideTheDay) return;
    const DayCorrection::Refined event = correction.Refine(first, out == ev.rises);
    if (!event.converged || (!primary && MovedFar(first, event.m))) return;
    if (in.isSun && MovedFar(first, event.m)) {
      ev.settled = false;
      return;
    }
    out[count++] = {dayOffset, event.m, event.azimuth, event.m >= 0 && event.m < 1, primary};
  };
  auto addAll = [&](Real first, Candidate* out, int& count) {
    add(first, out, count, true);
    if (first < kNearMidnight) add(first + 1, out, count, false);
    if (first > 1 - kNearMidnight) add(first - 1, out, count, false);
  };
  addAll(ev.m1first, ev.rises, ev.riseCount);
  addAll(ev.m2first, ev.sets, ev.setCount);
  if (ev.grazing) ev.arc = ArcBetween(ev);
  return ev;
}

// The same event found by two evaluations (from its own UT day and as a
// neighbour's event across midnight) comes out within minutes; distinct
// rises (or sets) lie most of a day apart.
constexpr long double kSameEvent = 0.1L;  // days

// How far a candidate can be trusted: one inside its own UT day before one
// found across midnight, and a day's own first approximation before a
// neighbour's.
int Rank(const Candidate& c) { return (c.centred ? 2 : 0) + (c.primary ? 1 : 0); }

struct ChosenEvent {
  bool found = false;
  LocalEvent clock;
  Real azimuth;
  int evaluation = 0;
};

// Of the events the candidates stand for, each taken at its best
// candidate, the earliest whose local clock time falls on the date; with
// `after` (local hours), the earliest at or after it where there is one.
ChosenEvent Choose(const RiseSetInput& in, const Candidate* candidates, int count,
                   Ext after = -1) {
  ChosenEvent chosen;
  bool chosenAfter = false;
  for (int i = 0; i < count; ++i) {
    const Candidate& c = candidates[i];
    const Ext when = Real(c.dayOffset) + c.m;
    bool best = true;
    for (int j = 0; j < count && best; ++j) {
      const Candidate& other = candidates[j];
      if (j == i || Abs(Real(other.dayOffset) + other.m - when) >= kSameEvent) continue;
      best = !(Rank(other) > Rank(c) || (Rank(other) == Rank(c) && j < i));
    }
    if (!best) continue;
    const LocalEvent e = LocalClockOf(in, c);
    if (!e.onTheDay) continue;
    const bool isAfter = HoursOf(e) >= after;
    if (chosen.found && (chosenAfter && !isAfter)) continue;
    if (chosen.found && chosenAfter == isAfter && HoursOf(e) >= HoursOf(chosen.clock)) continue;
    chosen = {true, e, c.azimuth, c.dayOffset};
    chosenAfter = isAfter;
  }
  return chosen;
}

}  // namespace

RiseSetResult RiseAndSet(const RiseSetInput& in) {
  RiseSetResult r;
  const Real degToRad = kDegToRad;

  // The local day runs from 0h to 24h local clock time, that is from
  // -(zone + saving) hours UT of the date. East of Greenwich it begins on
  // the UT day before, west of it it ends on the UT day after; those days
  // are evaluated too.
  const CivilDate date{in.day, in.month, in.year, in.jan1Weekday};
  const Real startOffset = in.zone + Real(SavingAt(in, date, 0) ? 1 : 0);
  const Real endOffset = in.zone + Real(SavingAt(in, date, 23) ? 1 : 0);
  const LocalDayWindow window{-startOffset / 24, 1 - endOffset / 24};
  const int firstDay = startOffset > 0 ? -1 : 0;
  const int lastDay = endOffset < 0 ? 1 : 0;

  // Positions at 0h UT of each day from the one before the first evaluated
  // day to the one after the last.
  const Real jd0 = GregToJul(Real(in.day), in.month, in.year);
  DayPosition positions[5];  // days -2..2 from the date
  for (int k = firstDay - 1; k <= lastDay + 1; ++k) {
    DayPosition& pos = positions[k + 2];
    const SolarArgs s = SolarArguments(jd0 + Real(k));
    const bool evaluated = k >= firstDay && k <= lastDay;
    if (evaluated) {
      const Real theta = SiderealTimeAt0h(s.t, s.t2);
      pos.apparentSidereal = ApparentSidereal(theta, s.t, s.t2, s.meanLongitude, s.node,
                                              s.meanAnomaly, s.obliquity, degToRad);
    }
    if (in.isSun) {
      const Equatorial e = SunEquatorial(s.t, s.t2, s.meanLongitude, s.node, s.obliquity,
                                         s.meanAnomaly, degToRad);
      pos.alpha = e.rightAscension;
      pos.delta = e.declination;
    } else {
      MoonPlace place;
      MoonEcliptic(degToRad, s.t, s.t2, s.t3, s.meanAnomaly, evaluated, place);
      const Equatorial e = EclipticToEquatorial(place.longitude, place.latitude, degToRad);
      pos.alpha = e.rightAscension;
      pos.delta = e.declination;
      pos.parallax = place.parallax;
    }
  }
  const DayPosition& today = positions[2];
  if (in.isSun) {
    r.sunRightAscension = today.alpha;
    r.sunDeclination = today.delta;
  } else {
    r.moonRightAscension = today.alpha;
    r.moonDeclination = today.delta;
    r.moonParallax = today.parallax;
  }
  auto standardAltitude = [&](const DayPosition& pos) {
    return in.isSun ? Real(kSunStandardAltitudeDegrees)
                    : Real(kMoonParallaxShare * pos.parallax - kRefractionAtTheHorizonDegrees);
  };

  // Each UT day: first approximation and one correction pass.
  const Real deltaT = EphemerisTime(in.year);
  DayEvaluation evaluations[3];  // UT days -1..1
  for (int k = firstDay; k <= lastDay; ++k) {
    const DayPosition around[3] = {positions[k + 1], positions[k + 2], positions[k + 3]};
    evaluations[k + 1] =
        EvaluateDay(in, k, around, standardAltitude(positions[k + 2]), deltaT, window);
  }

  r.riseSetStatus = kRiseSetNormal;
  const DayEvaluation& own = evaluations[1];
  r.alwaysAbove = own.alwaysAbove;
  if (own.risesAndSets && !own.settled) {
    // The hour and minute results hold the first-pass times.
    const LocalEvent rise = LocalClockOf(in, {0, own.m1first, Real(0), true, true});
    const LocalEvent set = LocalClockOf(in, {0, own.m2first, Real(0), true, true});
    r.riseHour = rise.shownHour;
    r.riseMinute = rise.shownMinute;
    r.setHour = set.shownHour;
    r.setMinute = set.shownMinute;
    r.wroteTimes = true;
    r.riseSetStatus = kNoRiseSet;
    return r;
  }

  // The rise and the set whose local clock time falls on the date.
  Candidate rises[3 * kMaxCandidates], sets[3 * kMaxCandidates];
  int riseCount = 0, setCount = 0;
  for (int k = firstDay; k <= lastDay; ++k) {
    const DayEvaluation& ev = evaluations[k + 1];
    if ((!ev.risesAndSets && !ev.grazing) || !ev.settled) continue;
    for (int i = 0; i < ev.riseCount; ++i) rises[riseCount++] = ev.rises[i];
    for (int i = 0; i < ev.setCount; ++i) sets[setCount++] = ev.sets[i];
  }
  const ChosenEvent rise = Choose(in, rises, riseCount);
  // The Sun's set is the one after its rise where the day has two (a set
  // just after midnight and one late in the evening).
  const ChosenEvent set =
      Choose(in, sets, setCount, in.isSun && rise.found ? Ext(HoursOf(rise.clock)) : Ext(-1));
  if (in.isSun && !(rise.found && set.found)) {
    // No sunrise or no sunset on this local day: the Sun's transit stands
    // in both slots, with a semi-diurnal arc of 0, so that a twilight
    // around it (the polar night's) can be taken from them.
    const LocalEvent transit = TransitOnTheDay(in, own.m0);
    r.riseHour = r.setHour = transit.shownHour;
    r.riseMinute = r.setMinute = transit.shownMinute;
    r.semiDiurnalArc = 0;
    r.dayDeclination = own.declination;
    r.wroteArc = true;
    r.wroteTimes = true;
    r.riseSetStatus = kNoRiseSet;
    return r;
  }
  if (!rise.found && !set.found && !own.risesAndSets) {
    r.riseSetStatus = kNoRiseSet;
    return r;
  }
  const DayEvaluation& arcSource = evaluations[(rise.found ? rise.evaluation
                                                           : set.found ? set.evaluation : 0) +
                                               1];
  r.semiDiurnalArc = arcSource.arc;
  r.dayDeclination = arcSource.declination;
  r.wroteArc = true;
  r.wroteTimes = true;
  r.riseAzimuth = rise.azimuth;
  r.setAzimuth = set.azimuth;
  r.wroteAzimuths = true;
  LocalEvent riseClock = rise.clock, setClock = set.clock;
  if (!rise.found) riseClock.hour = riseClock.shownHour = kNotApplicableMark;
  if (!rise.found) riseClock.minute = riseClock.shownMinute = kNotApplicableMark;
  if (!set.found) setClock.hour = setClock.shownHour = kNotApplicableMark;
  if (!set.found) setClock.minute = setClock.shownMinute = kNotApplicableMark;
  r.riseHour = riseClock.shownHour;
  r.riseMinute = riseClock.shownMinute;
  r.setHour = setClock.shownHour;
  r.setMinute = setClock.shownMinute;

  // Length of the day (or of the Moon's time above the horizon). A Sun
  // that sets after midnight, before it rises again, has shone from the
  // day's rise to the next day's set, nearly all of it.
  Real d = HoursOf(setClock) - HoursOf(riseClock);
  if (in.isSun && d < 0) d = d + 24;
  int32_t hours = Trunc(d);
  int32_t minutes = Trunc((d - Real(hours)) * 60);
  int32_t seconds = Round(((d - Real(hours)) * 60 - Real(minutes)) * 60);
  if (seconds == 60) {
    seconds = 0;
    ++minutes;
    if (minutes == 60) {
      minutes = 0;
      ++hours;
    }
  }
  r.riseSetText.clear();
  r.wroteText = true;
  if (hours < 0 || minutes < 0 || seconds < 0 || (hours == 0 && minutes == 0 && seconds == 0)) {
    if (in.isSun) {
      r.riseSetStatus = kNoRiseSet;
    } else {
      r.riseSetStatus = kMoonSetsFirst;
      std::swap(r.riseHour, r.setHour);
      std::swap(r.riseMinute, r.setMinute);
    }
  } else if (in.isSun) {
    r.riseSetText = "(" + std::to_string(hours) + "h " + std::to_string(minutes) + "m " +
                    std::to_string(seconds) + "s)";
  }
  if (r.riseSetStatus == kNoRiseSet || in.isSun) return r;

  // Moon: the two azimuths, the earlier event first.
  const bool setFirstToday = r.riseSetStatus == kMoonSetsFirst;
  const Real firstAzimuth = setFirstToday ? r.setAzimuth : r.riseAzimuth;
  const Real secondAzimuth = setFirstToday ? r.riseAzimuth : r.setAzimuth;
  r.riseSetText = "(";
  r.riseSetText += r.riseHour == kNotApplicableMark
                       ? std::string("N/A, ")
                       : AzimuthText(firstAzimuth) + kDegreeSign + ", ";
  r.riseSetText += r.setHour == kNotApplicableMark
                       ? std::string("N/A)")
                       : AzimuthText(secondAzimuth) + kDegreeSign + ")";
  if (setFirstToday) std::swap(r.riseAzimuth, r.setAzimuth);
  return r;
}

}  // namespace ephem
