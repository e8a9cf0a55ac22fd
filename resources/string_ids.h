// Numbers of the string resources the program carries: the daily events and
// saints, the "On this day" entries and the city database.
#pragma once

namespace resources {

// Daily table: one entry per day of a common year, 1 = 1 January ... 365 = 31 December.
inline constexpr int kDailyFirstId = 1;
inline constexpr int kDailyCount = 365;

// "On this day": eight entries per day of a leap year (four events, then four
// births), 366..373 = 1 January ... 3286..3293 = 31 December.
inline constexpr int kOnThisDayFirstId = 366;
inline constexpr int kOnThisDayPerDay = 8;
inline constexpr int kOnThisDayCount = 366 * kOnThisDayPerDay;

// City database: eight consecutive fields per city, field k of city c
// (0-based over the whole database) is kCityFirstId + kCityFieldCount * c + k.
inline constexpr int kCityFirstId = kOnThisDayFirstId + kOnThisDayCount;
inline constexpr int kCityFieldCount = 8;
inline constexpr int kCityCount = 682;

inline constexpr int kLastStringId = kCityFirstId + kCityFieldCount * kCityCount - 1;
static_assert(kCityFirstId == 3294 && kLastStringId == 8749);

}  // namespace resources
