// The Preferences dialog's transfer: nine 16-bit bit sets, one for each
// group of buttons, bit i standing for the i-th button of the group counted
// from the group's first id.
#pragma once

#include <array>
#include <cstdint>

#include "settings/settings.h"

namespace settings {

inline constexpr std::size_t kPreferenceGroupCount = 9;
using PreferenceWords = std::array<uint16_t, kPreferenceGroupCount>;

// A group of buttons with consecutive ids, and whether they are radio
// buttons (one bit set) or check boxes (any bits).
struct PreferenceGroup {
  int firstId, lastId;
  bool radio;
};

// Word k belongs to group k:
//   0  700-701  12-hour / 24-hour clock
//   1  702-703  DD/MM/YY / MM/DD/YY
//   2  704-706  icon shows the time, the moon; always on top
//   3  707-710  national, Christian, worldwide events, saints
//   4  711-713  moon phases, week numbers, Earth position
//   5  714-717  miles, kilometres, Earth radii, AU
//   6  718-720  civil, nautical, astronomical twilight
//   7  721-731  the events country, England to New Zealand
//   8  732-734  approximate phases, no daylight saving, hourly chime
inline constexpr std::array<PreferenceGroup, kPreferenceGroupCount> kPreferenceGroups = {{
    {700, 701, true},
    {702, 703, true},
    {704, 706, false},
    {707, 710, false},
    {711, 713, false},
    {714, 717, true},
    {718, 720, true},
    {721, 731, true},
    {732, 734, false},
}};

// The words the dialog opens with.
PreferenceWords PreferenceWordsOf(const Settings& settings);

// The settings the words of a dialog closed with OK stand for. A radio
// group with no bit set takes its last choice (24-hour clock, MM/DD/YY, AU,
// astronomical, New Zealand); the other settings are left as they are.
void ApplyPreferenceWords(const PreferenceWords& words, Settings& settings);

}  // namespace settings
