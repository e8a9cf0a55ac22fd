// The `Country` setting: which national calendar and daylight-saving rule
// the named days follow.
#pragma once

namespace calendar {

enum CountryCode : int {
  kEngland = 0,
  kWales = 1,
  kScotland = 2,
  kNorthernIreland = 3,
  kEire = 4,
  kUsa = 5,
  kEurope = 6,
  kCanada = 7,
  kWorld = 8,
  kAustralia = 9,
  kNewZealand = 10,
};

inline constexpr int kCountryCount = 11;
inline constexpr int kLastCountry = kNewZealand;

// England, Wales, Scotland, N. Ireland and Eire share the British rules.
inline bool IsBritishIsles(int country) { return country >= kEngland && country <= kEire; }

}  // namespace calendar
