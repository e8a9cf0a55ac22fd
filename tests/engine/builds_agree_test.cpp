// The two engine builds agree on every value the program shows: the
// minutes of rise and set of the Sun and the Moon, the phase dates and
// clock texts, the equinox and solstice minutes. A disagreement is only
// acceptable as a neighbouring minute (a value within the 6-byte rounding
// margin of a minute boundary) and must stay rare.
#include <cstdlib>

#include "engine_fixture.h"

namespace zx_test {
namespace {

const Engine& Hardware() {
  // Created on the first call and kept for the rest of the run, so all the tests share one engine
  // of each build.
  static Engine e(platform::kHardwareEngineFile);
  return e;
}
const Engine& Software() {
  static Engine e(platform::kSoftwareEngineFile);
  return e;
}

// Minutes of the day, or -1 for the not-applicable mark.
int Minutes(int16_t hour, int16_t minute) { return hour == 88 ? -1 : hour * 60 + minute; }

// The second case is the step over midnight: 23:59 is minute 1439 and 00:00 is minute 0, which
// differ by 24 * 60 - 1.
bool NeighbouringMinutes(int a, int b) {
  const int d = std::abs(a - b);
  return d == 1 || d == 24 * 60 - 1;
}

// Counts the comparisons and those that differ. Each difference must be a neighbouring minute when
// it is checked, and ExpectRare judges their number at the end.
struct Tally {
  int compared = 0;
  int neighbours = 0;
  void Check(int hw, int sw, const std::string& what) {
    ++compared;
    if (hw == sw) return;
    EXPECT_TRUE(NeighbouringMinutes(hw, sw)) << what << ": hw " << hw << " sw " << sw;
    ++neighbours;
  }
  void ExpectRare() const {
    EXPECT_GT(compared, 0);
    // At most one difference in a thousand, written as a product to avoid integer division. With
    // fewer than 1000 comparisons none is allowed.
    EXPECT_LE(neighbours * 1000, compared) << neighbours << " of " << compared;
  }
};

TEST(BuildsAgree, RiseAndSetMinutes) {
  const Place places[] = {{51.5L, 0.1667L, 0},        // London
                          {-35.2833L, -149.1333L, 10},  // Canberra
                          {40.7167L, 74.0L, -5},        // New York
                          {64.1333L, 21.9333L, 0},      // Reykjavik
                          {1.2833L, -103.85L, 8}};      // Singapore
  // Country codes for the places above, matched by index.
  const int countries[] = {0, 9, 5, 8, 8};
  Tally tally;
  for (int year = 1753; year <= 2153; year += 3) {
    const int jan1 = Jan1Weekday(year);
    for (int month = 1; month <= 12; month += 1) {
      // Varies the day with year and month but keeps it within 1 to 28, so it exists in every
      // month. January 1753 gives 1 + 12276 % 28 = 13.
      const int day = 1 + (year * 7 + month * 5) % 28;
      for (int p = 0; p < 5; ++p) {
        for (bool sun : {true, false}) {
          const RiseSet h = Hardware().RiseAndSet(sun, jan1, countries[p], day, month, year,
                                                  places[p], false);
          const RiseSet s = Software().RiseAndSet(sun, jan1, countries[p], day, month, year,
                                                  places[p], false);
          const std::string what = std::to_string(day) + "." + std::to_string(month) + "." +
                                   std::to_string(year) + (sun ? " sun" : " moon") + " place " +
                                   std::to_string(p);
          // The status has to match exactly, since it decides what the hour and minute fields
          // mean. Status 1 carries no times to compare.
          ASSERT_EQ(h.status, s.status) << what;
          if (h.status == 1) continue;
          tally.Check(Minutes(h.riseHour, h.riseMinute), Minutes(s.riseHour, s.riseMinute), what);
          tally.Check(Minutes(h.setHour, h.setMinute), Minutes(s.setHour, s.setMinute), what);
        }
      }
    }
  }
  tally.ExpectRare();
}

TEST(BuildsAgree, PhaseDatesAndTexts) {
  int compared = 0, differing = 0;
  for (int year = 1753; year <= 2153; year += 2) {
    const int jan1 = Jan1Weekday(year);
    for (int month = 1; month <= 12; ++month) {
      for (bool approximate : {false, true}) {
        const PhaseResult h = Hardware().Phases(9, month, year, jan1, 10, false, true, approximate);
        const PhaseResult s = Software().Phases(9, month, year, jan1, 10, false, true, approximate);
        ASSERT_EQ(h.count, s.count) << month << "/" << year;
        ASSERT_EQ(h.nextDay, s.nextDay) << month << "/" << year;
        for (int i = 0; i < 6; ++i) {
          // Slots from count on are unused, except slot 5, which holds the first phase after the
          // month and is compared every time.
          if (i >= h.count && i != 5) continue;
          ASSERT_EQ(h.days[i], s.days[i]) << month << "/" << year;
          ASSERT_EQ(h.kinds[i], s.kinds[i]) << month << "/" << year;
          ++compared;
          // Only the clock text may differ by a minute. The day and kind were already required to
          // be equal, so a difference that moves a phase to another date fails.
          if (h.times[i] != s.times[i]) {
            ++differing;
            // The hour is the first two characters and the minute starts at the fourth.
            const int hm = std::stoi(h.times[i].substr(0, 2)) * 60 + std::stoi(h.times[i].substr(3));
            const int sm = std::stoi(s.times[i].substr(0, 2)) * 60 + std::stoi(s.times[i].substr(3));
            EXPECT_TRUE(NeighbouringMinutes(hm, sm)) << h.times[i] << " vs " << s.times[i];
          }
        }
      }
    }
  }
  EXPECT_LE(differing * 1000, compared);
}

TEST(BuildsAgree, EquinoxMinutes) {
  Tally tally;
  for (int year = 1753; year <= 2153; ++year) {
    for (int event = 0; event < 4; ++event) {
      const auto h = Hardware().Equinox(1, year, event, Jan1Weekday(year), 6, false);
      const auto s = Software().Equinox(1, year, event, Jan1Weekday(year), 6, false);
      // Day and month must be equal, so the one-minute allowance below does not extend to a change
      // of date.
      ASSERT_EQ(h.day, s.day) << year << " " << event;
      ASSERT_EQ(h.month, s.month) << year << " " << event;
      tally.Check(h.hour * 60 + h.minute, s.hour * 60 + s.minute, std::to_string(year));
    }
  }
  tally.ExpectRare();
}

}  // namespace
}  // namespace zx_test
