#include "platform/time_zone.h"

#include <date/tz.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace platform {

// The rule a zone file closes with (RFC 8536's footer, a POSIX TZ string)
// when it has summer time: the two offsets, and the local day and clock
// time of each change of a year.
struct ClosingRule {
  struct Change {
    // 'M' month.week.weekday (week 5 the last, weekday 0 Sunday); 'J' day
    // 1..365, 29 February not counted; 'D' day 0..365.
    char form = 'M';
    int month = 0, week = 0, weekday = 0, day = 0;
    std::chrono::seconds time{2 * 3600};  // on the clock before the change
  };
  std::chrono::seconds standard{}, summer{};  // east of Greenwich
  Change start, end;                          // into summer time, out of it
};

namespace {

using std::chrono::seconds;
using Instant = date::sys_seconds;

// The folder of the system's zone files.
constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";
// The zone list of tzdata's own compact source: its "Z name ..." lines are
// the zones, its "L target name" lines the links.
constexpr const char* kZoneSourceFile = "tzdata.zi";
// date/tz ends the last listed period of a zone at its calendar's last
// year; a period still running in the year 10000 is that one.
const Instant kOpenEnded{date::sys_days{date::year{10000} / 1 / 1}};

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

// Reads a POSIX TZ string: name offset [name [offset] ,change[/time],change[/time]].
class TzStringReader {
 public:
  explicit TzStringReader(std::string_view text) : text_(text) {}

  // The closing rule, or nothing for a zone without summer time or a
  // string this does not read.
  std::optional<ClosingRule> Rule() {
    ClosingRule rule;
    seconds west{};
    if (!Name() || !Time(west)) return std::nullopt;
    rule.standard = -west;
    if (!Name()) return std::nullopt;
    rule.summer = rule.standard + std::chrono::hours{1};
    if (!Next(',')) {
      if (!Time(west)) return std::nullopt;
      rule.summer = -west;
      if (!Next(',')) return std::nullopt;
    }
    if (!Change(rule.start) || !Next(',') || !Change(rule.end) || at_ != text_.size()) {
      return std::nullopt;
    }
    return rule;
  }

