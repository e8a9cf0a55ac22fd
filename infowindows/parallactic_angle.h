// The parallactic angle: the angle at a body between the direction to the
// celestial north pole and the direction to the observer's zenith,
// positive when the body stands west of the meridian. An angle on the sky
// counted from north through east becomes one counted from the zenith
// (the "up" of an observer looking at the body) by taking it off.
#pragma once

namespace infowindows {

// Degrees, -180..180, for an observer at `latitude` (degrees north) and a
// body at `declination`, `altitude` and `azimuth` (degrees; the azimuth
// from north through east). Undefined at the zenith and at the poles.
long double ParallacticAngle(long double latitude, long double declination,
                             long double altitude, long double azimuth);

}  // namespace infowindows
