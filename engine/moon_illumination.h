// How the Moon looks: the lit fraction of its disk and the position angle of
// its bright limb.
#pragma once

#include "real_type.h"

namespace ephem {

// Illuminated fraction, 0 (new) to 1 (full), at Julian Day jd, from the
// phase angle of the short formula.
Real CalcMoonsFraction(Real jd);

// Position angle of the bright limb, degrees 0..360 from north through
// east, from the Sun's and the Moon's right ascension and declination.
Real MoonsAngle(Real sunRa, Real sunDec, Real moonRa, Real moonDec);

}  // namespace ephem
