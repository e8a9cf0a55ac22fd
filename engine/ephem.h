/*
 * The astronomy engine's boundary: the one header that both the engine
 * libraries (libephem_hw.so, libephem_sw.so) and the program include.
 *
 * Every export is a plain C function; results come back through pointers
 * to the caller's variables, and nothing is owned across the boundary.
 * Reals cross as Real48, texts as CountedString. Element 1 of the old
 * one-based arrays is index 0 here. Booleans passed by value are 16-bit
 * words whose low byte holds the value.
 *
 * The program never links against the engine: it loads one build with
 * dlopen and looks each export up by name (see platform/engine_library.h),
 * through the function-pointer types declared below.
 *
 * Fourteen routines compute; the fifteenth exported name, WEP, is the
 * library's exit procedure. No export checks its inputs: each contract
 * below states the ranges its results are defined for. The engine keeps no
 * state, so calls are independent of each other and of their order. The
 * arithmetic faults that remain end the process through the run-time error
 * hook declared at the end of this header.
 *
 * Local clocks. Every export that gives or takes a local clock time has a
 * Zone (hours east of Greenwich) and applies one of the countries' built-in
 * summer-time rules unless DisableDst (or DstInEffect) says otherwise. The
 * program keeps each place's own law from the system's tz database: for a
 * place with a tz zone it passes, as Zone, the UTC offset in force (on a
 * local day, the one at that day's local noon; at an instant, the one then;
 * with "Disable DST" the place's standard offset) and switches the rule off
 * with DisableDst 1 (DstInEffect 0). A month of moon phases is asked at
 * each offset in force around the month, and each phase is kept from the
 * call whose offset is in force at its instant. Without a tz zone it passes
 * the listed zone and the country's rule, as these exports always had
 * them. The exports themselves know nothing of the tz database, and both
 * builds compute the same either way.
 */
#ifndef ZODIAX_ENGINE_EPHEM_H
#define ZODIAX_ENGINE_EPHEM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* byte 0 biased exponent (bias 129, 0 = zero), bytes 1..5 the 39-bit
 * fraction from least significant upwards, byte 5 bit 7 the sign. */
typedef struct { uint8_t b[6]; } Real48;

/* length byte, then up to 255 characters */
typedef uint8_t CountedString[256];

#if defined(EPHEM_BUILDING_LIBRARY)
#define EPHEM_EXPORT __attribute__((visibility("default")))
#else
#define EPHEM_EXPORT
#endif

/* EPHEMERISTIME: DeltaT, the difference dynamical minus universal time in
 * seconds for Year (a table for the years it covers, a quadratic in the
 * century after 2000). Always writes DeltaT. Accuracy: within 0.1 s of the
 * measured values 1995-2000. */
EPHEM_EXPORT void EPHEMERISTIME(int32_t Year, Real48 *DeltaT);
/* GREGTOJUL: the Julian Day of a Gregorian date. Day carries the fraction
 * of the day from 0h (1.0 = the first at 0h, 1.5 = the first at noon);
 * Month 1..12; any Year (no switch to the Julian calendar). Always writes
 * JD. */
EPHEM_EXPORT void GREGTOJUL(Real48 Day, int32_t Month, int32_t Year, Real48 *JD);
/* JULTOGREG: the calendar date of a Julian Day, and the time of day as a
 * fraction from 0h (0 <= DayFraction < 1). Days before JD 2299160.5 are read
 * in the Julian calendar. Always writes all four results. */
EPHEM_EXPORT void JULTOGREG(Real48 JD, int16_t *Day, int16_t *Month, int16_t *Year,
                            Real48 *DayFraction);
/* CALCNEXTMOONPHASES: every moon phase of Month (1..12) of Year as local
 * clock dates at Zone (hours east of Greenwich) with Country's (0..10)
 * daylight saving unless DisableDst, and the first phase of the next month.
 * Jan1Weekday is the weekday of 1 January of Year, 0 = Monday .. 6 =
 * Sunday. PhaseDays[i]/PhaseKinds[i] (0 new, 1 first quarter, 2 full, 3
 * last quarter)/PhaseTimes[i] ("hh:mm" or "h:mm am" per Use24HourClock) for
 * i < *PhaseCount; entry 5 holds the next month's first phase, whose date
 * is also in NextPhaseDay/Month/Year. Approximate leaves out the small
 * periodic terms. Always writes PhaseCount; an entry (and, for entry 5,
 * NextPhaseDay/Month/Year) is written only when a phase was stored in it,
 * the others keep what the caller had there. Times are to the nearest
 * minute. Accuracy, 1800-2150: new and full moon within -3.0/+2.7 and
 * -2.8/+2.3 minutes, the quarters within -3.3/+1.5 and -2.1/+3.2. */
