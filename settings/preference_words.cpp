/*
 * Packs the settings shown in the Preferences dialog into nine words and unpacks them again. The
 * two functions mirror each other: word order and bit positions must match in both, and must
 * follow kPreferenceGroups, or a button would change the wrong setting.
 */
#include "settings/preference_words.h"

namespace settings {

namespace {

// i must be 0 to 15, or the bit is lost in the 16-bit result.
uint16_t Bit(bool set, int i) {
  return set ? static_cast<uint16_t>(1u << static_cast<unsigned>(i)) : uint16_t{0};
}
bool Has(uint16_t word, int i) {
  return ((static_cast<unsigned>(word) >> static_cast<unsigned>(i)) & 1u) != 0;
}

// The lowest set bit below `count`, else `count`: the group's last choice.
int16_t Choice(uint16_t word, int count) {
  // With count 3, word 4 gives 2, while word 8 and word 0 both give 3; the last choice needs no
  // test of its own. If several bits are set, the lowest wins.
  for (int i = 0; i < count; ++i) {
    if (Has(word, i)) return static_cast<int16_t>(i);
  }
  return static_cast<int16_t>(count);
}

}  // namespace

PreferenceWords PreferenceWordsOf(const Settings& s) {
  return {
      static_cast<uint16_t>(s.Use24HourClock ? 2 : 1),
      static_cast<uint16_t>(s.DayMonthOrder ? 1 : 2),
      static_cast<uint16_t>(Bit(s.IconShowsTime, 0) | Bit(s.IconShowsMoon, 1) |
                            Bit(s.AlwaysOnTop, 2)),
      static_cast<uint16_t>(Bit(s.ShowNationalEvents, 0) | Bit(s.ShowChristianEvents, 1) |
                            Bit(s.ShowWorldwideEvents, 2) | Bit(s.ShowSaints, 3)),
      static_cast<uint16_t>(Bit(s.ShowMoonPhases, 0) | Bit(s.ShowWeekNumbers, 1) |
                            Bit(s.ShowEarthPosition, 2)),
      Bit(true, s.DistanceUnit),
      Bit(true, s.TwilightType),
      Bit(true, s.Country),
      static_cast<uint16_t>(Bit(s.ApproximatePhases, 0) | Bit(s.DisableDst, 1) |
                            Bit(s.HourlyChime, 2)),
  };
}

void ApplyPreferenceWords(const PreferenceWords& w, Settings& s) {
  // Only the exact value 1 selects the 12-hour clock, so an empty word means 24 hours; the next
  // line likewise needs exactly 1 for day before month.
  s.Use24HourClock = w[0] != 1;
  s.DayMonthOrder = w[1] == 1;
  s.IconShowsTime = Has(w[2], 0);
  s.IconShowsMoon = Has(w[2], 1);
  s.AlwaysOnTop = Has(w[2], 2);
  s.ShowNationalEvents = Has(w[3], 0);
  s.ShowChristianEvents = Has(w[3], 1);
  s.ShowWorldwideEvents = Has(w[3], 2);
  s.ShowSaints = Has(w[3], 3);
  s.ShowMoonPhases = Has(w[4], 0);
  s.ShowWeekNumbers = Has(w[4], 1);
  s.ShowEarthPosition = Has(w[4], 2);
  s.DistanceUnit = Choice(w[5], 3);
  s.TwilightType = Choice(w[6], 2);
  // kLastCountry is the highest value, not the number of countries, so bits 0 to 9 are tested and
  // 10 is the fallback.
  s.Country = Choice(w[7], kLastCountry);
  s.ApproximatePhases = Has(w[8], 0);
  s.DisableDst = Has(w[8], 1);
  s.HourlyChime = Has(w[8], 2);
}

}  // namespace settings
