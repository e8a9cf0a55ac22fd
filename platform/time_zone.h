// The legal time of a place from the system's tz database (Debian's
// tzdata, read through Howard Hinnant's date/tz library): the UTC offset in
// force at any instant, the place's standard offset then, and whether
// summer time is in force.
//
// The zone files hold the changes up to 2037 and, after them, the rule that
// goes on (a POSIX TZ string); both are read, so the years up to the
// calendar's end keep their summer time.
//
// Standard time is the lower of the two offsets a zone's summer-time flag
// alternates between. That is what a user means by "standard": Ireland's
// GMT in winter (which the tz database files as a negative saving under
// Irish Standard Time in summer) is its standard time here, as London's is.
// A zone without summer time around an instant has its offset as standard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>


namespace platform {

// Seconds since 1970 January 1, 0h UT, leap seconds not counted.
using UtcSeconds = std::int64_t;

struct ZoneOffset {
  int minutes = 0;          // the offset in force, east of Greenwich
  int standardMinutes = 0;  // the place's standard offset at that instant
  bool summerTime = false;  // minutes > standardMinutes
  friend bool operator==(const ZoneOffset&, const ZoneOffset&) = default;
};

// A change of a zone's offset: the instant and the offset from then on.
struct OffsetChange {
  UtcSeconds at = 0;
  ZoneOffset after;
};

class TimeZone {
 public:
  // The zone `name` ("Europe/London") of the system's tz database, or
  // nullptr when the database lacks it or there is no database. Zones live
  // as long as the process; a name is looked up once.
  static const TimeZone* Find(std::string_view name);

  const std::string& Name() const { return name_; }

  // The offsets at the instant `utc`.
  ZoneOffset At(UtcSeconds utc) const;
  // The offset of the local clock time `localSeconds` (seconds since 1970
  // January 1, 0h, read on the zone's clock). A time the clock skips is
  // read with the offset before the change, one it shows twice with the
  // earlier (summer) offset.
  ZoneOffset AtLocal(std::int64_t localSeconds) const;
  // The changes of the offset in force in [from, to), in time order.
  std::vector<OffsetChange> Changes(UtcSeconds from, UtcSeconds to) const;

  struct Source;
  explicit TimeZone(std::unique_ptr<Source> source);
  ~TimeZone();
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::unique_ptr<Source> source_;
  std::string name_;
};

// Whether the system has a tz database at all (tzdata installed).
bool HasTimeZoneDatabase();

// Reads the tz database's list of zones on a thread of its own, which
// takes a millisecond or two, so that the first zone looked up finds it
// read; the thread is joined when the returned object goes.
std::jthread ReadTimeZoneDatabaseAhead();

// The release of this computer's tz database ("2026f"); "" without one.
std::string TimeZoneDatabaseVersion();

// The names of every zone of the database, sorted ("Africa/Abidjan" ..),
// links ("US/Eastern") left out; empty without a database.
const std::vector<std::string>& TimeZoneNames();

// Seconds since 1970 January 1, 0h, of a proleptic Gregorian date and a
// time of day in seconds (any sign; used for UT and for local clocks).
std::int64_t SecondsOf(int year, int month, int day, std::int64_t secondsOfDay = 0);

// The date and the time of day of a count of SecondsOf.
struct CivilTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};
CivilTime CivilTimeOf(std::int64_t seconds);

}  // namespace platform