EPHEM_EXPORT void CALCNEXTMOONPHASES(int16_t Country, int32_t Month, int32_t Year,
                                     int16_t Jan1Weekday, Real48 Zone, uint16_t DisableDst,
                                     uint16_t Use24HourClock, uint16_t Approximate,
                                     int32_t PhaseDays[6], int32_t PhaseKinds[6],
                                     int32_t *PhaseCount, int16_t *NextPhaseDay,
                                     int16_t *NextPhaseMonth, int16_t *NextPhaseYear,
                                     CountedString PhaseTimes[6]);
/* CALCMOONSFRACTION: the illuminated fraction of the Moon's disk at JD,
 * 0 (new) to 1 (full). Always writes Fraction. A JD far outside the
 * centuries around 1900 may overflow (run-time error 205). Accuracy:
 * within 0.004 of the fraction. */
EPHEM_EXPORT void CALCMOONSFRACTION(Real48 JD, Real48 *Fraction);
/* LOCAL_TIME: adds Country's (0..10) daylight-saving hour to a local
 * standard time. Day, Month and Hour are read and written: standard time on
 * entry, clock time on return, rolled past midnight where the hour passes
 * 23 (a roll past 31 December gives 1 January; the caller advances the
 * year). Jan1Weekday as for CALCNEXTMOONPHASES; only the low 16 bits of
 * Year count. With DisableDst or outside the saving period nothing
 * changes. */
EPHEM_EXPORT void LOCAL_TIME(int32_t Year, int16_t Country, int16_t Jan1Weekday,
                             uint16_t DisableDst, int16_t *Day, int16_t *Month, int16_t *Hour);
/* FIRSTEQUINOX: the local clock date and time (to the nearest minute of
 * the UT instant, the zone then added in whole minutes) of Event
 * of Year: 0 March equinox, 1 June solstice, 2 September equinox, 3
 * December solstice, at Zone with Country's daylight saving unless
 * DisableDst. Note the order Jan1Weekday, Country (the reverse of
 * LOCAL_TIME's). Always writes all five results. Accuracy: within 2
 * minutes on 98 % of seasons, 1800-2150. */
EPHEM_EXPORT void FIRSTEQUINOX(Real48 Zone, int32_t Year, int32_t Event, int16_t Jan1Weekday,
                               int16_t Country, uint16_t DisableDst, int16_t *Day,
                               int16_t *Month, int16_t *OutYear, int16_t *Hour,
                               int16_t *Minute);
/* FLMOON: the instant of Phase (0..3, as in CALCNEXTMOONPHASES) of
 * lunation n (counted from January 1900) as a Julian Ephemeris Day:
 * DayNumber (32-bit arithmetic, wrapping) plus DayFraction (0 <= f < 1).
 * Approximate leaves out the small periodic terms. A mean phase beyond the
 * 32-bit range ends the software build with run-time error 207; the
 * hardware build gives the integer indefinite for it. */
EPHEM_EXPORT void FLMOON(int32_t n, int32_t Phase, uint16_t Approximate, int32_t *DayNumber,
                         Real48 *DayFraction);
/* RISEANDSET: rise and set of the Sun (IsSun 1) or the Moon (0) on Day
 * Month Year at Latitude (degrees, north positive, within 90), Longitude
 * (degrees, WEST positive, within 180), Zone (hours east of Greenwich), in
 * local clock time with Country's daylight saving unless DisableDst;
 * Jan1Weekday as for CALCNEXTMOONPHASES. Events are those whose local clock
 * time falls on the date, each refined until a pass moves it by less than
 * 2 s, its azimuth taken there, and shown to the nearest minute (an event
 * in the day's last half minute as 23:59).
 *   Always written: RiseSetStatus, AlwaysAbove, and the Sun's right
 *   ascension and declination (sun call) or the Moon's right ascension,
 *   declination and parallax (moon call), at 0h UT; the other body's group
 *   keeps what the caller had there.
 *   Status 0: everything is written. The hours and minutes of an event
 *   outside the local day (moon only) are EPHEM_NOT_APPLICABLE_MARK.
 *   Status 2 (moon only): the Moon sets before it rises; the first slots
 *   (RiseHour, RiseMinute, RiseAzimuth) hold the set.
 *   A Sun that sets after local midnight and rises later the same day is
 *   status 0 with both; its day length runs to the next day's set.
 *   Status 1: the body does not both rise and set on the date (AlwaysAbove
 *   says whether it stays above the horizon). For the Sun the transit's
 *   clock time stands in both slots' hours and minutes, with
 *   SemiDiurnalArc 0 and DayDeclination, so that ASTROEXTRAS can give the
 *   polar night's twilight; the azimuths and RiseSetText are not written.
 *   When a computation did not settle it is status 1 too, with the four
 *   clock values of the first approximation written.
 * RiseSetText is the Sun's day length "(11h 3m 52s)"; azimuths are degrees
 * from north through east; SemiDiurnalArc 0..180 degrees.
 * Accuracy, 1800-2150, against a reference at 50-78 degrees N and S: the
 * Sun within 2 minutes on every day up to 66.6 degrees and on 99.9 % of
 * days beyond, in the right state (rise and set, up all day, down all
 * day) on every day; the Moon within 2 minutes on 99.99 % of events up to
 * 60 degrees, within 5 minutes on 99.75 % between 60 and 66.6 degrees. */
