#!/usr/bin/python3
"""Writes the reference values the engine's accuracy tests compare with.

Run once, by hand, with PyEphem (Debian package python3-ephem):

    tests/reference/make_reference.py tests/reference

It writes the CSV files beside this script; the tests read them and need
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
  tzdata_version.txt  the release of the time-zone database the tables of
                   legal time were made with ("2025b")
  city_offsets.csv the UTC offset in force (minutes east) at noon UT of a
                   winter and a summer day of 2010, 2026 and 2040 at each
                   city of the database, by its zone in
                   resources/strings/city_zones.txt (position 0..681)
  legal_rise_set.csv  every rise and set of the Sun and the Moon on every
                   local day of three whole years at fourteen places, on each
                   place's own legal clock from the time-zone database: the
                   local date, and the clock time in minutes after local
                   midnight with the offset in force at that instant (body,
                   event and altitudes as in rise_set.csv)
  high_rise_set.csv  every rise and set of the Sun and the Moon on every
                   local day of seven whole years from 1800 to 2150 at
                   places from 50 to 78 degrees north and south, on each
                   place's standard time (a fixed zone): the local date and
                   the minutes after local midnight (body, event and
                   altitudes as in rise_set.csv); and for each local day
                   without a sunrise or a sunset the Sun's state, event 2
                   above the horizon all day, 3 below it all day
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
    ("Oulu", "Europe/Helsinki", (65, 1, "N"), (25, 28, "E")),
    ("Fairbanks", "America/Anchorage", (64, 50, "N"), (147, 43, "W")),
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
                    for kind, when in crossings(which, o, start, end):
                        when = ephem.Date(when)
                        local = when.datetime().replace(tzinfo=timezone.utc).astimezone(zone)
                        if local.year != year:
                            continue
                        minutes = (local.hour * 60 + local.minute +
                                   (local.second + local.microsecond / 1e6) / 60)
                        w.writerow([index, year, local.month, local.day, body, kind,
                                    "%.2f" % minutes])


HIGH_PLACES = [
    # name, latitude, longitude (west positive), zone (hours east)
    ("Calgary", 51.05, 114.07, -7),
    ("Hamburg", 53.55, -9.99, 1),
    ("Punta Arenas", -53.16, 70.91, -4),
    ("Ushuaia", -54.80, 68.30, -3),
    ("Oslo", 59.91, -10.75, 1),
    ("Saint Petersburg", 59.94, -30.31, 3),
    ("Helsinki", 60.17, -24.94, 2),
    ("Anchorage", 61.22, 149.90, -9),
    ("Esperanza", -63.40, 57.00, -3),
    ("Fairbanks", 64.84, 147.72, -9),
    ("Oulu", 65.01, -25.47, 2),
    ("Rothera", -67.57, 68.13, -3),
    ("Murmansk", 68.97, -33.08, 3),
    ("Tromso", 69.65, -18.96, 1),
    ("Longyearbyen", 78.22, -15.65, 1),
]
HIGH_YEARS = [1800, 1850, 1950, 2000, 2026, 2100, 2150]


# PyEphem's own rising and setting search can loop without end for the
# Moon at high latitudes (Fairbanks, April 1800), so the events on the
# legal clocks and at the high places are found from PyEphem's positions:
# the upper limb's height above the horizon (34' below the true one, no
# refraction) sampled every half hour, each change of sign narrowed by
# bisection, and each turn of the height close to the horizon searched for
# a crossing between the samples. Against PyEphem's search, where it ends,
# the instants agree to a tenth of a second.
SAMPLE_STEP = 1 / 48.0
NEAR_HORIZON = 2.0  # degrees
PRECISION = 1e-7  # days


def limb_height(body, o, when):
    o.date = when
    body.compute(o)
    return math.degrees(float(body.alt)) + math.degrees(float(body.radius)) + 34 / 60


def crossing(height, a, b):
    """The instant between a and b where the height changes sign."""
    fa = height(a)
    while b - a > PRECISION:
        middle = (a + b) / 2
        fm = height(middle)
        if (fm > 0) == (fa > 0):
            a, fa = middle, fm
        else:
            b = middle
    return (a + b) / 2


def turn(height, a, b, highest):
    """The instant of the highest (or lowest) height between a and b."""
    sign = 1 if highest else -1
    golden = (math.sqrt(5) - 1) / 2
    c, d = b - golden * (b - a), a + golden * (b - a)
    while b - a > PRECISION:
        if sign * height(c) > sign * height(d):
            b, d = d, c
            c = b - golden * (b - a)
        else:
            a, c = c, d
            d = a + golden * (b - a)
    return (a + b) / 2


def crossings(body, o, start, end):
    """(kind, date) of every rise (0) and set (1) from start to end."""
    height = lambda when: limb_height(body, o, when)
    count = int(math.ceil((end - start) / SAMPLE_STEP))
    times = [start + i * SAMPLE_STEP for i in range(count + 1)]
    heights = [height(t) for t in times]
    found = []
    for i in range(count):
        if (heights[i] > 0) != (heights[i + 1] > 0):
            found.append((0 if heights[i + 1] > 0 else 1,
                          crossing(height, times[i], times[i + 1])))
    for i in range(1, count):
        a, b, c = heights[i - 1], heights[i], heights[i + 1]
        highest = b >= a and b >= c and max(a, b, c) <= 0 and b > -NEAR_HORIZON
        lowest = b <= a and b <= c and min(a, b, c) > 0 and b < NEAR_HORIZON
        if not (highest or lowest):
            continue
        t = turn(height, times[i - 1], times[i + 1], highest)
        if (height(t) > 0) == lowest:
            continue
        first = crossing(height, times[i - 1], t)
        second = crossing(height, t, times[i + 1])
        found += [(0 if highest else 1, first), (1 if highest else 0, second)]
    return sorted(found, key=lambda e: e[1])


def sun_state(o, midday):
    """2 when the Sun's upper limb stands above the horizon at midday, else 3."""
    return 2 if limb_height(ephem.Sun(), o, midday) > 0 else 3