 private:
  bool Next(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // "<-04>" or letters.
  bool Name() {
    if (Next('<')) {
      const std::size_t close = text_.find('>', at_);
      if (close == std::string_view::npos) return false;
      at_ = close + 1;
      return true;
    }
    const std::size_t first = at_;
    while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])) != 0) ++at_;
    return at_ > first;
  }
  bool Number(int& value) {
    const std::size_t first = at_;
    value = 0;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) != 0) {
      value = value * 10 + (text_[at_++] - '0');
      if (value > 9999) return false;
    }
    return at_ > first;
  }
  // [+-]hh[:mm[:ss]]
  bool Time(seconds& time) {
    const bool negative = Next('-');
    if (!negative) Next('+');
    int hours = 0, minutes = 0, secs = 0;
    if (!Number(hours)) return false;
    if (Next(':') && (!Number(minutes) || (Next(':') && !Number(secs)))) return false;
    time = seconds{(hours * 60 + minutes) * 60 + secs};
    if (negative) time = -time;
    return true;
  }
  // Mm.w.d, Jn or n, then [/time].
  bool Change(ClosingRule::Change& change) {
    if (Next('M')) {
      change.form = 'M';
      if (!Number(change.month) || !Next('.') || !Number(change.week) || !Next('.') ||
          !Number(change.weekday) || change.month < 1 || change.month > 12 || change.week < 1 ||
          change.week > 5 || change.weekday > 6) {
        return false;
      }
    } else {
      change.form = Next('J') ? 'J' : 'D';
      if (!Number(change.day) || change.day > 365 || (change.form == 'J' && change.day < 1)) {
        return false;
      }
    }
    return !Next('/') || Time(change.time);
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The closing rule of the zone file `name`, or nullptr when it has none
// with summer time (or the file is not one of version 2 or later).
std::shared_ptr<const ClosingRule> ReadClosingRule(const std::string& name) {
  std::ifstream file(std::string(kZoneDirectory) + "/" + name, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.size() < 6 || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2' ||
      bytes.back() != '\n') {
    return nullptr;
  }
  // The file ends with the rule on a line of its own.
  const std::size_t opening = bytes.rfind('\n', bytes.size() - 2);
  if (opening == std::string::npos) return nullptr;
  const std::size_t length = bytes.size() - 2 - opening;
  const std::optional<ClosingRule> rule =
      TzStringReader(std::string_view(bytes).substr(opening + 1, length)).Rule();
  return rule ? std::make_shared<const ClosingRule>(*rule) : nullptr;
}

// The local day of `change` in `year`.
date::local_days DayOf(const ClosingRule::Change& change, int year) {
  const date::year y{year};
  const date::local_days january1{y / 1 / 1};
  if (change.form == 'J') {
    const bool afterFebruary29 = y.is_leap() && change.day >= 60;
    return january1 + date::days{change.day - (afterFebruary29 ? 0 : 1)};
  }
  if (change.form == 'D') return january1 + date::days{change.day};
  const date::month month{static_cast<unsigned>(change.month)};
  const date::weekday weekday{static_cast<unsigned>(change.weekday)};
  if (change.week == 5) return date::local_days{y / month / weekday[date::last]};
  return date::local_days{y / month / weekday[static_cast<unsigned>(change.week)]};
}

Instant InstantOf(const ClosingRule::Change& change, int year, seconds offsetBefore) {
  return Instant{(DayOf(change, year) + change.time).time_since_epoch() - offsetBefore};
}

// A stretch of time with one offset, [begin, end).
struct Period {
  Instant begin, end;
  seconds offset;
  bool summerFlag;  // a saving other than 0 (negative for Ireland's winter)
};

// The periods of a zone: those its file lists, then those of its closing
// rule.
class Periods {
 public:
  Periods(const date::time_zone& zone, const ClosingRule* rule) : zone_(zone), rule_(rule) {}

  Period At(Instant t) const {
    const date::sys_info info = zone_.get_info(t);
    const Period listed{info.begin, info.end, info.offset, info.save != std::chrono::minutes{0}};
    if (rule_ == nullptr || listed.end < kOpenEnded) return listed;
    // The changes of the years around t, in time order.
    const int year = static_cast<int>(date::year_month_day{date::floor<date::days>(t)}.year());
    struct Mark {
      Instant at;
      bool summer;
    };
    std::array<Mark, 6> marks;
    for (std::size_t i = 0; i < 3; ++i) {
      const int y = year - 1 + static_cast<int>(i);
      marks[2 * i] = {InstantOf(rule_->start, y, rule_->standard), true};
      marks[2 * i + 1] = {InstantOf(rule_->end, y, rule_->summer), false};
    }
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.at < b.at; });
    Period period = listed;
    for (const Mark& mark : marks) {
      if (mark.at > t) {
        period.end = mark.at;
        break;
      }
      period.begin = std::max(mark.at, listed.begin);
      period.summerFlag = mark.summer;
      period.offset = mark.summer ? rule_->summer : rule_->standard;
    }
    return period;
  }

  // The period next to `period` whose summer-time flag is the other one:
  // the one before, else the one after; `period` itself when neither is.
  Period OtherHalf(const Period& period) const {
    const Period before = At(period.begin - seconds{1});
    if (before.summerFlag != period.summerFlag && before.end == period.begin) return before;
    const Period after = At(period.end);
    if (after.summerFlag != period.summerFlag && after.begin == period.end) return after;
    return period;
  }

  ZoneOffset OffsetOf(const Period& period) const {
    ZoneOffset offset;
    offset.minutes = Minutes(period.offset);
    offset.standardMinutes = std::min(offset.minutes, Minutes(OtherHalf(period).offset));
    offset.summerTime = offset.minutes > offset.standardMinutes;
    return offset;
  }

 private:
  const date::time_zone& zone_;
  const ClosingRule* rule_;
};

}  // namespace

TimeZone::TimeZone(const date::time_zone* zone)
    : zone_(zone), name_(zone->name()), closingRule_(ReadClosingRule(name_)) {}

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
  const Periods periods(*zone_, closingRule_.get());
  return periods.OffsetOf(periods.At(Instant{seconds{utc}}));
}

ZoneOffset TimeZone::AtLocal(std::int64_t localSeconds) const {
  const Periods periods(*zone_, closingRule_.get());
  const seconds local{localSeconds};
  // From the period of a day before on, the first whose clock shows the
  // time: for a repeated hour the earlier, summer one. A skipped time
  // falls between a period's clock and the next one's: the period before.
  Period period = periods.At(Instant{local - date::days{1}});
  while (local >= period.end.time_since_epoch() + period.offset) {
    const Period next = periods.At(period.end);
    if (local < next.begin.time_since_epoch() + next.offset) break;
    period = next;
  }
  return periods.OffsetOf(period);
}

std::vector<OffsetChange> TimeZone::Changes(UtcSeconds from, UtcSeconds to) const {
  const Periods periods(*zone_, closingRule_.get());
  std::vector<OffsetChange> changes;
  Period period = periods.At(Instant{seconds{from}});
  int minutes = Minutes(period.offset);
  while (period.end < Instant{seconds{to}}) {
    period = periods.At(period.end);
    if (Minutes(period.offset) != minutes) {
      changes.push_back({period.begin.time_since_epoch().count(), periods.OffsetOf(period)});
      minutes = Minutes(period.offset);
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
    std::ifstream source(std::string(kZoneDirectory) + "/" + kZoneSourceFile);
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

}  // namespace platform
