// The status bands' texts and positions, the minimized title and moon icon,
// and the arrangement of the windows.
#include <gtest/gtest.h>

#include "calendar/date_names.h"

#include "mainwindow/minimized_display.h"
#include "mainwindow/status_lines.h"
#include "mainwindow/window_arrangement.h"

namespace mainwindow {
namespace {

location::HomeLocation London() {
  location::HomeLocation home;
  // The literal is split after \xB0 because a hex escape takes in every hex digit that follows:
  // joined, the 3 and 0 of 30 would become part of the escape instead of the minutes. The byte is
  // the degree sign in Latin-1.
  home.LatitudeText = "[51\xB0" "30'N]";
  home.LongitudeText = "[000\xB0" "10'W]";
  return home;
}

TEST(StatusLines, TopLines) {
  settings::Settings s;
  // "Day:" gives the day's number in the year and the days left. In the leap year 1996, 3 March is
  // 31 + 29 + 3 = 63, and 366 - 63 = 303 remain.
  EXPECT_EQ(TopLineText(s, {{3, 3, 1996}, 14, 30}),
            "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");
  EXPECT_EQ(TopLineText(s, {{3, 6, 1996}, 10, 23}),
            "Mon, 3 Jun, 1996, 10:23 am, Week: 23, Day: 155-211");
  s.Use24HourClock = true;
  s.DayMonthOrder = false;
  EXPECT_EQ(TopLineText(s, {{1, 1, 1996}, 0, 5}), "Mon, Jan 1, 1996, 00:05, Week: 1, Day: 1-365");
  s = settings::Settings{};
  EXPECT_EQ(SelectedTopLineText(s, 25, 12, 1998, 937), "Fri, 25 Dec, 1998, Week: 52, Day: 359-6 (937)");
  // 1 January 1995 is a Sunday, so it still belongs to week 52 of the year before. The last
  // argument appears in brackets as given, with its minus sign.
  EXPECT_EQ(SelectedTopLineText(s, 1, 1, 1995, -427), "Sun, 1 Jan, 1995, Week: 52, Day: 1-364 (-427)");
}

TEST(StatusLines, ClockTexts) {
  struct Case {
    bool h24;
    int hour, minute;
    const char* text;
  };
  // Hours 0 and 12 both read 12 on the 12-hour clock, so only am and pm tell 0:30 from 12:30.
  // Hours below 10 get a leading zero on the 24-hour clock alone.
  for (const Case& c : {Case{false, 0, 30, "12:30 am"}, Case{false, 12, 5, "12:05 pm"},
                        Case{false, 13, 5, "1:05 pm"}, Case{true, 0, 30, "00:30"},
                        Case{true, 13, 5, "13:05"}, Case{false, 9, 5, "9:05 am"}}) {
    EXPECT_EQ(calendar::ClockText(c.hour, c.minute, c.h24), c.text);
  }
}

TEST(StatusLines, SunLines) {
  settings::Settings s;
  const location::HomeLocation home = London();
  EXPECT_EQ(SunLineText(s, home, {6, 41, 17, 44, false}),
            "[51\xB0" "30'N] Sunrise: 6:41 am, Sunset: 5:44 pm [000\xB0" "10'W]");
  s.ShowEarthPosition = false;
  EXPECT_EQ(SunLineText(s, home, {6, 41, 17, 44, false}), "Sunrise: 6:41 am, Sunset: 5:44 pm");
  // A sunrise hour of -1 stands for a day without sunrise or sunset; the last flag then chooses
  // between above and below, and no times are shown.
  EXPECT_EQ(SunLineText(s, home, {-1, 0, 0, 0, true}), " Sun constantly above the horizon!");
  EXPECT_EQ(SunLineText(s, home, {-1, 0, 0, 0, false}), " Sun constantly below the horizon!");
}

TEST(StatusLines, PressedDayBodyLines) {
  // The first flag picks Sun or Moon. The number after it sets the wording: 0 names the rise
  // first, 2 the set first, and 1 means neither happens, with the next flag choosing above or
  // below. A time of 88, 88 prints as N/A.
  EXPECT_EQ(SelectedBodyLineText(false, {true, 0, false, 8, 6, 15, 53, "(7h 47m 12s)"}),
            "Sunrise: 8:06 am, Sunset: 3:53 pm (7h 47m 12s)");
  EXPECT_EQ(SelectedBodyLineText(true, {false, 2, false, 3, 47, 13, 21, "(293.2\xB0, 60.1\xB0)"}),
            "Moonset: 03:47, Moonrise: 13:21 (293.2\xB0, 60.1\xB0)");
  EXPECT_EQ(SelectedBodyLineText(true, {false, 0, false, 10, 24, 88, 88, "(73.6\xB0, N/A)"}),
            "Moonrise: 10:24, Moonset: N/A (73.6\xB0, N/A)");
  EXPECT_EQ(SelectedBodyLineText(true, {true, 1, true, 0, 0, 0, 0, ""}),
            "The Sun is constantly above the horizon!");
  EXPECT_EQ(SelectedBodyLineText(true, {false, 1, false, 0, 0, 0, 0, ""}),
            "The Moon is constantly below the horizon!");
}

TEST(StatusLines, EventLines) {
  settings::Settings s;
  const calendar::DailyEntry saint{"St. Oswald", calendar::DailyEntryKind::kSaint};
  const calendar::DailyEntry event{"Independence Day (Ghana - 1957)", calendar::DailyEntryKind::kEvent};
  // Today: the feast wins over the leap day; a pressed day the other way round.
  EXPECT_EQ(TodayEventLine(s, "Ash Wednesday", 29, 2, saint).Text, "Ash Wednesday");
  EXPECT_EQ(SelectedEventLine(s, "Ash Wednesday", 29, 2, saint).Text, "Leap Year Day");
  const EventLine leap = TodayEventLine(s, "", 29, 2, saint);
  EXPECT_EQ(leap.Text, "Leap Year Day");
  // Centring a text 80 wide in 287 gives (287 - 80) / 2 = 103; the leap day line stands 5 further
  // right, at 108.
  EXPECT_EQ(EventLineX(leap, 80), 108);
  EXPECT_EQ(TodayEventLine(s, "", 6, 3, event).Text, "Independence Day (Ghana - 1957)");
  s.ShowWorldwideEvents = false;
  EXPECT_EQ(TodayEventLine(s, "", 6, 3, event).Text, "");
  EXPECT_EQ(TodayEventLine(s, "", 5, 8, saint).Text, "St. Oswald");
  s.ShowSaints = false;
  EXPECT_EQ(TodayEventLine(s, "", 5, 8, saint).Text, "");
  // With both of these switches off, Christmas Day no longer takes the line and the day's event
  // shows instead.
  s.ShowNationalEvents = s.ShowChristianEvents = false;
  s.ShowWorldwideEvents = true;
  EXPECT_EQ(TodayEventLine(s, "Christmas Day", 25, 12, event).Text, event.Text);
}

TEST(StatusLines, LinePositions) {
  // A width of 200 is placed near the middle, at 42, while the narrow 99 and the wide 256 both go
  // to the fixed position 11. The sun line treats 260 alike, with 10.
  EXPECT_EQ(TopLineX(200), 42);
  EXPECT_EQ(TopLineX(99), 11);
  EXPECT_EQ(TopLineX(256), 11);
  EXPECT_EQ(SunLineX(201), 43);
  EXPECT_EQ(SunLineX(260), 10);
  EXPECT_EQ(EventLineX({"x", false}, 101), 93);
  EXPECT_EQ(EventLineX({"x", false}, 270), 8);  // the event line is always centred
  EXPECT_EQ(SelectedBodyLineX(200), 44);
  EXPECT_EQ(SelectedBodyLineX(50), 10);
}

TEST(MinimizedDisplay, IconTitleOn3JuneAt0905) {
  settings::Settings s;  // IconShowsTime and DayMonthOrder
  s.Use24HourClock = true;
  EXPECT_EQ(IconTitleText(s, calendar::Weekday::kMonday, 3, 6, 9, 5), "  Mon, 3 Jun  09:05");
  s.Use24HourClock = false;
  EXPECT_EQ(IconTitleText(s, calendar::Weekday::kMonday, 3, 6, 9, 5), "  Mon, 3 Jun  9:05 am");
  // July before the 10th: three blanks in front and one before the time.
  EXPECT_EQ(IconTitleText(s, calendar::Weekday::kThursday, 4, 7, 21, 0), "   Thu, 4 Jul   9:00 pm");
  EXPECT_EQ(IconTitleText(s, calendar::Weekday::kThursday, 4, 4, 21, 0), "  Thu, 4 Apr   9:00 pm");
  s.IconShowsTime = false;
  s.DayMonthOrder = false;
  EXPECT_EQ(IconTitleText(s, calendar::Weekday::kThursday, 4, 7, 21, 0), " Thu, Jul 4  ");
  EXPECT_TRUE(IconTitleDue(false, false, 0, true));
  EXPECT_FALSE(IconTitleDue(false, false, 1, true));
  EXPECT_FALSE(IconTitleDue(false, false, 0, false));
  EXPECT_TRUE(IconTitleDue(true, false, 31, false));
}

TEST(MinimizedDisplay, MoonIconPlans) {
  EXPECT_EQ(PlanMoonIcon(1, 2).Kind, MoonIconPlan::Overlay::kWholeDisc);
  EXPECT_FALSE(PlanMoonIcon(1, 2).WhiteOverlay);  // new moon: all gray
  EXPECT_TRUE(PlanMoonIcon(99, 98).WhiteOverlay);  // full moon: all white
  EXPECT_EQ(PlanMoonIcon(99, 98).Kind, MoonIconPlan::Overlay::kWholeDisc);
  // The second value gives the direction: 44 against 50 is waxing, 56 against 50 is not. Exactly
  // 50 takes the centre line, while 48 and 52 below already use the terminator.
  const MoonIconPlan half = PlanMoonIcon(50, 44);
  EXPECT_EQ(half.Kind, MoonIconPlan::Overlay::kCentreLine);
  EXPECT_TRUE(half.Waxing);
  EXPECT_FALSE(PlanMoonIcon(50, 56).Waxing);
  struct Case {
    int p, inset;
  };
  // The inset grows toward the half moon and shrinks again past it: 3 and 97 both give 2, 45 and
  // 55 both give 14. Passing p - 1 makes each case a waxing one.
  for (const Case c : {Case{3, 2}, Case{6, 2}, Case{7, 3}, Case{48, 14}, Case{45, 14},
                       Case{52, 14}, Case{55, 14}, Case{56, 13}, Case{97, 2}, Case{66, 10}}) {
    const MoonIconPlan plan = PlanMoonIcon(c.p, c.p - 1);
    EXPECT_EQ(plan.Kind, MoonIconPlan::Overlay::kTerminator) << c.p;
    EXPECT_EQ(plan.Inset, c.inset) << c.p;
  }
}

TEST(WindowArrangement, PositionsForEachCase) {
  const Arrangement alone = ArrangeWindows(1024, 768, false, false, false);
  EXPECT_EQ(alone.HomeX, 368);
  EXPECT_EQ(alone.HomeY, 260);
  EXPECT_TRUE(alone.MoveMain);
  // The flags are minimized, moon phases and events, in that order. With both companions docked,
  // 265 below and 291 to the right, the main window moves from 368, 260 to 238, 188 to make room.
  const Arrangement both = ArrangeWindows(1024, 768, false, true, true);
  EXPECT_EQ(both.HomeX, 238);
  EXPECT_EQ(both.HomeY, 188);
  EXPECT_EQ(both.MoonPhases.Y, 188 + 265);
  EXPECT_EQ(both.Events.X, 238 + 291);
  EXPECT_EQ(both.Events.Y, 188);
  const Arrangement eventsOnly = ArrangeWindows(1024, 768, false, false, true);
  EXPECT_EQ(eventsOnly.Events.Y, eventsOnly.HomeY - 72);
  const Arrangement minimizedEvents = ArrangeWindows(1024, 768, true, false, true);
  EXPECT_EQ(minimizedEvents.HomeX, (1024 - 260) / 2 - 287);
  EXPECT_FALSE(minimizedEvents.MoveMain);
  EXPECT_EQ(minimizedEvents.Events.Y, minimizedEvents.HomeY);
  const Arrangement minimizedMoon = ArrangeWindows(1024, 768, true, true, false);
  EXPECT_EQ(minimizedMoon.HomeY, (768 - 144) / 2 - 251);
}

// Where the window manager ignores a move of a window on the screen, the
// companions dock about the main window where it stands, which stays put.
TEST(WindowArrangement, AboutTheMainWindowWhereItStandsWhenMovesAreIgnored) {
  for (const bool moon : {false, true}) {
    for (const bool events : {false, true}) {
      const Arrangement screen = ArrangeWindows(1280, 1024, false, moon, events);
      const Arrangement kept = AroundMainWindowAt(screen, 40, 30);
      EXPECT_FALSE(kept.MoveMain);
      EXPECT_EQ(kept.HomeX, 40);
      EXPECT_EQ(kept.HomeY, 30);
      EXPECT_EQ(kept.Main.X, 40);
      EXPECT_EQ(kept.Main.Y, 30);
      EXPECT_EQ(kept.MoonPhases.X - kept.Main.X, screen.MoonPhases.X - screen.Main.X);
      EXPECT_EQ(kept.MoonPhases.Y - kept.Main.Y, 265);
      EXPECT_EQ(kept.Events.X - kept.Main.X, 291);
      // With no moon phases window the events window starts 72 above the main window, here at 30 -
      // 72 = -42, so the result is not held within the screen.
      EXPECT_EQ(kept.Events.Y - kept.Main.Y, moon ? 0 : -72) << moon << events;
      EXPECT_EQ(kept.Events.Height, screen.Events.Height);
    }
  }
}

}  // namespace
}  // namespace mainwindow

