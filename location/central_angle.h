// How far apart two places on the Earth are.
#pragma once

#include "location/apply_city_record.h"

namespace location {

// The angle at the Earth's centre between places `a` and `b`, in radians
// (haversine form, sound for places close together).
long double CentralAngle(Coordinates a, Coordinates b);

}  // namespace location
