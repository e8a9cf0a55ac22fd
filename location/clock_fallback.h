// What the user is told, once in a run, when the home place's clock cannot
// follow the tz database: this computer has no tz database at all, or the
// zone stored with the user's own city is not in it. The clock then keeps
// the place's listed zone and its country's summer-time rule; no file is
// changed on that account.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "model/home_location.h"

namespace location {

// The fallbacks already told of in this run.
struct ClockFallbackNotices {
  bool databaseMissingTold = false;
  std::set<std::string> unknownZonesTold;
};

// The message for `home`'s clock when it falls back and this run has not
// yet said so (`hasDatabase`: whether this computer has a tz database);
// records it in `told`. Nothing when the clock follows its zone, or the
// fallback was told before.
std::optional<std::string> ClockFallbackMessage(const HomeLocation& home, bool hasDatabase,
                                                ClockFallbackNotices& told);

}  // namespace location