#include "mainwindow/commands.h"
#include "mainwindow/timer_rules.h"

namespace mainwindow {
namespace {

TEST(Commands, MenuItemsLeadToTheirCommandsAndTopics) {
  EXPECT_EQ(CommandOfMenuItem(kItemAstroData), kCmdAstroData);
  EXPECT_EQ(CommandOfMenuItem(kItemSaveReports), kCmdReports);
  EXPECT_EQ(CommandOfMenuItem(kItemPreferences), kCmdPreferences);
  EXPECT_EQ(CommandOfMenuItem(kItemPositionOnEarth), kCmdPositionOnEarth);
  EXPECT_EQ(CommandOfMenuItem(kItemAbout), 0);
  EXPECT_EQ(HelpTopicOfMenuItem(kItemArrangeWindows), 1006);
  EXPECT_EQ(HelpTopicOfMenuItem(kItemRestartComputer), 1013);
  EXPECT_EQ(HelpTopicOfMenuItem(kItemSeparator197), 0);
  // F5 gives item 777, which runs command 300.
  EXPECT_EQ(CommandOfMenuItem(kAcceleratorItems[4]), kCmdAstroData);
}

TEST(TimerRules, DateMinuteAndChime) {
  // ClockDate lists year, month, day, but the date inside ClockReading lists day, month, year;
  // with the 3rd of March a mix-up would not show.
  const calendar::ClockDate today{1996, 3, 3, calendar::Weekday::kSunday};
  calendar::ClockReading tick{{3, 3, 1996}, 13, 0, 0};
  // The last time seen is 12:59 and the tick reads 13:00:00, so the minute changes and the chime
  // is due. One second later, with 13:00 passed as the last time, neither holds.
  TickDecision d = DecideTick(tick, today, 12, 59, false, true);
  EXPECT_FALSE(d.dateChanged);
  EXPECT_TRUE(d.minuteChanged);
  EXPECT_TRUE(d.chimeDue);
  tick.Second = 1;
  d = DecideTick(tick, today, 13, 0, false, true);
  EXPECT_FALSE(d.minuteChanged);
  EXPECT_FALSE(d.chimeDue);
  tick = {{4, 3, 1996}, 0, 0, 0};
  d = DecideTick(tick, today, 23, 59, false, false);
  EXPECT_TRUE(d.dateChanged);
  EXPECT_FALSE(d.chimeDue);
  d = DecideTick(tick, today, 23, 59, true, true);  // button held: nothing changes
  EXPECT_FALSE(d.dateChanged);
  EXPECT_FALSE(d.minuteChanged);
}

}  // namespace
}  // namespace mainwindow