EPHEM_EXPORT void RISEANDSET(int16_t IsSun, int16_t Jan1Weekday, int16_t Country, int16_t Day,
                             int16_t Month, int32_t Year, Real48 Latitude, Real48 Longitude,
                             Real48 Zone, uint16_t DisableDst, int16_t *RiseHour,
                             int16_t *RiseMinute, int16_t *SetHour, int16_t *SetMinute,
                             Real48 *RiseAzimuth, Real48 *SetAzimuth, Real48 *DayDeclination,
                             Real48 *SemiDiurnalArc, Real48 *SunRightAscension,
                             Real48 *SunDeclination, Real48 *MoonRightAscension,
                             Real48 *MoonDeclination, Real48 *MoonParallax,
                             uint8_t *RiseSetText, int16_t *RiseSetStatus,
                             uint8_t *AlwaysAbove);
/* DATEDIFFERENCE: whole days from the first Gregorian date to the second,
 * negative when the second is earlier. Always writes Days. */
EPHEM_EXPORT void DATEDIFFERENCE(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                                 int32_t Month2, int32_t Year2, int32_t *Days);
/* ASTROEXTRAS: at JulianDay, the Sun's distance in DistanceUnit (0 miles,
 * 1 kilometres, 2 Earth radii, 3 astronomical units), the equation of time
 * (hours, apparent minus mean solar time), and the twilight of TwilightType
 * (0 civil, 1 nautical, 2 astronomical) at Latitude from the Sun's
 * DayDeclination and SemiDiurnalArc of RISEANDSET: TwilightDuration in
 * hours and TwilightText "(0h 33m)". With RiseSetStatus 1 (no sunrise or
 * sunset) the arc counts as 0: the twilight is the one around the Sun's
 * transit, where it comes near enough to the horizon (the polar night's).
 * Where the twilight lasts all night, TwilightDuration is 0 and
 * TwilightText the no-twilight text. SunDistance is written only for a
 * DistanceUnit of 0..3; the other outputs always. */
EPHEM_EXPORT void ASTROEXTRAS(int16_t RiseSetStatus, int16_t DistanceUnit,
                              int16_t TwilightType, Real48 JulianDay, Real48 Latitude,
                              Real48 DayDeclination, Real48 SemiDiurnalArc,
                              Real48 *SunDistance, Real48 *TwilightDuration,
                              Real48 *EquationOfTime, uint8_t *TwilightText);
/* ASTROEXTRAS2: the Moon's distance in DistanceUnit (as for ASTROEXTRAS)
 * from its equatorial horizontal parallax (degrees, from RISEANDSET).
 * Writes MoonDistance only for a DistanceUnit of 0..3. */
EPHEM_EXPORT void ASTROEXTRAS2(int16_t DistanceUnit, Real48 MoonParallax, Real48 *MoonDistance);
/* MOONS_ANGLE: the position angle of the Moon's bright limb, degrees
 * 0 <= Angle < 360 from north through east, from the Sun's and the Moon's
 * right ascension and declination (degrees). Always writes Angle. */
EPHEM_EXPORT void MOONS_ANGLE(Real48 SunRA, Real48 SunDec, Real48 MoonRA, Real48 MoonDec,
                              Real48 *Angle);
