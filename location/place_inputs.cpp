/*
 * Gathers settings, home location and city name into one value by copying, so later changes to the
 * settings or home do not reach a PlaceInputs already built.
 */
#include "location/place_inputs.h"

#include "model/home_location.h"
#include "settings/settings.h"

namespace location {

PlaceInputs PlaceInputsFrom(const settings::Settings& settings, const HomeLocation& home,
                            const std::string& homeCityName) {
  PlaceInputs in;
  // Assigns only the base part; the derived members keep their defaults until they are filled
  // below.
  static_cast<calendar::EventInputs&>(in) = calendar::EventInputsFrom(settings, home);
  in.DayMonthOrder = settings.DayMonthOrder;
  in.TwilightType = settings.TwilightType;
  in.Longitude = home.Longitude;
  in.LatitudeText = home.LatitudeText;
  in.LongitudeText = home.LongitudeText;
  in.HomeCityName = homeCityName;
  return in;
}

}  // namespace location
