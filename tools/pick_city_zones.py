#!/usr/bin/python3
"""Picks the IANA time zone of every city of the city database.

    tools/pick_city_zones.py resources/strings/cities.txt \
        > resources/strings/city_zones.txt

Writes one line per city of cities.txt, in its order: the city's name, a
tab, its zone, a zone.tab entry (/usr/share/zoneinfo, Debian's tzdata) of
the city's country, which is read from the end of the city's name:
  - for a city of the USA, the zone of its state (US_STATE_ZONES);
  - elsewhere, the entry of the country nearest to the city's coordinates,
    leaving out the entries that serve only an enclave or islands
    (SMALL_AREA_ENTRIES);
  - except for the cities in REVIEWED, where that rule lands across a
    border from the city's own region and the zone of the region is given.

On standard error it writes what a reviewer has to look at:
  - every city of a country that zone.tab splits into several zones, with
    the zone chosen and the rule that chose it;
  - every city whose listed zone (field 8 of cities.txt) differs from the
    standard offset of its zone in 2026.
The standard offset is the lower of the offsets in force on 15 January and
15 July 2026 (summer time is always ahead of standard time, and those two
days lie in the winter of one hemisphere and the summer of the other).

Uses only the Python standard library and the system's tzdata.
"""
import math
import sys
from datetime import datetime, timezone
from zoneinfo import ZoneInfo

ZONEINFO = "/usr/share/zoneinfo"

# Country names at the end of a city's name that iso3166.tab spells otherwise.
COUNTRY_ALIASES = {
    "England": "GB", "Wales": "GB", "Scotland": "GB", "N. Ireland": "GB",
    "Eire": "IE", "USA": "US", "U.A.E.": "AE", "Ivory Coast": "CI",
    "Congo": "CG", "D.R. Congo": "CD", "Bosnia": "BA", "Dominican Rep.": "DO",
    "Curacao": "CW", "Myanmar": "MM", "North Korea": "KP", "South Korea": "KR",
    "Samoa": "WS", "Trinidad": "TT", "Tahiti": "PF", "Madeira": "PT",
    "Azores": "PT", "Canary Islands": "ES",
    # tzdata has no entry of its own for Kosovo, whose clocks keep the time
    # of Belgrade.
    "Kosovo": "RS",
}

# Cities in their own country's name list that tzdata keeps apart.
CITY_COUNTRIES = {"Hong Kong, China": "HK"}

# The zone of each state of the USA that the database has cities in, by the
# abbreviation in the names ("Austin, Tex - USA"). The states that tzdata
# splits have their cities of another zone in REVIEWED.
US_STATE_ZONES = {
    "America/New_York": "Conn D.C. Fla Ga Ky Maine Mass Md N.C. N.H. N.J. N.Y. "
                        "Ohio Pa R.I. S.C. Tenn Va Vt W.Va",
    "America/Detroit": "Mich",
    "America/Indiana/Indianapolis": "Ind",
    "America/Chicago": "Ala Ark Ill Iowa Kans La Minn Miss Mo N.Dak Nebr Okla "
                       "S.Dak Tex Wis",
    "America/Denver": "Colo Mont N.Mex Utah Wyo",
    "America/Boise": "Idaho",
    "America/Phoenix": "Ariz",
    "America/Los_Angeles": "Calif Nev Oreg Wash",
    "America/Anchorage": "Alaska",
    "Pacific/Honolulu": "Hawaii",
}

# zone.tab entries that serve only an enclave, islands or a small area in
# which none of the database's cities lies: never a city's nearest zone.
SMALL_AREA_ENTRIES = {
    "Europe/Busingen",          # the German enclave of Busingen
    "Africa/Ceuta",             # Ceuta and Melilla
    "Europe/Simferopol",        # Crimea
    "Australia/Lindeman",       # the Whitsunday Islands
    "Australia/Eucla",          # the Eucla area of Western Australia
    "Pacific/Chatham",          # the Chatham Islands
    "America/Bahia_Banderas",   # the municipality of Bahia de Banderas
}