def high_place_rows(index):
    _, lat, lon, zone = HIGH_PLACES[index]
    o = observer(lat, lon)
    rows = []
    for year in HIGH_YEARS:
        # Local days of the year, at the zone; two days of margin.
        first = ephem.Date("%d/1/1" % year) - zone / 24.0
        last = ephem.Date("%d/1/1" % (year + 1)) - zone / 24.0
        days = int(round(last - first))
        year_rows = []
        sun_days = set()
        for body, which in ((0, ephem.Sun()), (1, ephem.Moon())):
            for kind, when in crossings(which, o, first - 2, last + 2):
                local = ephem.Date(when + zone / 24.0).datetime()
                if local.year != year:
                    continue
                if body == 0:
                    sun_days.add((local.month, local.day))
                minutes = (local.hour * 60 + local.minute +
                           (local.second + local.microsecond / 1e6) / 60)
                year_rows.append((local.month, local.day, body, kind, "%.2f" % minutes))
        for n in range(days):
            start = ephem.Date(first + n)
            local = ephem.Date(start + zone / 24.0).datetime()
            if (local.month, local.day) not in sun_days:
                year_rows.append((local.month, local.day, 0,
                                  sun_state(o, ephem.Date(start + 0.5)), "0"))
        year_rows.sort(key=lambda r: (r[0], r[1], r[2], float(r[4]), r[3]))
        rows += [[index, year] + list(r) for r in year_rows]
    return rows


def write_high_rise_set(folder):
    from multiprocessing import Pool
    with Pool(4) as pool:
        places = pool.map(high_place_rows, range(len(HIGH_PLACES)))
    with open(os.path.join(folder, "high_rise_set.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["place", "year", "month", "day", "body", "event", "minutes"])
        for rows in places:
            w.writerows(rows)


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


def write_tzdata_version(folder):
    """The release of the tz database zoneinfo read (tzdata.zi's first line,
    "# version 2025b"), which the tables of legal time hold."""
    with open("/usr/share/zoneinfo/tzdata.zi", encoding="utf-8") as source:
        version = source.readline().split()[-1]
    with open(os.path.join(folder, "tzdata_version.txt"), "w") as f:
        f.write(version + "\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_tzdata_version(folder)
    write_delta_t(folder)
    write_saving_days(folder)
    write_seasons(folder)
    write_phases(folder)
    write_sky_now(folder)
    write_rise_set(folder)
    write_legal_rise_set(folder)
    write_high_rise_set(folder)
    write_city_offsets(folder)


if __name__ == "__main__":
    main()
