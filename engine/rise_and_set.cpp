#include "rise_and_set.h"

#include <cmath>

#include "calendar_conversions.h"
#include "ephemeris_time.h"
#include "positions.h"

namespace ephem {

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

// The clock time of one event: the day fraction plus zone, hours mod 24,
// then the daylight-saving hour on the routine's own copy of the date.
struct EventClock {
  int16_t hour, minute, seconds;
  int16_t hourBeforeDst;
};

class LocalDay {
 public:
  explicit LocalDay(const RiseSetInput& in)
      : in_(in), day_(in.day), month_(in.month), year_(in.year) {}

  EventClock ClockOf(Real m) {
    const ClockTime clock = DayFractionToClock(in_.zone, m);
    EventClock event{static_cast<int16_t>(clock.hours % 24), clock.minutes, clock.seconds, 0};
    event.hourBeforeDst = event.hour;
    const int16_t monthBefore = month_;
    LocalTime(year_, in_.country, in_.jan1Weekday, in_.disableDst, day_, month_, event.hour);
    year_ = AdvanceYearIfRolled(year_, monthBefore, month_);
    return event;
  }

 private:
  const RiseSetInput& in_;
  int16_t day_, month_;
  int32_t year_;
};

// Hours from the rise (or set) hour before daylight saving to the local
// hour, as a fraction of a day from UT to local clock time.
Real LocalDayOffset(Real zone, const EventClock& firstPass) {
  int shift = firstPass.hour - firstPass.hourBeforeDst;
  if (shift < 0) {
    shift += 24;
  } else if (shift > 24) {
    shift -= 24;
  }
  return (zone + shift) / 24;
}

Real HoursOf(const EventClock& e) {
  return Real(e.hour) + Real(e.minute) / 60 + Real(e.seconds) / 3600;
}

}  // namespace

