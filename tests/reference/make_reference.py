#!/usr/bin/python3
"""Writes the reference values the engine's accuracy tests compare with.

Run once, by hand, with PyEphem (Debian package python3-ephem):

    tests/reference/make_reference.py tests/reference

It writes seven CSV files beside this script; the tests read them and need
nothing but the files. Every instant is a Julian Day in universal time
(PyEphem's own Delta T turns it into dynamical time). Longitudes are
degrees west positive, as the engine takes them.

  rise_set.csv     every rise and set of the Sun and the Moon at six places
                   during runs of 32 days in eight years (body 0 the Sun,
                   1 the Moon; event 0 a rise, 1 a set; upper limb at
                   34' below the horizon, no refraction model, the Moon
                   topocentric: the engine's standard altitudes)
  seasons.csv      the equinoxes and solstices of 1753..2153
  phases.csv       the Moon's principal phases of every month of every
                   fifth year of 1753..2153 and of 2020..2030
  sky_now.csv      the Sun's altitude and the Moon's geocentric apparent
                   right ascension, declination and altitude, and the lit
                   percentage, at random instants and places (fixed seed)
  delta_t.csv      PyEphem's Delta T at the start of each year
  saving_days.csv  the days the clocks go forward and back under today's
                   laws, from the system's time-zone database (zoneinfo),
                   for each rule from the first year of its present law
                   to 2153 (rule: 0 British, 1 North American, 2 European,
                   3 Australian, 4 New Zealand)
  city_offsets.csv the UTC offset in force (minutes east) at noon UT of a
                   winter and a summer day of 2010, 2026 and 2040 at each
                   city of the database, by its zone in
                   resources/strings/city_zones.txt (position 0..681)
  legal_rise_set.csv  every rise and set of the Sun and the Moon on every
                   local day of three whole years at twelve places, on each
                   place's own legal clock from the time-zone database: the
                   local date, and the clock time in minutes after local
                   midnight with the offset in force at that instant (body,
                   event and altitudes as in rise_set.csv)
"""
import csv
import math
import os
import random
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

import ephem

# Julian Day of PyEphem's day 0 (1899 December 31, 12h).
DUBLIN_JD = 2415020.0

PLACES = [
    # name, latitude, longitude (west positive), zone (hours east)
    ("London", 51.5, 0.1667, 0),
    ("New York", 40.7167, 74.0, -5),
    ("Tokyo", 35.6833, -139.75, 9),
    ("Canberra", -35.2833, -149.1333, 10),
    ("Mexico City", 19.4333, 99.1333, -6),
    ("Honolulu", 21.3, 157.8667, -10),
]
YEARS = [1760, 1850, 1950, 1996, 2025, 2026, 2100, 2150]
RUN_STARTS = [(1, 10), (7, 10)]  # month, day; each run covers 32 local days
RUN_DAYS = 32


def jd(date):
    return float(date) + DUBLIN_JD


def observer(latitude, west_longitude):
    o = ephem.Observer()
    o.lat = math.radians(latitude)
    o.lon = math.radians(-west_longitude)
    o.elevation = 0
    o.pressure = 0  # no refraction model: the horizon below carries it
    o.horizon = "-0:34"
    return o


def events(body, o, start, end):
    """(kind, date) of every rise (0) and set (1) from start to end."""
    found = []
    for kind, step in ((0, o.next_rising), (1, o.next_setting)):
        o.date = start
        while True:
            try:
                when = step(body)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                o.date = ephem.Date(o.date + 1)
                if o.date > end:
                    break
                continue
            if when > end:
                break
            found.append((kind, when))
            o.date = ephem.Date(when + ephem.minute)
    return sorted(found, key=lambda e: e[1])


