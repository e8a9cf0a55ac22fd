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

EPHEM_EXPORT void EPHEMERISTIME(int32_t Year, Real48 *DeltaT);
EPHEM_EXPORT void GREGTOJUL(Real48 Day, int32_t Month, int32_t Year, Real48 *JD);
EPHEM_EXPORT void JULTOGREG(Real48 JD, int16_t *Day, int16_t *Month, int16_t *Year,
                            Real48 *DayFraction);
EPHEM_EXPORT void CALCNEXTMOONPHASES(int16_t Country, int32_t Month, int32_t Year,
                                     int16_t Jan1Weekday, Real48 Zone, uint16_t DisableDst,
                                     uint16_t Use24HourClock, uint16_t Approximate,
                                     int32_t PhaseDays[6], int32_t PhaseKinds[6],
                                     int32_t *PhaseCount, int16_t *NextPhaseDay,
                                     int16_t *NextPhaseMonth, int16_t *NextPhaseYear,
                                     CountedString PhaseTimes[6]);
EPHEM_EXPORT void CALCMOONSFRACTION(Real48 JD, Real48 *Fraction);
EPHEM_EXPORT void LOCAL_TIME(int32_t Year, int16_t Country, int16_t Jan1Weekday,
                             uint16_t DisableDst, int16_t *Day, int16_t *Month, int16_t *Hour);
EPHEM_EXPORT void FIRSTEQUINOX(Real48 Zone, int32_t Year, int32_t Event, int16_t Jan1Weekday,
                               int16_t Country, uint16_t DisableDst, int16_t *Day,
                               int16_t *Month, int16_t *OutYear, int16_t *Hour,
                               int16_t *Minute);
EPHEM_EXPORT void FLMOON(int32_t n, int32_t Phase, uint16_t Approximate, int32_t *DayNumber,
                         Real48 *DayFraction);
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
EPHEM_EXPORT void DATEDIFFERENCE(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                                 int32_t Month2, int32_t Year2, int32_t *Days);
EPHEM_EXPORT void ASTROEXTRAS(int16_t RiseSetStatus, int16_t DistanceUnit,
                              int16_t TwilightType, Real48 JulianDay, Real48 Latitude,
                              Real48 DayDeclination, Real48 SemiDiurnalArc,
                              Real48 *SunDistance, Real48 *TwilightDuration,
                              Real48 *EquationOfTime, uint8_t *TwilightText);
EPHEM_EXPORT void ASTROEXTRAS2(int16_t DistanceUnit, Real48 MoonParallax, Real48 *MoonDistance);
EPHEM_EXPORT void MOONS_ANGLE(Real48 SunRA, Real48 SunDec, Real48 MoonRA, Real48 MoonDec,
                              Real48 *Angle);
EPHEM_EXPORT void NOWTIMES(Real48 JulianDay, Real48 Latitude, Real48 Longitude, Real48 Zone,
                           uint16_t DstInEffect, Real48 *SunRightAscension,
                           Real48 *SunDeclination, Real48 *MoonRightAscension,
                           Real48 *MoonDeclination, Real48 *SunAltitude, Real48 *SunAzimuth,
                           Real48 *MoonAltitude, Real48 *MoonAzimuth,
                           Real48 *IlluminatedPercent);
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

#ifdef __cplusplus
}
#endif

#endif
