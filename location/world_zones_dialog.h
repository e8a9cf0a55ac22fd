// The "WORLD_ZONES" dialog ("World Time Zones"): the zone table in four
// framed columns, closed with OK.
#pragma once

namespace platform {
class Window;
}

namespace location {

inline constexpr const char* kWorldZonesTemplate = "WORLD_ZONES";

void RegisterWorldZonesTemplate();

void ShowWorldZones(platform::Window* owner);

}  // namespace location
