#include "infowindows/astro_inputs.h"

#include "location/home_location.h"
#include "settings/settings.h"

namespace infowindows {

AstroDataInputs AstroDataInputsFrom(const settings::Settings& settings,
                                    const location::HomeLocation& home,
                                    const std::string& homeCityName) {
  AstroDataInputs inputs;
  inputs.Country = settings.Country;
  inputs.DisableDst = settings.DisableDst;
  inputs.Use24HourClock = settings.Use24HourClock;
  inputs.DayMonthOrder = settings.DayMonthOrder;
  inputs.ApproximatePhases = settings.ApproximatePhases;
  inputs.DistanceUnit = settings.DistanceUnit;
  inputs.TwilightType = settings.TwilightType;
  inputs.Latitude = home.Latitude;
  inputs.Longitude = home.Longitude;
  inputs.Zone = home.Zone;
  inputs.LatitudeText = home.LatitudeText;
  inputs.LongitudeText = home.LongitudeText;
  inputs.HomeCityName = homeCityName;
  return inputs;
}

}  // namespace infowindows
