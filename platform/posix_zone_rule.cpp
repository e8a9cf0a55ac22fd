// Built as C++17: the ptz.h of date/tz 3.0.1 names hh_mm_ss unqualified
// where C++20's <chrono> has one too.
#include "platform/posix_zone_rule.h"

#include <date/ptz.h>

namespace platform {
namespace {

// A rule without summer time gives one period for all time, whose saving
// the reader leaves unset: it has none.
date::sys_info Mended(date::sys_info info) {
  if (info.end >= date::sys_days{date::year{9999} / 1 / 1}) info.save = std::chrono::minutes{0};
  return info;
}

class Rule final : public PosixZoneRule {
 public:
  explicit Rule(const std::string& text) : zone_(text) {}
  date::sys_info InfoAt(date::sys_seconds at) const override { return Mended(zone_.get_info(at)); }
  date::local_info InfoAt(date::local_seconds at) const override {
    date::local_info info = zone_.get_info(at);
    info.first = Mended(info.first);
    info.second = Mended(info.second);
    return info;
  }

 private:
  Posix::time_zone zone_;
};

}  // namespace

std::unique_ptr<PosixZoneRule> PosixZoneRule::Parse(const std::string& text) {
  try {
    return std::make_unique<Rule>(text);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace platform