#include "mainwindow/phase_marks.h"

namespace mainwindow {
namespace {

// The cell is weekday + day - 1: for the 5th, 4 + 5 - 1 = 8, so column 8 % 7 = 1 and row 8 / 7 =
// 1, which puts the mark at (45, 103). Columns are 32 apart and rows 16; the phase sets the offset
// within the cell, 13 for full, 15 for this quarter and 11 for new.
TEST(PhaseMarks, PositionsAndShifts) {
  // March 1996 begins on a Friday (weekday 4).
  EXPECT_EQ(PhaseMarkAt(4, 5, 2, 0), (Point{(8 % 7) * 32 + 13, (8 / 7) * 16 + 87}));  // full
  EXPECT_EQ(PhaseMarkAt(4, 12, 3, 0).X, (15 % 7) * 32 + 15);                         // quarter
  EXPECT_EQ(PhaseMarkAt(4, 19, 0, 0).X, (22 % 7) * 32 + 11);                         // new moon
  // The last argument is today's day: on the 19th with today at 18, the mark moves 2 to the right,
  // from 43 to 45.
  EXPECT_EQ(PhaseMarkAt(4, 19, 0, 18).X, (22 % 7) * 32 + 13);  // the day after today
  EXPECT_STREQ(PhaseMarkText(1), "fq");
}

}  // namespace
}  // namespace mainwindow
