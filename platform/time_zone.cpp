#include "platform/time_zone.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/posix_zone_rule.h"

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

// The periods of the zone's file end with the last change it lists (2037
// for zones with summer time); the rule after it, a POSIX TZ string on the
// file's last line, gives the periods from then on.
constexpr const char* kZoneDirectory = "/usr/share/zoneinfo/";

std::string RuleAfterTheListedChanges(const std::string& name) {
  std::ifstream file(kZoneDirectory + name, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Version 2 and later files end in "\n<TZ string>\n".
  if (bytes.size() < 6 || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2' ||
      bytes.back() != '\n') {
    return {};
  }
  const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
  if (start == std::string::npos) return {};
  return bytes.substr(start + 1, bytes.size() - start - 2);
}

// Whether a period goes on for ever: the last listed one, after whose start
// only the rule counts, or one of a rule without summer time.
bool EndsNever(const date::sys_info& info) {
  return info.end >= date::sys_days{date::year{9999} / 1 / 1};
}

}  // namespace

struct TimeZone::Source {
  const date::time_zone* listed;
  std::unique_ptr<PosixZoneRule> rule;

  date::sys_info Info(Instant at) const {
    date::sys_info info = listed->get_info(at);
    if (!rule || !EndsNever(info)) return info;
    date::sys_info ruled = rule->InfoAt(at);
    ruled.begin = std::max(ruled.begin, info.begin);  // the listed change comes first
    return ruled;
  }

  date::local_info Info(date::local_seconds at) const {
    const date::local_info local = listed->get_info(at);
    if (!rule || !EndsNever(local.first)) return local;
    return rule->InfoAt(at);
  }

  // The period next to `info` whose summer-time flag is the other one: the
  // one before, else the one after; `info` itself when neither is.
  date::sys_info OtherHalf(const date::sys_info& info) const {
    const date::sys_info before = Info(info.begin - seconds{1});
    if (IsSummerFlag(before) != IsSummerFlag(info)) return before;
    if (EndsNever(info)) return info;  // nothing comes after it
    const date::sys_info after = Info(info.end);
    if (IsSummerFlag(after) != IsSummerFlag(info)) return after;
    return info;
  }

  ZoneOffset OffsetOf(const date::sys_info& info) const {
    const date::sys_info other = OtherHalf(info);
    ZoneOffset offset;
    offset.minutes = Minutes(info.offset);
    offset.standardMinutes = std::min(offset.minutes, Minutes(other.offset));
    offset.summerTime = offset.minutes > offset.standardMinutes;
    return offset;
  }
};

TimeZone::TimeZone(std::unique_ptr<Source> source)
    : source_(std::move(source)), name_(source_->listed->name()) {}

TimeZone::~TimeZone() = default;

const TimeZone* TimeZone::Find(std::string_view name) {
  static std::map<std::string, std::unique_ptr<TimeZone>, std::less<>> found;
  if (auto known = found.find(name); known != found.end()) return known->second.get();
  std::unique_ptr<TimeZone> zone;
  if (HasTimeZoneDatabase() && !name.empty()) {
    try {
      auto source = std::make_unique<Source>(Source{date::locate_zone(name), nullptr});
      // A rule the reader does not take leaves the listed changes only.
      if (const std::string rule = RuleAfterTheListedChanges(source->listed->name());
          !rule.empty()) {
        source->rule = PosixZoneRule::Parse(rule);
      }
      zone = std::make_unique<TimeZone>(std::move(source));
    } catch (...) {
      // not in the database
    }
  }
  return found.emplace(std::string(name), std::move(zone)).first->second.get();
}

ZoneOffset TimeZone::At(UtcSeconds utc) const {
  return source_->OffsetOf(source_->Info(Instant{seconds{utc}}));
}

ZoneOffset TimeZone::AtLocal(std::int64_t localSeconds) const {
  const date::local_info local = source_->Info(date::local_seconds{seconds{localSeconds}});
  // Unique and ambiguous times take the first period (for a repeated hour
  // the earlier, summer one); a skipped time the period before the change.
  return source_->OffsetOf(local.first);
}

std::vector<OffsetChange> TimeZone::Changes(UtcSeconds from, UtcSeconds to) const {
  std::vector<OffsetChange> changes;
  date::sys_info info = source_->Info(Instant{seconds{from}});
  int minutes = Minutes(info.offset);
  while (info.end < Instant{seconds{to}}) {
    info = source_->Info(info.end);
    if (Minutes(info.offset) != minutes) {
      changes.push_back({info.begin.time_since_epoch().count(), source_->OffsetOf(info)});
      minutes = Minutes(info.offset);
    }
  }
  return changes;
}

bool HasTimeZoneDatabase() { return Database() != nullptr; }

std::jthread ReadTimeZoneDatabaseAhead() {
  return std::jthread([] { (void)Database(); });
}

std::string TimeZoneDatabaseVersion() {
  // tzdata's compact source begins "# version 2026f" (date/tz reports
  // "unknown" for the system's zone files).
  if (Database() == nullptr) return "";
  std::ifstream source(kZoneSourceFile);
  std::string line;
  std::getline(source, line);
  constexpr std::string_view kPrefix = "# version ";
  return line.starts_with(kPrefix) ? line.substr(kPrefix.size()) : "";
}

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