# Cities whose nearest remaining zone.tab entry of the country serves
# another region; each with the zone of its own region and that region.
REVIEWED = {
    "El Paso, Tex - USA": ("America/Denver", "far west Texas keeps Mountain time"),
    "Nashville, Tenn - USA": ("America/Chicago", "middle Tennessee"),
    "Memphis, Tenn - USA": ("America/Chicago", "west Tennessee"),
    "Louisville, Ky - USA": ("America/Kentucky/Louisville", "the Louisville area"),
    "Juneau, Alaska - USA": ("America/Juneau", "the Juneau area"),
    "Guadalajara, Mexico": ("America/Mexico_City", "Jalisco, in central Mexico"),
    "Calgary, Canada": ("America/Edmonton", "Alberta"),
    "Charlottetown, Canada": ("America/Halifax", "Prince Edward Island"),
    "Quebec, Canada": ("America/Toronto", "Quebec (most areas)"),
    "Saskatoon, Canada": ("America/Regina", "Saskatchewan (most areas)"),
    "Thunder Bay, Canada": ("America/Toronto", "Ontario east of 90 degrees west"),
    "Yellowknife, Canada": ("America/Edmonton", "Northwest Territories (east)"),
    "Alice Springs, Australia": ("Australia/Darwin", "Northern Territory"),
    "Broome, Australia": ("Australia/Perth", "Western Australia"),
    "Murmansk, Russia": ("Europe/Moscow", "Murmansk Oblast keeps Moscow time"),
}


def read_tab(name):
    with open(f"{ZONEINFO}/{name}", encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


def tab_degrees(text):
    """'+4043' or '-0740023' (sign, degrees, minutes, optional seconds)."""
    sign = -1 if text[0] == "-" else 1
    digits = text[1:]
    width = 2 if len(digits) in (4, 6) else 3
    d, rest = int(digits[:width]), digits[width:]
    m = int(rest[:2])
    s = int(rest[2:4]) if len(rest) > 2 else 0
    return sign * (d + m / 60 + s / 3600)


def tab_position(coordinates):
    split = max(coordinates.rfind("+"), coordinates.rfind("-"))
    return tab_degrees(coordinates[:split]), tab_degrees(coordinates[split:])


def distance_km(a, b):
    (lat1, lon1), (lat2, lon2) = [(math.radians(x), math.radians(y)) for x, y in (a, b)]
    h = math.sin((lat2 - lat1) / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    return 2 * 6371 * math.asin(math.sqrt(h))


def city_position(fields):
    lat = int(fields[1]) + int(fields[2]) / 60
    lon = int(fields[4]) + int(fields[5]) / 60
    return (-lat if fields[3][0] == "S" else lat, -lon if fields[3][1] == "W" else lon)


def country_of(name, countries):
    if name in CITY_COUNTRIES:
        return CITY_COUNTRIES[name]
    tail = name.rsplit(", ", 1)[1]
    if tail.endswith(" - USA"):
        return "US"
    return COUNTRY_ALIASES.get(tail) or countries[tail]


def us_state(name):
    return name.rsplit(", ", 1)[1][:-len(" - USA")] if name.endswith(" - USA") else None


def standard_offset_hours(zone):
    tz = ZoneInfo(zone)
    offsets = [datetime(2026, month, 15, 12, tzinfo=timezone.utc).astimezone(tz).utcoffset()
               for month in (1, 7)]
    return min(offsets).total_seconds() / 3600


def main(cities_path):
    countries = {name: code for code, name in read_tab("iso3166.tab")}
    entries = {}
    for code, coordinates, zone, *_ in read_tab("zone.tab"):
        entries.setdefault(code, []).append((zone, tab_position(coordinates)))
    state_zones = {state: zone for zone, states in US_STATE_ZONES.items() for state in states.split()}
    review = []
    with open(cities_path, encoding="utf-8") as f:
        cities = [line.rstrip("\n").split("\t") for line in f]
    for fields in cities:
        name = fields[0]
        country = country_of(name, countries)
        where = city_position(fields)
        candidates = [e for e in entries[country] if e[0] not in SMALL_AREA_ENTRIES]
        ranked = sorted(candidates, key=lambda e: distance_km(where, e[1]))
        nearest, km = ranked[0][0], distance_km(where, ranked[0][1])
        if name in REVIEWED:
            zone, why = REVIEWED[name]
            why = f"reviewed: {why}; nearest {nearest}, {km:.0f} km"
        elif us_state(name):
            zone, why = state_zones[us_state(name)], f"state {us_state(name)}"
        else:
            zone, why = nearest, f"nearest, {km:.0f} km"
        print(f"{name}\t{zone}")
        if len(entries[country]) > 1:
            review.append(f"{name}: {zone} ({why})")
        listed = float(fields[7])
        standard = standard_offset_hours(zone)
        if listed != standard:
            review.append(f"{name}: listed {fields[7]}, {zone} keeps {standard:+.2f} h")
    print("\n".join(review), file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1])
