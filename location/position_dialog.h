// The "EARTH_POSITION" dialog ("Your Position on Earth"): the user picks a
// continent and a city of the database, or types a city of their own.
//
// It has three visible states: database (list enabled, fields read-only,
// OK enabled, "&Edit" and "&Use" disabled), user city shown ("Other" with
// a user city defined: list disabled, "&Use" and "&Edit" enabled, OK
// disabled) and entry (a new or edited user city: the fields, hemisphere
// buttons, name and "&Use" enabled, the prompt shown, OK disabled).
//
// The dialog changes HomeContinent, HomeCityIndex, Country and the home
// location as the user goes; the command that opens it keeps the values
// from before and puts them back on Cancel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "location/city_record.h"
#include "location/home_city.h"
#include "model/home_location.h"
#include "location/user_city_validation.h"
#include "platform/dialog.h"
#include "resources/string_table.h"
#include "settings/settings.h"

namespace location {

inline constexpr const char* kEarthPositionTemplate = "EARTH_POSITION";

// Control ids (the entry fields' ids are in user_city_validation.h).
inline constexpr int kNeverSetStatic = 5000;
inline constexpr int kCityList = 104;
inline constexpr int kNorthButton = 6001, kSouthButton = 6002;
inline constexpr int kWestButton = 7001, kEastButton = 7002;
inline constexpr int kEditButton = 304;
inline constexpr int kUseButton = 301;
inline constexpr int kEntryPrompt = 7777;
// The continent buttons 721 to 730 ("GB and Eire" to "Other").
inline constexpr int kFirstContinentButton = 721, kOtherButton = 730;

// The Continent a continent button stands for.
int ContinentOfButton(int buttonId);
// The button of a Continent 1..10 (0 for any other value).
int ButtonOfContinent(int continent);

void RegisterEarthPositionTemplate();

// A city typed and accepted with "&Use", with its hemisphere buttons.
struct AcceptedUserCity {
  TypedCity city;
  bool north = true, west = true;
  std::string timeZoneName;  // the tz zone chosen for it; "" for none
};

class PositionDialog final : public platform::Dialog {
 public:
  PositionDialog(platform::Window* owner, const platform::StringTable& strings,
                 settings::Settings& settings, HomeLocation& home);

  void SetupWindow() override;

  // After the dialog ended with OK: the city "&Use" accepted, if that is
  // how it ended.
  const std::optional<AcceptedUserCity>& AcceptedCity() const { return accepted_; }

 protected:
  // Leaves the place on display as the choice: a user city begun but not
  // accepted falls back to the database city shown before it (the first
  // run saves the choice even when the dialog is cancelled).
  void Cancel() override;

 private:
  void Open();
  void ShowStoredUserCity();
  void OnContinent(int buttonId);
  void OnCityChosen();
  void OnOther();
  void OnEdit();
  void OnUse();
  void ShowFields(const CityRecord& record);
  void CheckContinentButton(int continent);
  void FillCityList(int continent);
  void DisableEntryControls();
  void EnterEntryState(const char* prompt);
  void EnableHemisphereButtons(bool enable);
  void Enable(int id, bool enable);
  // The user city of the home-location file, when the file is there and
  // its city passes the checks of a typed city; else the fields as read are
  // shown in the entry state with a message saying what is wrong, and
  // nothing comes back.
  std::optional<Place> CheckedUserCity();
  // The zone shown in the zone-name field.
  void ShowZoneName(std::string_view name);
  // While a city is being entered and the user has not chosen its zone:
  // shows the zone the typed place and offset suggest (PreselectedTimeZone).
  void OfferZoneName();
  TypedCity TypedFields();
  void ShowDamagedUserCity(const CityRecord& record, const std::string& message, int focusId);

  const platform::StringTable& strings_;
  settings::Settings& settings_;
  HomeLocation& home_;
  const int openingContinent_, openingCityIndex_;
  // The database city shown last.
  int shownContinent_, shownCityIndex_;
  std::optional<AcceptedUserCity> accepted_;
  // The zone stored with the user city shown or edited ("" for none).
  std::string storedZoneName_;
  bool entering_ = false;        // the entry fields are open
  bool zoneNameChosen_ = false;  // the zone-name field holds the user's choice
};

}  // namespace location
