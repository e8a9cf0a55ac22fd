#!/usr/bin/python3
"""Reads two exports of one year's iCalendar file with an independent parser
(python3-icalendar) and checks them against the moon report of the same
year and place.

  ics_check.py FIRST.ics SECOND.ics MOON.TXT ZONE_HOURS CITY_NAME
"""
import datetime
import re
import sys

import icalendar

PHASES = ("New Moon", "First Quarter", "Full Moon", "Last Quarter")
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)


def physical_lines(raw, name):
    check(raw.endswith(b"\r\n"), f"{name}: the last line has no CR LF")
    lines = raw.split(b"\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        check(b"\n" not in line and b"\r" not in line, f"{name}:{number}: a bare line end")
        check(len(line) <= 75, f"{name}:{number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"{name}:{number}: not UTF-8 on its own")
    return lines


def read_calendar(path):
    raw = open(path, "rb").read()
    lines = physical_lines(raw, path)
    calendar = icalendar.Calendar.from_ical(raw)
    for component in calendar.walk():
        check(not component.errors, f"{path}: {component.name}: {component.errors}")
    return raw, lines, calendar


def moon_report_phases(path):
    """(name, local datetime) of every phase line of MOON.TXT."""
    text = open(path, "rb").read().decode("cp1252")
    pattern = re.compile(r"(New Moon|First Quarter|Full Moon|Last Quarter): \w{3} +"
                         r"(?:(\d+) (\w{3})|(\w{3}) +(\d+)) (\d{4}) at (\d\d):(\d\d)( [ap]m)?")
    phases = []
    for match in pattern.finditer(text):
        name, d1, m1, m2, d2, year, hour, minute, suffix = match.groups()
        day, month = (int(d1), m1) if d1 else (int(d2), m2)
        hour = int(hour)
        if suffix:
            hour = hour % 12 + (12 if suffix == " pm" else 0)
        phases.append((name, datetime.datetime(int(year), MONTHS.index(month) + 1, day, hour,
                                               int(minute))))
    return phases


def main():
    first, second, moon, zone_hours, city = sys.argv[1:6]
    zone = datetime.timedelta(minutes=round(float(zone_hours) * 60))
    raw, lines, calendar = read_calendar(first)
    _, _, again = read_calendar(second)

    check(calendar.get("VERSION") == "2.0", "VERSION is not 2.0")
    check("Zodiax" in str(calendar.get("PRODID")), "PRODID does not name Zodiax")
    events = list(calendar.walk("VEVENT"))

    # Every UID unique, and the same ones in the second export.
    uids = [str(e["UID"]) for e in events]
    check(len(set(uids)) == len(uids), "UIDs repeat")
    check(uids == [str(e["UID"]) for e in again.walk("VEVENT")], "UIDs differ between exports")
    for e in events:
        check(isinstance(e.decoded("DTSTAMP"), datetime.datetime) and
              e.decoded("DTSTAMP").utcoffset() == datetime.timedelta(0), "DTSTAMP is not UTC")

    def category(e):
        return str(e.get("CATEGORIES").cats[0]) if e.get("CATEGORIES") else ""

    all_day = [e for e in events if not isinstance(e.decoded("DTSTART"), datetime.datetime)]
    changes = [e for e in all_day if category(e) == "Daylight saving"]
    listed = [e for e in all_day if category(e) != "Daylight saving"]
    seasons = [e for e in events if category(e) == "Season"]
    phases = [e for e in events if category(e) == "Moon phase"]
    check(len(changes) == 2, f"{len(changes)} clock changes, not 2")
    check(len(seasons) == 4, f"{len(seasons)} seasons, not 4")
    # One event per happening: the list's 28 entries, of which the seasons
    # and the clock changes are given once, as the instants and the change
    # days under the list's names.
    check(len(listed) + len(changes) + len(seasons) == 28,
          f"{len(listed)} list entries, {len(changes)} changes and {len(seasons)} seasons, not 28")
    season_names = {"Spring Begins", "Summer Begins", "Autumn Begins", "Winter Begins"}
    for e in seasons:
        check(str(e["SUMMARY"]) in season_names, f"{e['SUMMARY']}: not the list's season name")
    for e in listed:
        check(str(e["SUMMARY"]) not in season_names, f"{e['SUMMARY']}: a season also as a day")
    for e in changes:
        check(re.search(r"ST (Begins|Ends)$", str(e["SUMMARY"])) is not None,
              f"{e['SUMMARY']}: not the list's name of the clock change")
    check(len(events) == len(all_day) + len(seasons) + len(phases), "events of another kind")
    for e in all_day:
        start, end = e.decoded("DTSTART"), e.decoded("DTEND")
        check(end - start == datetime.timedelta(days=1), f"{e['SUMMARY']}: DTEND is not a day on")
        check(str(e.get("TRANSP")) == "TRANSPARENT", f"{e['SUMMARY']}: not transparent")
    check(any(category(e) == "Holiday" for e in listed), "no public holiday")
    for e in seasons + phases:
        check(e.decoded("DTSTART").utcoffset() == datetime.timedelta(0), "an instant not in UTC")

    # The phases: the moon report's, local time less the zone and, inside
    # summer time, one hour more.
    forward = [e.decoded("DTSTART") for e in changes if "forward" in str(e["DESCRIPTION"])]
    back = [e.decoded("DTSTART") for e in changes if "back" in str(e["DESCRIPTION"])]
    report = moon_report_phases(moon)
    check(len(report) == len(phases), f"{len(phases)} phases, the report has {len(report)}")
    for (name, local), e in zip(report, phases):
        utc = e.decoded("DTSTART").replace(tzinfo=None)
        check(str(e["SUMMARY"]) == name, f"{utc}: {e['SUMMARY']} is not {name}")
        day = local.date()
        if forward and back and day not in (forward[0], back[0]):
            summer = (forward[0] < day < back[0]) if forward[0] < back[0] else \
                     (day < back[0] or day > forward[0])
            offset = zone + datetime.timedelta(hours=1 if summer else 0)
            check(local - utc == offset, f"{name} {local}: UTC {utc} is not {offset} before")
        else:
            check(local - utc in (zone, zone + datetime.timedelta(hours=1)),
                  f"{name} {local}: UTC {utc} is neither zone nor zone and summer time off")

    # Escaping and folding of a long value with commas: the description of
    # the calendar names the city, and the parser gives it back whole.
    description = str(calendar.get("X-WR-CALDESC"))
    check(city in description, f"the city {city!r} is not in {description!r}")
    joined = b"\r\n".join(lines).decode("utf-8")
    check("\\," in joined, "no escaped comma in the file")
    check(re.search(r"X-WR-CALDESC:[^\r]*\r\n ", joined) is not None,
          "the long X-WR-CALDESC line is not folded")
    for e in phases:
        check(city in str(e["DESCRIPTION"]), "a phase's description lacks the city")

    for text in failures[:20]:
        print("FAIL:", text)
    print(f"{first}: {len(events)} events, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
