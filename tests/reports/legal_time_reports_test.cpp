// Where the tz database and the engine's law for the country agree, the
// three reports on the place's legal clock are the reports the country's
// rule gives, to the letter.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "london.h"
#include "platform/time_zone.h"
#include "reports/calendar_report.h"
#include "reports/moon_report.h"
#include "reports/sunrise_report.h"

namespace reports {
namespace {

// Each test of this suite runs once per engine build, and engine() hands it the build of that run.
class LegalTimeReports : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(LegalTimeReports);

TEST_P(LegalTimeReports, AgreeWithTheCountrysRuleWhereTheLawsAgree) {
  struct Place {
    const char* name;
    int country;
    // Degrees and hours with opposite signs: longitude counts positive to the west, zone positive
    // to the east, so New York is 74.0 and -5, Sydney -151.2 and 10. The zone is standard time,
    // without the summer hour.
    long double latitude, longitude, zone;
    const char* zoneName;
  };
  const Place places[] = {
      {"London, England", 0, 51.5L, 1 / 6.0L, 0, "Europe/London"},
      {"Paris, France", 6, 48.85L, -2.35L, 1, "Europe/Paris"},
      {"New York, N.Y. - USA", 5, 40.7167L, 74.0L, -5, "America/New_York"},
      {"Sydney, Australia", 9, -33.8667L, -151.2L, 10, "Australia/Sydney"},
      {"Wellington, New Zealand", 10, -41.2833L, -174.7833L, 12, "Pacific/Auckland"},
  };
  for (const Place& place : places) {
    ReportInputs rule = zx_test::London(1, 2026);
    rule.HomeCityName = place.name;
    rule.Country = place.country;
    rule.Latitude = real48::Make(place.latitude);
    rule.Longitude = real48::Make(place.longitude);
    rule.Zone = real48::Make(place.zone);
    // Copied only after the place is filled in, so that the two inputs differ in LegalZone alone.
    ReportInputs legal = rule;
    legal.LegalZone = platform::TimeZone::Find(place.zoneName);
    // With a null zone the second report would have no legal clock to test.
    ASSERT_NE(legal.LegalZone, nullptr) << place.zoneName;
    for (auto* report : {&CalendarReport, &MoonReport, &SunriseReport}) {
      const ReportText expected = report(engine().library(), rule);
      const ReportText shown = report(engine().library(), legal);
      // Fatal, because the loop below indexes both reports by the expected line count.
      ASSERT_EQ(shown.Lines.size(), expected.Lines.size()) << place.name << " " << expected.FileName;
      for (std::size_t i = 0; i < expected.Lines.size(); ++i)
        EXPECT_EQ(shown.Lines[i], expected.Lines[i]) << place.name << " " << expected.FileName
                                                     << " line " << i;
    }
  }
}

}  // namespace
}  // namespace reports
