// The mark an hour or minute carries when a rise, set or phase does not
// happen on the local day: the engine writes it (EPHEM_NOT_APPLICABLE_MARK)
// and the program's texts test for it.
#pragma once

#include "engine/ephem.h"

namespace calendar {

inline constexpr int kNoEventMark = EPHEM_NOT_APPLICABLE_MARK;
static_assert(kNoEventMark == 88);

}  // namespace calendar
