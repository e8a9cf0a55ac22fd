// The moon-phases window's rows: texts, weekdays, columns on either clock
// and in either date order, the picture of each phase, and the caption.
#include "infowindows/moon_phase_rows.h"

#include <gtest/gtest.h>

namespace infowindows {
namespace {

// January 1996 begins on a Monday; a phase of each kind and a fifth row.
calendar::MonthPhases JanuaryPhases() {
  calendar::MonthPhases p;
  p.PhaseCount = 5;
  p.PhaseDays = {5, 13, 20, 27, 31, 4};
  p.PhaseKinds = {2, 3, 0, 1, 2, 3};
  p.PhaseTimes = {"07:23 pm", "08:46 pm", "12:51 pm", "11:14 am", "01:02 am", "x"};
  return p;
}

TEST(MoonPhaseRows, TextsPicturesAndPlaces) {
  const MoonPhasesView view = MoonPhasesViewOf(JanuaryPhases(), 1, 1996, "+01.0", false, false);
  EXPECT_EQ(view.Caption, "Moon Phases: 1996 (+01.0)");
  ASSERT_EQ(view.Rows.size(), 5u);
  struct Row {
    const char* label;
    int labelX;
    const char* picture;
    const char* date;
  };
  const Row expected[] = {
      {"Full Moon:  Fri  ", 63, "BITMAP_3", "Jan  05  at  07:23 pm"},
      {"Last Quarter:  Sat  ", 51, "BITMAP_2", "Jan  13  at  08:46 pm"},
      {"New Moon:  Sat  ", 57, "BITMAP_4", "Jan  20  at  12:51 pm"},
      {"First Quarter:  Sat  ", 52, "BITMAP_1", "Jan  27  at  11:14 am"},
      {"Full Moon:  Wed  ", 63, "BITMAP_3", "Jan  31  at  01:02 am"},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    const MoonPhaseRow& row = view.Rows[i];
    EXPECT_EQ(row.Label, expected[i].label) << i;
    EXPECT_EQ(row.LabelX, expected[i].labelX) << i;
    EXPECT_EQ(row.Picture, expected[i].picture) << i;
    EXPECT_EQ(row.DateText, expected[i].date) << i;
    EXPECT_EQ(row.DateX, 147) << i;
    EXPECT_EQ(row.Top, 22 * static_cast<int>(i)) << i;
    EXPECT_EQ(row.TextY, row.Top + 3) << i;
    EXPECT_EQ(row.PictureY, row.Top + 1) << i;
  }
  EXPECT_EQ(view.Rows[4].TextY, 91);  // the fifth row, below the last separator
}

TEST(MoonPhaseRows, TheDayFirstAndThe24HourClock) {
  calendar::MonthPhases p = JanuaryPhases();
  p.PhaseCount = 1;
  p.PhaseTimes[0] = "19:23";
  const MoonPhasesView view = MoonPhasesViewOf(p, 1, 1996, "-05.0", true, true);
  ASSERT_EQ(view.Rows.size(), 1u);
  EXPECT_EQ(view.Rows[0].DateText, "05  Jan  at  19:23");
  EXPECT_EQ(view.Rows[0].LabelX, 63 + 8);
  EXPECT_EQ(view.Rows[0].DateX, 147 + 8);
  EXPECT_EQ(view.Caption, "Moon Phases: 1996 (-05.0)");
}

TEST(MoonPhaseRows, AMonthWithoutPhasesHasNoRows) {
  EXPECT_TRUE(MoonPhasesViewOf(calendar::MonthPhases{}, 3, 1996, "+00.0", false, true).Rows.empty());
}

}  // namespace
}  // namespace infowindows
