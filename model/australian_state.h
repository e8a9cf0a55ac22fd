// The states and territories of Australia, whose own public holidays join
// the national ones.
#pragma once

namespace calendar {

enum AustralianState : int {
  kNoAustralianState = -1,
  kCapitalTerritory = 0,
  kNewSouthWales,
  kNorthernTerritory,
  kQueensland,
  kSouthAustralia,
  kTasmania,
  kVictoria,
  kWesternAustralia,
};
inline constexpr int kAustralianStateCount = 8;

}  // namespace calendar
