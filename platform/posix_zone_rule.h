// The rule a zone file of the tz database gives for the years after the
// changes it lists: a POSIX TZ string such as "GMT0BST,M3.5.0/1,M10.5.0",
// read by date/tz's Posix::time_zone.
#pragma once

#include <date/tz.h>

#include <memory>
#include <string>

namespace platform {

class PosixZoneRule {
 public:
  // The rule of `text`, or nullptr for a text the reader does not take.
  static std::unique_ptr<PosixZoneRule> Parse(const std::string& text);
  virtual ~PosixZoneRule() = default;

  virtual date::sys_info InfoAt(date::sys_seconds at) const = 0;
  virtual date::local_info InfoAt(date::local_seconds at) const = 0;
};

}  // namespace platform