RiseSetResult RiseAndSet(const RiseSetInput& in) {
  RiseSetResult r;
  const Real degToRad = kDegToRad;
  const Real phi = in.latitude;

  // Positions at 0h UT of the day before, the day and the day after.
  const Real jd0 = GregToJul(Real(in.day), in.month, in.year);
  Real alpha[3], delta[3];
  Real theta0, h0;
  for (int i = 0; i < 3; ++i) {
    const SolarArgs s = SolarArguments(jd0 + Real(i - 1));
    if (i == 1) {
      const Real theta = SiderealTimeAt0h(s.t, s.t2);
      theta0 = ApparentSidereal(theta, s.t, s.t2, s.meanLongitude, s.node, s.meanAnomaly,
                                s.obliquity, degToRad);
    }
    if (in.isSun) {
      const Equatorial e = SunEquatorial(s.t, s.t2, s.meanLongitude, s.node, s.obliquity,
                                         s.meanAnomaly, degToRad);
      alpha[i] = e.rightAscension;
      delta[i] = e.declination;
      if (i == 1) {
        h0 = -0.8333L;
        r.sunRightAscension = alpha[1];
        r.sunDeclination = delta[1];
      }
    } else {
      MoonPlace place;
      MoonEcliptic(degToRad, s.t, s.t2, s.t3, s.meanAnomaly, i == 1, place);
      const Equatorial e = EclipticToEquatorial(place.longitude, place.latitude, degToRad);
      alpha[i] = e.rightAscension;
      delta[i] = e.declination;
      if (i == 1) {
        h0 = 0.7275L * place.parallax - 0.5666666L;
        r.moonRightAscension = alpha[1];
        r.moonDeclination = delta[1];
        r.moonParallax = place.parallax;
      }
    }
  }

  // First approximation of transit, rise and set.
  r.riseSetStatus = kRiseSetNormal;
  const SinCosPair phiTrig = SinCos(phi * degToRad);
  const SinCosPair dec2 = SinCos(delta[1] * degToRad);
  const Real g = Sin(h0 * degToRad) - phiTrig.sin * dec2.sin;
  const Real c = Quotient(g, phiTrig.cos * dec2.cos);
  r.alwaysAbove = g < 0;
  if (Abs(c) > 1) {
    r.riseSetStatus = kNoRiseSet;
    return r;
  }
  Real arc = ArcTan(Quotient(Sqrt(1 - c * c), c)) * kRadToDeg;
  if (arc < 0) arc = arc + 180;
  r.semiDiurnalArc = arc;
  r.dayDeclination = delta[1];
  r.wroteArc = true;
  const Real m0raw = (alpha[1] + in.longitude - theta0) / 360;
  const Real m1raw = m0raw - arc / 360;
  const Real m2raw = m0raw + arc / 360;
  Real m1 = IntoDay(m1raw);
  Real m2 = IntoDay(m2raw);

  // First clock times.
  LocalDay localDay(in);
  const EventClock riseFirst = localDay.ClockOf(m1);
  const EventClock setFirst = localDay.ClockOf(m2);
  EventClock rise = riseFirst, set = setFirst;
  r.riseHour = rise.hour;
  r.riseMinute = rise.minute;
  r.setHour = set.hour;
  r.setMinute = set.minute;
  r.wroteTimes = true;

  // Moon: offsets from UT to the local clock, daylight saving included.
  Real riseOffset, setOffset;
  if (!in.isSun) {
    riseOffset = LocalDayOffset(in.zone, riseFirst);
    setOffset = LocalDayOffset(in.zone, setFirst);
  }

  // One correction pass for rise and set.
  const Real m1first = m1, m2first = m2;
  Real theta1 = theta0 + 360.985647L * m1;
  if (theta1 > 360) theta1 = theta1 - 360;
  Real theta2 = theta0 + 360.985647L * m2;
  if (theta2 > 360) theta2 = theta2 - 360;
  const Real deltaT = EphemerisTime(in.year);
  const Real nRise = m1 + deltaT / 86400;
  const Real nSet = m2 + deltaT / 86400;
  if (Abs(alpha[1] - alpha[0]) > 30) {
    alpha[1] = alpha[1] + 360;
    alpha[2] = alpha[2] + 360;
  } else if (Abs(alpha[2] - alpha[1]) > 30) {
    alpha[2] = alpha[2] + 360;
  }
  auto correct = [&](Real theta, Real n, Real& m, Real& azimuth) {
    const Real ra = Interpolate(alpha, n);
    const Real dec = Interpolate(delta, n);
    const Real hourAngle = theta - in.longitude - ra;
    const SinCosPair decTrig = SinCos(dec * degToRad);
    const SinCosPair hourTrig = SinCos(hourAngle * degToRad);
    const Real s = phiTrig.sin * decTrig.sin + phiTrig.cos * decTrig.cos * hourTrig.cos;
    const Real altitude = ArcSinDegrees(s, degToRad);
    // The altitude's sine is s itself.
    azimuth = AzimuthFromSines(phiTrig, decTrig, hourTrig.sin, s, degToRad);
    const Real divisor = 360 * decTrig.cos * phiTrig.cos * hourTrig.sin;
    // A body exactly on the meridian has no defined correction: keep m.
    if (divisor != 0) m = m + (altitude - h0) / divisor;
  };
  Real riseAzimuth, setAzimuth;
  correct(theta1, nRise, m1, riseAzimuth);
  correct(theta2, nSet, m2, setAzimuth);

  // Sun: a correction of more than about an hour that is not a wrap across
  // midnight means the computation did not settle.
  if (in.isSun) {
    const Ext riseMove = Abs(m1first - m1), setMove = Abs(m2first - m2);
    if ((riseMove > 0.042L && riseMove < 0.95L) || (setMove > 0.042L && setMove < 0.95L)) {
      r.riseSetStatus = kNoRiseSet;
      return r;
    }
  }
  r.riseAzimuth = riseAzimuth;
  r.setAzimuth = setAzimuth;
  r.wroteAzimuths = true;

  if (!in.isSun) {
    m1 = m1 + 0.0004L;
    m2 = m2 + 0.0006L;
  }

  // Final clock times.
  rise = localDay.ClockOf(m1);
  set = localDay.ClockOf(m2);
  const int16_t riseRefinedHour = rise.hour, setRefinedHour = set.hour;

  // Moon: events that fall outside the local day.
  if (!in.isSun) {
    if (m1first + riseOffset > 1 && m1 + riseOffset > 1) {
      rise = localDay.ClockOf(m1first);
    } else if (m2first + setOffset > 1 && m2 + setOffset > 1) {
      set = localDay.ClockOf(m2first);
    } else if (m1 + riseOffset > 1) {
      rise.hour = rise.minute = kNotApplicableMark;
    } else if (m2 + setOffset > 1) {
      set.hour = set.minute = kNotApplicableMark;
    }
    if (riseFirst.hour == 23 && riseRefinedHour == 0) {
      rise.hour = rise.minute = kNotApplicableMark;
    } else if (setFirst.hour == 23 && setRefinedHour == 0) {
      set.hour = set.minute = kNotApplicableMark;
    }
  }
  r.riseHour = rise.hour;
  r.riseMinute = rise.minute;
  r.setHour = set.hour;
  r.setMinute = set.minute;

  // Length of the day (or of the Moon's time above the horizon).
  const Real d = HoursOf(set) - HoursOf(rise);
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
