// The "USER_COUNTRY" dialog: which country's events apply to the city the
// user has just defined.
#pragma once

#include <cstdint>

namespace platform {
class Window;
}

namespace location {

inline constexpr const char* kUserCountryTemplate = "USER_COUNTRY";
// Radio button kFirstCountryButton + k stands for Country k (917 England
// to 927 New Zealand).
inline constexpr int kFirstCountryButton = 917;

void RegisterUserCountryTemplate();

// Shows the dialog with `country` chosen; returns the country chosen when
// it is closed with OK, else `country` unchanged.
int16_t ChooseUserCountry(platform::Window* owner, int16_t country);

}  // namespace location
