#include "platform/time_zone.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace platform {
namespace {

using std::chrono::seconds;
using Instant = date::sys_seconds;

// The zone list of tzdata's own compact source: its "Z name ..." lines are
// the zones, its "L target name" lines the links.
constexpr const char* kZoneSourceFile = "/usr/share/zoneinfo/tzdata.zi";

const date::tzdb* Database() {
  static const date::tzdb* database = []() -> const date::tzdb* {
    try {
      const date::tzdb& db = date::get_tzdb();
      return db.zones.empty() ? nullptr : &db;
    } catch (...) {
      return nullptr;  // no tzdata: every look-up answers "none"
    }
  }();
  return database;
}

int Minutes(seconds offset) { return static_cast<int>(offset.count() / 60); }

bool IsSummerFlag(const date::sys_info& info) { return info.save != std::chrono::minutes{0}; }

// The period next to `info` whose summer-time flag is the other one: the
// one before, else the one after; `info` itself when neither is.
date::sys_info OtherHalf(const date::time_zone& zone, const date::sys_info& info) {
  const date::sys_info before = zone.get_info(info.begin - seconds{1});
  if (IsSummerFlag(before) != IsSummerFlag(info) && before.end == info.begin) return before;
  const date::sys_info after = zone.get_info(info.end);
  if (IsSummerFlag(after) != IsSummerFlag(info) && after.begin == info.end) return after;
  return info;
}

ZoneOffset OffsetOf(const date::time_zone& zone, const date::sys_info& info) {
  const date::sys_info other = OtherHalf(zone, info);
  ZoneOffset offset;
  offset.minutes = Minutes(info.offset);
  offset.standardMinutes = std::min(offset.minutes, Minutes(other.offset));
  offset.summerTime = offset.minutes > offset.standardMinutes;
  return offset;
}

}  // namespace

TimeZone::TimeZone(const date::time_zone* zone) : zone_(zone), name_(zone->name()) {}

const TimeZone* TimeZone::Find(std::string_view name) {
  static std::map<std::string, std::unique_ptr<TimeZone>, std::less<>> found;
  if (auto known = found.find(name); known != found.end()) return known->second.get();
  std::unique_ptr<TimeZone> zone;
  if (HasTimeZoneDatabase() && !name.empty()) {
    try {
      zone = std::make_unique<TimeZone>(date::locate_zone(name));
    } catch (...) {
      // not in the database
    }
  }
  return found.emplace(std::string(name), std::move(zone)).first->second.get();
}

ZoneOffset TimeZone::At(UtcSeconds utc) const {
  return OffsetOf(*zone_, zone_->get_info(Instant{seconds{utc}}));
}

ZoneOffset TimeZone::AtLocal(std::int64_t localSeconds) const {
  const date::local_info local = zone_->get_info(date::local_seconds{seconds{localSeconds}});
  // Unique and ambiguous times take the first period (for a repeated hour
  // the earlier, summer one); a skipped time the period before the change.
  return OffsetOf(*zone_, local.first);
}

std::vector<OffsetChange> TimeZone::Changes(UtcSeconds from, UtcSeconds to) const {
  std::vector<OffsetChange> changes;
  date::sys_info info = zone_->get_info(Instant{seconds{from}});
  int minutes = Minutes(info.offset);
  while (info.end < Instant{seconds{to}}) {
    info = zone_->get_info(info.end);
    if (Minutes(info.offset) != minutes) {
      changes.push_back({info.begin.time_since_epoch().count(), OffsetOf(*zone_, info)});
      minutes = Minutes(info.offset);
    }
  }
  return changes;
}

bool HasTimeZoneDatabase() { return Database() != nullptr; }

const std::vector<std::string>& TimeZoneNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    const date::tzdb* db = Database();
    if (db == nullptr) return list;
    std::ifstream source(kZoneSourceFile);
    for (std::string line; std::getline(source, line);) {
      if (line.rfind("Z ", 0) != 0) continue;
      std::istringstream fields(line.substr(2));
      std::string name;
      if (fields >> name && TimeZone::Find(name) != nullptr) list.push_back(name);
    }
    if (list.empty()) {  // no compact source: every zone the database holds
      for (const date::time_zone& zone : db->zones) list.push_back(zone.name());
    }
    std::sort(list.begin(), list.end());
    return list;
  }();
  return names;
}

std::int64_t SecondsOf(int year, int month, int day, std::int64_t secondsOfDay) {
  const date::sys_days days{date::year{year} / date::month{static_cast<unsigned>(month)} /
                            date::day{static_cast<unsigned>(day)}};
  return std::int64_t{days.time_since_epoch().count()} * 86400 + secondsOfDay;
}

CivilTime CivilTimeOf(std::int64_t seconds) {
  const date::sys_seconds instant{std::chrono::seconds{seconds}};
  const date::sys_days day = date::floor<date::days>(instant);
  const date::year_month_day ymd{day};
  const auto ofDay = static_cast<int>((instant - day).count());
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), ofDay / 3600, ofDay / 60 % 60,
          ofDay % 60};
}

}  // namespace platform
