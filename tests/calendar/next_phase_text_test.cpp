// The next-phase line: which phase counts as the next one, and both forms.
#include "calendar/next_phase_text.h"

#include <gtest/gtest.h>

#include "model/country_code.h"
#include "engine_fixture.h"

namespace calendar {
namespace {

constexpr auto kNarrow = PhaseTextForm::kNarrow;
constexpr auto kWide = PhaseTextForm::kWide;

class NextPhaseWithEngine : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(NextPhaseWithEngine);

// Greenwich, England, exact phases, March 1996. The last quarter of
// 12 March falls at 17:14:35 (the lunation formula's 17:15:37 dynamical
// time less the 62 seconds of delta T for 1996); minutes are cut, not
// rounded.
TEST_P(NextPhaseWithEngine, Greenwich1996) {
  struct Case {
    bool use24, dayFirst;
    PhaseTextForm form;
    ClockReading moment;
    const char* text;
  };
  const Case cases[] = {
      {false, true, kNarrow, {{5, 3, 1996}, 9, 22}, "Full Moon: Tue, 5 Mar at 9:23 am"},
      {false, true, kNarrow, {{5, 3, 1996}, 9, 23}, "Last Quarter: Tue, 12 Mar at 5:15 pm"},
      {false, true, kNarrow, {{28, 3, 1996}, 14, 30}, "Full Moon: Thu, 4 Apr at 1:08 am"},
      {false, true, kWide, {{5, 3, 1996}, 9, 22}, "Full Moon:  Tue,  5  Mar  at  9:23 am"},
      {true, false, kWide, {{28, 3, 1996}, 14, 30}, "Full Moon:  Thu,  Apr  4  at  01:08"},
      {true, false, kNarrow, {{3, 3, 1996}, 14, 30}, "Full Moon: Tue, Mar 5 at 09:23"},
  };
  for (const Case& c : cases) {
    PhaseInputs inputs;
    inputs.Country = kEngland;
    inputs.Zone = real48::Make(0);
    inputs.Use24HourClock = c.use24;
    EXPECT_EQ(NextPhaseText(engine().library(), inputs, c.dayFirst, c.form, c.moment), c.text)
        << c.moment.Date.Day << "/" << c.moment.Date.Month << " " << c.moment.Hour << ":"
        << c.moment.Minute;
  }
}

// A month of phases as the engine lays them out, with a new moon at
// 12:07 am on the 10th and a first quarter at 12:30 pm on the 17th.
MonthPhases SampleMonth() {
  MonthPhases phases;
  phases.PhaseCount = 2;
  phases.PhaseDays = {10, 17, 0, 0, 0, 2};
  phases.PhaseKinds = {kNewMoon, kFirstQuarter, 0, 0, 0, kFullMoon};
  phases.PhaseTimes = {"12:07 am", "12:30 pm", "", "", "", "11:45 pm"};
  phases.NextPhaseDay = 2;
  phases.NextPhaseMonth = 8;
  phases.NextPhaseYear = 1996;
  return phases;
}

TEST(NextPhaseText, NoonAndMidnightHoursOfTheTwelveHourClock) {
  struct Case {
    ClockReading moment;
    const char* text;
  };
  const Case cases[] = {
      {{{10, 7, 1996}, 0, 6}, "New Moon: Wed, 10 Jul at 12:07 am"},
      {{{10, 7, 1996}, 0, 7}, "First Quarter: Wed, 17 Jul at 12:30 pm"},
      {{{17, 7, 1996}, 12, 29}, "First Quarter: Wed, 17 Jul at 12:30 pm"},
      {{{17, 7, 1996}, 12, 30}, "Full Moon: Fri, 2 Aug at 11:45 pm"},
      {{{31, 7, 1996}, 23, 59}, "Full Moon: Fri, 2 Aug at 11:45 pm"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextPhaseText(SampleMonth(), c.moment, false, true, kNarrow), c.text)
        << c.moment.Date.Day << " " << c.moment.Hour << ":" << c.moment.Minute;
}

}  // namespace
}  // namespace calendar
