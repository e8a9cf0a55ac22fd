#include "reports/sunrise_report.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "platform/time_zone.h"
#include "reports/twilight.h"

namespace reports {
namespace {

using zx_test::London;
using zx_test::Spaces;

class SunriseReportBuilds : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(SunriseReportBuilds);

// Lines 7.. are the days of the first month; `day` of it is line 6 + day.
const std::string& DayLine(const ReportText& report, int day) { return report.Lines[5 + day]; }

// Where the parts of an indented day line begin: the date part is 20
// characters, then dawn (8), the sun (14), dusk (7), the moon (20) and the
// lit percentage (4).
constexpr std::size_t kDawn = 20, kSun = 28, kDusk = 42, kMoon = 49;

// London, England, 1996, civil twilight, indent, day before month, March.
TEST_P(SunriseReportBuilds, LondonMarch1996) {
  const ReportText report = SunriseReport(engine().library(), London(3, 1996));
  const auto& lines = report.Lines;
  ASSERT_EQ(lines.size(), 69u);
  EXPECT_EQ(report.FileName, "SUNRISE.TXT");
  EXPECT_EQ(lines[2], Spaces(18) + "London, England at [51\xb0" "30'N], [000\xb0" "06'W]");
  EXPECT_EQ(lines[4], Spaces(3) + "     Date         Dawn   Sunrise/Set   Dusk      "
                                  "Moonrise/Set     Illum");
  EXPECT_EQ(lines[5], "");
  // The moon sets before it rises; CALCMOONSFRACTION gives 0.828 at 0h UT.
  EXPECT_EQ(DayLine(report, 1),
            "   Fri  1 Mar 1996:  06:12  06:45  17:41  18:14  S: 04:28  R: 14:00   83%");
  // The moon does not set on 24 March.
  EXPECT_EQ(DayLine(report, 24).substr(kMoon), "R: 08:32  S: *****   22%");
  // British Summer Time begins on 31 March.
  EXPECT_EQ(DayLine(report, 31).substr(kSun, 14), "06:38  19:32  ");
  EXPECT_EQ(lines[37], Spaces(3) + std::string(70, '-'));
  // 30 April's dusk lies less than half a minute before 21:00.
  EXPECT_EQ(lines[67].substr(0, 47), "   Tue 30 Apr 1996:  04:56  05:34  20:22  21:00");
  EXPECT_EQ(lines[68], "");
  for (int line = 6; line < 68; ++line) {
    if (line != 37) {
      EXPECT_EQ(lines[line].size(), 73u) << line;
    }
  }
}

// Astronomical twilight: the sun stays less than 18° below the horizon
// from 1 June to 20 July.
TEST_P(SunriseReportBuilds, LondonJuneWithAstronomicalTwilight) {
  ReportInputs in = London(6, 1996);
  in.TwilightType = 2;
  const ReportText report = SunriseReport(engine().library(), in);
  for (int line = 6; line < 6 + 30 + 1 + 20; ++line) {
    if (line == 36) continue;  // the separator
    EXPECT_EQ(report.Lines[line].substr(kDawn, 8), " *N/A*  ") << line;
    EXPECT_EQ(report.Lines[line].substr(kDusk, 7), "*N/A*  ") << line;
  }
  // 21 July: dusk after midnight keeps counting the hours.
  EXPECT_EQ(report.Lines[57].substr(0, 48), "   Sun 21 Jul 1996:  01:19  05:09  21:04  24:54 ");
}

TEST(SunriseReport, DecemberIsFollowedByJanuaryOfTheNextYear) {
  const ReportText report = SunriseReport(zx_test::HardwareEngine(), London(12, 1996));
  ASSERT_EQ(report.Lines.size(), 6u + 31 + 1 + 31 + 1);
  EXPECT_EQ(report.Lines[6].substr(0, 19), "   Sun  1 Dec 1996:");
  EXPECT_EQ(report.Lines[36].substr(0, 19), "   Tue 31 Dec 1996:");
  EXPECT_EQ(report.Lines[38].substr(0, 19), "   Wed  1 Jan 1997:");
  EXPECT_EQ(report.Lines[68].substr(0, 19), "   Fri 31 Jan 1997:");
}

TEST(SunriseReport, WithoutIndentAndMonthFirst) {
  ReportInputs in = London(3, 1996);
  in.ReportIndent = false;
  in.DayMonthOrder = false;
  const ReportText report = SunriseReport(zx_test::HardwareEngine(), in);
  EXPECT_EQ(report.Lines[2], Spaces(15) + "London, England at [51\xb0" "30'N], [000\xb0" "06'W]");
  EXPECT_EQ(report.Lines[6],
            "Fri Mar  1 1996:  06:12  06:45  17:41  18:14  S: 04:28  R: 14:00   83%");
  EXPECT_EQ(report.Lines[37], std::string(70, '-'));
}

// The place line is centred on its second "]"; a user-defined city's name
// is followed by a space.
TEST(SunriseReport, PlaceLineOfTheUserCity) {
  ReportInputs in = London(3, 1996);
  in.HomeCityName = "Home";
  in.UserCity = true;
  in.ReportIndent = false;
  // "Home  at [51°30'N], [000°06'W]": the second "]" at position 29.
  EXPECT_EQ(SunrisePlaceLine(in), Spaces(20) + "Home  at [51\xb0" "30'N], [000\xb0" "06'W]");
}

// Far north the sun and the moon stay above or below the horizon.
TEST(SunriseReport, BodiesThatDoNotRiseOrSet) {
  struct Case {
    int month, day;
    std::string rest;  // the line after the date part
  };
  const Case cases[] = {
      {6, 1, " *N/A*  Above Horiz.  *N/A*    Below Horizon      99%"},
      {12, 8, " *N/A*  Below Horiz.  *N/A*    Below Horizon       9%"},
      {1, 1, " *N/A*  Below Horiz.  *N/A*    Above Horizon      80%"},
      {3, 1, " 06:37  08:24  16:04  17:51    Above Horizon      83%"},
  };
  for (const Case& c : cases) {
    ReportInputs in = London(c.month, 1996);
    in.Latitude = real48::Make(78);
    const ReportText report = SunriseReport(zx_test::HardwareEngine(), in);
    EXPECT_EQ(DayLine(report, c.day).substr(kDawn), c.rest) << c.month << "/" << c.day;
  }
}

// In the polar night at 70° N the Sun comes within 6° of the horizon
// around noon: civil dawn and dusk stand either side of "Below Horiz."
// (PyEphem: the centre at 6° below at 09:55:18 and 14:02:34).
TEST(SunriseReport, TwilightOfThePolarNight) {
  ReportInputs in = London(12, 1996);
  in.Latitude = real48::Make(70);
  EXPECT_EQ(DayLine(SunriseReport(zx_test::HardwareEngine(), in), 21).substr(kDawn, 29),
            " 09:55  Below Horiz.  14:01  ");
}

// Oulu and Fairbanks on their legal clocks in June 2026: the Sun sets just
// after midnight and rises two hours later; the line shows both, the rise
// first (PyEphem: Oulu set 00:20:50, rise 02:18:21; Fairbanks set
// 00:46:59, rise 02:57:53). Twilight lasts all night.
TEST(SunriseReport, SunThatSetsAfterMidnight) {
  struct Case {
    const char* zone;
    long double latitude, longitude;
    const char* sun;
  };
  const Case cases[] = {
      {"Europe/Helsinki", 65 + 1 / 60.0L, -(25 + 28 / 60.0L), " *N/A*  02:18  00:21  *N/A*  "},
      {"America/Anchorage", 64 + 50 / 60.0L, 147 + 43 / 60.0L, " *N/A*  02:58  00:47  *N/A*  "},
  };
  for (const Case& c : cases) {
    ReportInputs in = London(6, 2026);
    in.Country = 8;
    in.LegalZone = platform::TimeZone::Find(c.zone);
    ASSERT_NE(in.LegalZone, nullptr) << c.zone;
    in.Latitude = real48::Make(c.latitude);
    in.Longitude = real48::Make(c.longitude);
    EXPECT_EQ(DayLine(SunriseReport(zx_test::HardwareEngine(), in), 20).substr(kDawn, 29), c.sun)
        << c.zone;
  }
}

// At 60° N, 30° E on the clock of Greenwich with British Summer Time the
// civil dawn of 21 June begins before midnight.
TEST(SunriseReport, DawnThatBeginsTheEveningBefore) {
  ReportInputs in = London(6, 1996);
  in.Latitude = real48::Make(60);
  in.Longitude = real48::Make(-30);
  EXPECT_EQ(DayLine(SunriseReport(zx_test::HardwareEngine(), in), 21).substr(kDawn, 8),
            " 23:50  ");
}

TEST(SunriseReport, PrintsTheDateAndTheRestOfEachDayAsTwoPieces) {
  const ReportText report = SunriseReport(zx_test::HardwareEngine(), London(3, 1996));
  const PrintedPage& page = report.Page;
  ASSERT_EQ(page.size(), 2u + 2 * 31 + 1 + 2 * 30);
  EXPECT_EQ(page[0], (PrintedText{0, 2, report.Lines[2]}));
  EXPECT_EQ(page[1], (PrintedText{0, 5,
                                  "        Date         Dawn   Sunrise/Set   Dusk      "
                                  "Moonrise/Set     Illum"}));
  EXPECT_EQ(page[2], (PrintedText{0, 7, "   Fri  1 Mar 1996: "}));
  EXPECT_EQ(page[3], (PrintedText{20, 7, report.Lines[6].substr(20)}));
  EXPECT_EQ(page[2 + 2 * 31], (PrintedText{0, 7 + 31, report.Lines[37]}));
  EXPECT_EQ(page.back(), (PrintedText{20, 7 + 31 + 30, report.Lines[67].substr(20)}));
}

TEST(Twilight, ClockTexts) {
  const std::pair<long double, const char*> cases[] = {
      {6.2L, "06:12"},       {20.9995L, "21:00"},  // minutes rounded, 60 carried
      {24.9L, "24:54"},                            // after midnight, not reduced
      {-0.25L, "23:45"},     {-0.0001L, "00:00"},  // before midnight
  };
  for (const auto& [hours, text] : cases) EXPECT_EQ(TwilightClockText(hours), text) << hours;
}

TEST(Twilight, DepthsAndTheSunThatNeverGetsThatDeep) {
  EXPECT_EQ(TwilightZenithDistance(0), 96);
  EXPECT_EQ(TwilightZenithDistance(1), 102);
  EXPECT_EQ(TwilightZenithDistance(2), 108);
  // 51.5° N at the June solstice: the sun gets 15° below the horizon at most.
  EXPECT_EQ(TwilightHours(51.5L, 23.44L, 125, 2), 0);
  EXPECT_GT(TwilightHours(51.5L, 23.44L, 125, 0), 0.5L);
}

}  // namespace
}  // namespace reports