def write_rise_set(folder):
    with open(os.path.join(folder, "rise_set.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["place", "body", "event", "jd_ut"])
        for index, (_, lat, lon, zone) in enumerate(PLACES):
            o = observer(lat, lon)
            for year in YEARS:
                for month, day in RUN_STARTS:
                    # Two days of margin either side of the local days.
                    start = ephem.Date("%d/%d/%d" % (year, month, day)) - 2
                    end = ephem.Date(start + RUN_DAYS + 4)
                    for name, body in ((0, ephem.Sun()), (1, ephem.Moon())):
                        for kind, when in events(body, o, start, end):
                            w.writerow([index, name, kind, "%.6f" % jd(when)])


LEGAL_PLACES = [
    # name, tz zone, latitude and longitude as the city database holds them
    # (degrees, minutes, hemisphere); Kathmandu, which it lacks, at the
    # city's own position.
    ("Brisbane", "Australia/Brisbane", (27, 28, "S"), (153, 2, "E")),
    ("Perth", "Australia/Perth", (31, 57, "S"), (115, 52, "E")),
    ("Darwin", "Australia/Darwin", (12, 28, "S"), (130, 51, "E")),
    ("Honolulu", "Pacific/Honolulu", (21, 18, "N"), (157, 51, "W")),
    ("Phoenix", "America/Phoenix", (33, 27, "N"), (112, 4, "W")),
    ("Regina", "America/Regina", (50, 27, "N"), (104, 37, "W")),
    ("Reykjavik", "Atlantic/Reykjavik", (64, 8, "N"), (21, 54, "W")),
    ("Moscow", "Europe/Moscow", (55, 45, "N"), (37, 37, "E")),
    ("Istanbul", "Europe/Istanbul", (41, 1, "N"), (28, 57, "E")),
    ("Minsk", "Europe/Minsk", (53, 54, "N"), (27, 34, "E")),
    ("Santiago", "America/Santiago", (33, 27, "S"), (70, 39, "W")),
    ("Kathmandu", "Asia/Kathmandu", (27, 43, "N"), (85, 19, "E")),
]
# 2010 under the laws before Moscow and Minsk kept summer time all year
# (2011) and Istanbul did (2016); 2040 beyond the changes the zone files
# list one by one (to 2037), where each file's closing rule holds.
LEGAL_YEARS = [2010, 2026, 2040]


def degrees(whole, minutes, hemisphere):
    """Degrees north or west positive, as the city database's are read."""
    value = whole + minutes / 60
    return -value if hemisphere in "SE" else value


def write_legal_rise_set(folder):
    with open(os.path.join(folder, "legal_rise_set.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["place", "year", "month", "day", "body", "event", "minutes"])
        for index, (_, name, latitude, longitude) in enumerate(LEGAL_PLACES):
            zone = ZoneInfo(name)
            o = observer(degrees(*latitude), degrees(*longitude))
            for year in LEGAL_YEARS:
                # Two days of margin either side of the year's local days.
                start = ephem.Date("%d/1/1" % year) - 2
                end = ephem.Date(ephem.Date("%d/1/1" % (year + 1)) + 2)
                for body, which in ((0, ephem.Sun()), (1, ephem.Moon())):
                    for kind, when in events(which, o, start, end):
                        local = when.datetime().replace(tzinfo=timezone.utc).astimezone(zone)
                        if local.year != year:
                            continue
                        minutes = (local.hour * 60 + local.minute +
                                   (local.second + local.microsecond / 1e6) / 60)
                        w.writerow([index, year, local.month, local.day, body, kind,
                                    "%.2f" % minutes])


def write_seasons(folder):
    steps = [ephem.next_vernal_equinox, ephem.next_summer_solstice,
             ephem.next_autumnal_equinox, ephem.next_winter_solstice]
    with open(os.path.join(folder, "seasons.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["year", "event", "jd_ut"])
        for year in range(1753, 2154):
            for event, step in enumerate(steps):
                w.writerow([year, event, "%.6f" % jd(step("%d/1/1" % year))])


def write_phases(folder):
    steps = [ephem.next_new_moon, ephem.next_first_quarter_moon,
             ephem.next_full_moon, ephem.next_last_quarter_moon]
    years = sorted(set(range(1755, 2154, 5)) | set(range(2020, 2031)))
    with open(os.path.join(folder, "phases.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["phase", "jd_ut"])
        for year in years:
            start = ephem.Date("%d/1/1" % year)
            end = ephem.Date("%d/1/1" % (year + 1))
            for phase, step in enumerate(steps):
                when = step(start)
                while when < end:
                    w.writerow([phase, "%.6f" % jd(when)])
                    when = step(ephem.Date(when + 1))


def geocentric_altitude(ra, dec, sidereal, latitude):
    hour_angle = sidereal - ra
    s = (math.sin(latitude) * math.sin(dec) +
         math.cos(latitude) * math.cos(dec) * math.cos(hour_angle))
    return math.degrees(math.asin(s))


def write_sky_now(folder):
    rng = random.Random(15)
    with open(os.path.join(folder, "sky_now.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["jd_ut", "latitude", "longitude", "zone", "dst", "sun_altitude",
                    "moon_ra", "moon_dec", "moon_altitude", "lit_percent"])
        first = ephem.Date("1753/1/1")
        last = ephem.Date("2153/12/31")
        for _ in range(3000):
            when = ephem.Date(first + rng.random() * (last - first))
            lat = rng.uniform(-60, 60)
            lon = rng.uniform(-180, 180)
            # The zone near the place's own, sometimes a little off.
            zone = max(-12, min(13, round(-lon / 15) + rng.choice([0, 0, 0, -1, 1])))
            dst = rng.random() < 0.3
            o = observer(lat, lon)
            o.date = when
            sidereal = float(o.sidereal_time())  # apparent local sidereal time
            sun = ephem.Sun(o)
            moon = ephem.Moon(o)
            w.writerow([
                "%.6f" % jd(when), "%.4f" % lat, "%.4f" % lon, zone, int(dst),
                "%.4f" % geocentric_altitude(float(sun.g_ra), float(sun.g_dec), sidereal,
                                             float(o.lat)),
                "%.4f" % math.degrees(float(moon.g_ra)),
                "%.4f" % math.degrees(float(moon.g_dec)),
                "%.4f" % geocentric_altitude(float(moon.g_ra), float(moon.g_dec), sidereal,
                                             float(o.lat)),
                "%.3f" % moon.phase,  # percent lit, from the Sun-Moon-Earth angle
            ])


def write_delta_t(folder):
    with open(os.path.join(folder, "delta_t.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["year", "delta_t"])
        for year in range(1753, 2154):
            w.writerow([year, "%.2f" % ephem.delta_t(ephem.Date("%d/1/1" % year))])


SAVING_ZONES = [
    # rule, zone, first year of the present law
    (0, "Europe/London", 1996),
    (1, "America/New_York", 2007),
    (2, "Europe/Berlin", 1996),
    (3, "Australia/Sydney", 2008),
    (4, "Pacific/Auckland", 2008),
]


def write_saving_days(folder):
    with open(os.path.join(folder, "saving_days.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["rule", "year", "begin_month", "begin_day", "end_month", "end_day"])
        for rule, name, first in SAVING_ZONES:
            zone = ZoneInfo(name)
            for year in range(first, 2154):
                begin = end = None
                # The local date of each hour at which the offset grows or shrinks.
                t = datetime(year, 1, 1, tzinfo=timezone.utc) - timedelta(hours=14)
                last = t.astimezone(zone).utcoffset()
                while t.year <= year or t.month == 1 and t.day == 1:
                    t += timedelta(hours=1)
                    local = t.astimezone(zone)
                    offset = local.utcoffset()
                    if offset != last and local.year == year:
                        if offset > last:
                            begin = (local.month, local.day)
                        else:
                            end = (local.month, local.day)
                    last = offset
                    if t.year > year:
                        break
                w.writerow([rule, year, begin[0], begin[1], end[0], end[1]])


# A winter and a summer day of a year before several laws changed, of this
# year and of one past the changes the zone files list one by one (2037).
CITY_OFFSET_DAYS = [(year, month, 15) for year in (2010, 2026, 2040) for month in (1, 7)]


def write_city_offsets(folder):
    zones = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                         "strings", "city_zones.txt")
    with open(zones, encoding="utf-8") as source, \
            open(os.path.join(folder, "city_offsets.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["position", "year", "month", "day", "offset_minutes"])
        for position, line in enumerate(source):
            zone = ZoneInfo(line.rstrip("\n").split("\t")[1])
            for year, month, day in CITY_OFFSET_DAYS:
                noon = datetime(year, month, day, 12, tzinfo=timezone.utc)
                w.writerow([position, year, month, day,
                            int(noon.astimezone(zone).utcoffset().total_seconds() // 60)])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_delta_t(folder)
    write_saving_days(folder)
    write_seasons(folder)
    write_phases(folder)
    write_sky_now(folder)
    write_rise_set(folder)
    write_legal_rise_set(folder)
    write_city_offsets(folder)


if __name__ == "__main__":
    main()
