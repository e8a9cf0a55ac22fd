// The "WORLD_ZONES" dialog ("World Time Zones"): the zone table in four
// framed columns as it stands at an instant, closed with OK.
#pragma once

#include "platform/time_zone.h"

namespace platform {
class Window;
}

namespace location {

inline constexpr const char* kWorldZonesTemplate = "WORLD_ZONES";

// Shows the table with each row's offset in force at `utc`
// (WorldZoneRowsAt) and returns when the user closes it.
void ShowWorldZones(platform::Window* owner, platform::UtcSeconds utc);

}  // namespace location