/* NOWTIMES: the Sun's and the Moon's places at the local clock instant
 * JulianDay (GREGTOJUL of the clock date plus the clock time) at Latitude,
 * Longitude (WEST positive) and Zone, with DstInEffect saying whether that
 * clock time is daylight-saving time: right ascensions and declinations
 * (degrees), altitudes (degrees, no refraction or parallax), azimuths
 * (degrees from north through east) and the Moon's illuminated percentage
 * 0..100. Writes every output. Accuracy: the illuminated percentage within
 * 0.015 points of the reference; the places nearly always within 0.1
 * degree. */
EPHEM_EXPORT void NOWTIMES(Real48 JulianDay, Real48 Latitude, Real48 Longitude, Real48 Zone,
                           uint16_t DstInEffect, Real48 *SunRightAscension,
                           Real48 *SunDeclination, Real48 *MoonRightAscension,
                           Real48 *MoonDeclination, Real48 *SunAltitude, Real48 *SunAzimuth,
                           Real48 *MoonAltitude, Real48 *MoonAzimuth,
                           Real48 *IlluminatedPercent);
/* WEP: the library's exit procedure; returns 1. */
EPHEM_EXPORT int16_t WEP(int16_t ExitCode);

/* Entry-point types the program looks up by name. */
typedef void (*EPHEMERISTIME_PROC)(int32_t, Real48 *);
typedef void (*GREGTOJUL_PROC)(Real48, int32_t, int32_t, Real48 *);
typedef void (*JULTOGREG_PROC)(Real48, int16_t *, int16_t *, int16_t *, Real48 *);
typedef void (*CALCNEXTMOONPHASES_PROC)(int16_t, int32_t, int32_t, int16_t, Real48, uint16_t,
                                        uint16_t, uint16_t, int32_t[6], int32_t[6], int32_t *,
                                        int16_t *, int16_t *, int16_t *, CountedString[6]);
typedef void (*CALCMOONSFRACTION_PROC)(Real48, Real48 *);
typedef void (*LOCAL_TIME_PROC)(int32_t, int16_t, int16_t, uint16_t, int16_t *, int16_t *,
                                int16_t *);
typedef void (*FIRSTEQUINOX_PROC)(Real48, int32_t, int32_t, int16_t, int16_t, uint16_t,
                                  int16_t *, int16_t *, int16_t *, int16_t *, int16_t *);
typedef void (*FLMOON_PROC)(int32_t, int32_t, uint16_t, int32_t *, Real48 *);
typedef void (*RISEANDSET_PROC)(int16_t, int16_t, int16_t, int16_t, int16_t, int32_t, Real48,
                                Real48, Real48, uint16_t, int16_t *, int16_t *, int16_t *,
                                int16_t *, Real48 *, Real48 *, Real48 *, Real48 *, Real48 *,
                                Real48 *, Real48 *, Real48 *, Real48 *, uint8_t *, int16_t *,
                                uint8_t *);
typedef void (*DATEDIFFERENCE_PROC)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    int32_t *);
typedef void (*ASTROEXTRAS_PROC)(int16_t, int16_t, int16_t, Real48, Real48, Real48, Real48,
                                 Real48 *, Real48 *, Real48 *, uint8_t *);
typedef void (*ASTROEXTRAS2_PROC)(int16_t, Real48, Real48 *);
typedef void (*MOONS_ANGLE_PROC)(Real48, Real48, Real48, Real48, Real48 *);
typedef void (*NOWTIMES_PROC)(Real48, Real48, Real48, Real48, uint16_t, Real48 *, Real48 *,
                              Real48 *, Real48 *, Real48 *, Real48 *, Real48 *, Real48 *,
                              Real48 *);
typedef int16_t (*WEP_PROC)(int16_t);

/* RISEANDSET's mark for an event outside the local day. */
#define EPHEM_NOT_APPLICABLE_MARK 88

/*
 * The program-side run-time error hook. When an arithmetic fault ends the
 * process (200 division by zero, 205 floating-point overflow, 207 invalid
 * operation), the engine writes "Runtime error N at SSSS:OOOO" to standard
 * error, then looks this name up in the running program (dlsym with
 * RTLD_DEFAULT; it never links against the program) and, when the program
 * exports it, calls it with the error number and that message before it
 * ends the process with the error number as exit code. The hook shows the
 * message to the user; it must not return into the engine's computation
 * (its return is followed by the process's end) and may not call the
 * engine. A program without the hook only gets the line on standard error.
 */
#define EPHEM_RUNTIME_ERROR_HOOK_NAME "ZodiaxRuntimeErrorHook"
typedef void (*EPHEM_RUNTIME_ERROR_HOOK_PROC)(int Code, const char *Message);
void ZodiaxRuntimeErrorHook(int Code, const char *Message);

#ifdef __cplusplus
}
#endif

#endif
