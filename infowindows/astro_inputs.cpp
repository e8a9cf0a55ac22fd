/*
 * Builds the inputs of the astronomical data: the base part is assigned as a whole from
 * PlaceInputsFrom, and the distance unit is then added from the settings.
 */
#include "infowindows/astro_inputs.h"

#include "model/home_location.h"
#include "settings/settings.h"

namespace infowindows {

AstroDataInputs AstroDataInputsFrom(const settings::Settings& settings,
                                    const location::HomeLocation& home,
                                    const std::string& homeCityName) {
  AstroDataInputs inputs;
  static_cast<location::PlaceInputs&>(inputs) =
      location::PlaceInputsFrom(settings, home, homeCityName);
  inputs.DistanceUnit = settings.DistanceUnit;
  return inputs;
}

}  // namespace infowindows
