/*
 * Lays out the dialog as a template and then drives it. The constructor binds each notification it
 * needs to a handler, and the handlers write straight into the settings and home location the
 * caller handed in, so a choice takes effect while the dialog is still open. Database places go
 * through Open and OnCityChosen, which read a record from the string table, show it and apply it.
 * A city of the user's own goes through the entry state: EnterEntryState opens the fields,
 * OfferZoneName suggests a zone while they change, and OnUse checks the texts, hands them on and
 * ends the dialog. RegisterEarthPositionTemplate has to run before a dialog is opened by the
 * template's name.
 */
#include "location/position_dialog.h"

#include <array>
#include <chrono>

#include "location/apply_city_record.h"
#include "location/city_time_zone.h"
#include "location/city_record.h"
#include "location/home_city.h"
#include "location/user_city_check.h"
#include "location/user_city_entry.h"
#include "location/user_city_file.h"
#include "location/zone_preselection.h"
#include "platform/message_box.h"
#include "platform/styles.h"
#include "platform/time_zone.h"
#include "settings/text_numbers.h"

namespace location {

namespace {

using K = platform::ControlKind;

// Every edit takes at most this many characters.
constexpr int kTextLimit = 80;

// Continent button 721 + i stands for kButtonContinents[i].
constexpr std::array<int, 10> kButtonContinents = {2, 9, 3, 1, 5, 7, 6, 4, 8, 10};
// Runs parallel to kButtonContinents, so the two must keep the same order: button 721 reads "GB
// and Eire" and stands for continent 2, button 730 reads "Other" and stands for 10.
constexpr std::array<const char*, 10> kButtonTexts = {
    "GB and Eire",       "Europe", "Africa",      "North America",   "South America",
    "Caribbean Islands", "Asia",   "Australasia", "Oceanic Islands", "Other"};

// The edits opened and closed together with the entry state. A change in one of them may bring a
// new zone offer; the city name is left out, so typing a name does not.
constexpr std::array<int, 5> kEntryEdits = {kLatitudeDegreesEdit, kLatitudeMinutesEdit,
                                            kLongitudeDegreesEdit, kLongitudeMinutesEdit,
                                            kZoneEdit};

constexpr const char* kNewCityPrompt = "Enter city name and click Use";
constexpr const char* kEditCityPrompt = "Enter the city name and click Use";

// Asks the dialog, once it is on the screen, to say what is wrong with the
// stored user city it opened with.
constexpr std::uint32_t kReportStoredCity = platform::WM_USER + 1;

// The instant the standard offsets of the zones are taken at: now.
platform::UtcSeconds Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Takes its control by value, so a control can be wrapped right where it is built.
platform::ControlTemplate Disabled(platform::ControlTemplate control) {
  control.enabled = false;
  return control;
}

constexpr std::uint32_t kEditStyle = platform::ES_LEFT | platform::WS_BORDER | platform::WS_TABSTOP;
constexpr std::uint32_t kLabel = platform::SS_LEFT;
constexpr std::uint32_t kGroup = platform::BS_GROUPBOX | platform::WS_GROUP;
constexpr std::uint32_t kRadio = platform::BS_AUTORADIOBUTTON;
// WS_GROUP starts a new group that runs to the next control with that style. Automatic radio
// buttons clear one another within such a group, so the first button of each set must carry it.
constexpr std::uint32_t kFirstRadio = kRadio | platform::WS_GROUP | platform::WS_TABSTOP;
constexpr std::uint32_t kPush = platform::BS_PUSHBUTTON | platform::WS_TABSTOP;

// One hemisphere button: its control id and the letter it has as caption.
struct Hemisphere {
  int id;
  const char* letter;
};

// The "Latitude" or "Longitude" group at `x`: degrees and minutes, and the
// two hemisphere buttons in their own frame; all disabled at first.
void AddCoordinateGroup(platform::DialogTemplate& t, const char* title, int x,
                        std::array<int, 2> edits, int frameId, std::array<Hemisphere, 2> sides) {
  using platform::ControlOf;
  // The rows are the tops of the labels. Edits sit 2 units higher (57 and 74) and hemisphere
  // buttons 1 unit higher (58 and 75), which lines their texts up with the labels.
  constexpr int kTop = 46, kRowY[2] = {59, 76};
  t.controls.push_back(ControlOf(-1, K::kButton, title, x, kTop, 100, 50, kGroup));
  const char* labels[2] = {"Degrees:", "Minutes:"};
  for (std::size_t i = 0; i < 2; ++i) {
    t.controls.push_back(ControlOf(-1, K::kStatic, labels[i], x + 6, kRowY[i], 32, 8, kLabel));
    t.controls.push_back(
        Disabled(ControlOf(edits[i], K::kEdit, "", x + 40, kRowY[i] - 2, 22, 12, kEditStyle)));
  }
  t.controls.push_back(ControlOf(frameId, K::kButton, "", x + 66, kTop + 6, 30, 38, kGroup));
  // The first of the two buttons opens a radio group of its own, so choosing N or S leaves W and E
  // alone.
  for (std::size_t i = 0; i < 2; ++i) {
    t.controls.push_back(Disabled(ControlOf(sides[i].id, K::kButton, sides[i].letter, x + 71,
                                            kRowY[i] - 1, 23, 10,
                                            i == 0 ? kFirstRadio : kRadio)));
  }
}

platform::DialogTemplate EarthPositionTemplate() {
  using platform::ControlOf;
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kEarthPositionTemplate, "Your Position on Earth", 318, 212);
  t.controls = {
      ControlOf(-1, K::kStatic, "Choose your continent and then your city from the listbox.", 6,
                5, 306, 8, platform::SS_CENTER),
      ControlOf(-1, K::kButton, "Country", 6, 16, 96, 142, kGroup),
  };
  // Ids and rows both follow from i. The last button, i = 9, gets id 730 and starts at 27 + 13 * 9
  // = 144, so it ends at 154, inside the frame that reaches down to 158.
  for (int i = 0; i < static_cast<int>(kButtonTexts.size()); ++i) {
    t.controls.push_back(ControlOf(kFirstContinentButton + i, K::kButton,
                                   kButtonTexts[static_cast<std::size_t>(i)], 12, 27 + 13 * i, 86,
                                   10, i == 0 ? kFirstRadio : kRadio));
  }
  // WS_GROUP on this label ends the radio group of the continent buttons.
  t.controls.push_back(
      ControlOf(-1, K::kStatic, "City", 108, 18, 40, 8, kLabel | platform::WS_GROUP));
  t.controls.push_back(ControlOf(kCityList, K::kComboBox, "", 108, 28, 204, 120,
                                 platform::CBS_DROPDOWNLIST | platform::WS_VSCROLL |
                                     platform::WS_TABSTOP | platform::WS_GROUP));
  AddCoordinateGroup(t, "Latitude", 108, {kLatitudeDegreesEdit, kLatitudeMinutesEdit}, 6000,
                     {{{kNorthButton, "N"}, {kSouthButton, "S"}}});
  AddCoordinateGroup(t, "Longitude", 212, {kLongitudeDegreesEdit, kLongitudeMinutesEdit}, 7000,
                     {{{kWestButton, "W"}, {kEastButton, "E"}}});
  // These go after the coordinate groups because the order of a template's controls is also their
  // tab order.
  const std::vector<platform::ControlTemplate> below = {
      ControlOf(-1, K::kStatic, "Time Zone:", 108, 104, 40, 8, kLabel | platform::WS_GROUP),
      Disabled(ControlOf(kZoneEdit, K::kEdit, "+00.0", 148, 102, 30, 12, kEditStyle)),
      ControlOf(kEditButton, K::kButton, "&Edit", 216, 101, 44, 14, kPush | platform::WS_GROUP),
      ControlOf(kUseButton, K::kButton, "&Use", 268, 101, 44, 14, kPush),
      // The place's zone of the tz database: a database city's shown, a
      // city of one's own chosen from the list or typed (narrowing it).
      ControlOf(-1, K::kStatic, "Zone name:", 108, 121, 40, 8, kLabel | platform::WS_GROUP),
      Disabled(ControlOf(kZoneNameBox, K::kComboBox, "", 148, 118, 164, 120,
                         platform::CBS_DROPDOWN | platform::WS_VSCROLL | platform::WS_TABSTOP)),
      Disabled(ControlOf(kCityNameEdit, K::kEdit, "", 108, 136, 204, 12, kEditStyle)),
      ControlOf(kEntryPrompt, K::kStatic, "", 108, 152, 204, 8, platform::SS_CENTER),
      ControlOf(kNeverSetStatic, K::kStatic, "", 108, 164, 204, 8, platform::SS_CENTER),
      ControlOf(platform::IDCANCEL, K::kPictureButton, "Cancel", 160, 180, 36, 24, kPush),
      ControlOf(platform::IDOK, K::kPictureButton, "OK", 222, 180, 36, 24,
                platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
  };
  t.controls.insert(t.controls.end(), below.begin(), below.end());
  // The prompt belongs to the entry state: EnterEntryState shows it and DisableEntryControls hides
  // it again.
  for (platform::ControlTemplate& c : t.controls) {
    if (c.id == kEntryPrompt) c.visible = false;
  }
  return t;
}

}  // namespace

// Gives 0 for an id outside the button range. For example, 724 is i = 3 and gives continent 1.
int ContinentOfButton(int buttonId) {
  const int i = buttonId - kFirstContinentButton;
  if (i < 0 || i >= static_cast<int>(kButtonContinents.size())) return 0;
  return kButtonContinents[static_cast<std::size_t>(i)];
}

// The inverse of ContinentOfButton, found by search: 2 gives 721 and 10 gives 730. The 0 for an
// unknown continent is no button's id, so CheckContinentButton then leaves all of them clear.
int ButtonOfContinent(int continent) {
  for (std::size_t i = 0; i < kButtonContinents.size(); ++i) {
    if (kButtonContinents[i] == continent) return kFirstContinentButton + static_cast<int>(i);
  }
  return 0;
}

void RegisterEarthPositionTemplate() { platform::RegisterDialogTemplate(EarthPositionTemplate()); }

// The strings, settings and home location are kept by reference and must outlive the dialog. The
// opening place stays fixed, so that OnContinent can return to it; the shown place starts out
// equal to it and moves along with the display, for Cancel to fall back on.
PositionDialog::PositionDialog(platform::Window* owner, const platform::StringTable& strings,
                               settings::Settings& settings, HomeLocation& home)
    : platform::Dialog(owner, kEarthPositionTemplate),
      strings_(strings),
      settings_(settings),
      home_(home),
      openingContinent_(settings.HomeContinent),
      openingCityIndex_(settings.HomeCityIndex),
      shownContinent_(settings.HomeContinent),
      shownCityIndex_(settings.HomeCityIndex) {
  for (int i = 0; i < static_cast<int>(kButtonContinents.size()); ++i) {
    const int id = kFirstContinentButton + i;
    // The id is captured by value, since the handler runs long after the loop variable is gone.
    OnChild(id, [this, id](int code) {
      if (code != platform::BN_CLICKED) return;
      if (id == kOtherButton) {
        OnOther();
      } else {
        OnContinent(id);
      }
    });
  }
  OnChild(kCityList, [this](int code) {
    if (code == platform::CBN_SELCHANGE) OnCityChosen();
  });
  OnChild(kEditButton, [this](int code) {
    if (code == platform::BN_CLICKED) OnEdit();
  });
  OnChild(kUseButton, [this](int code) {
    if (code == platform::BN_CLICKED) OnUse();
  });
  // Programmatic changes of these fields may arrive here too; OfferZoneName itself returns at once
  // outside the entry state.
  for (int id : kEntryEdits) {
    OnChild(id, [this](int code) {
      if (code == platform::EN_CHANGE) OfferZoneName();
    });
  }
  for (int id : {kNorthButton, kSouthButton, kWestButton, kEastButton}) {
    OnChild(id, [this](int code) {
      if (code == platform::BN_CLICKED) OfferZoneName();
    });
  }
  OnChild(kZoneNameBox, [this](int code) {
    if (code != platform::CBN_EDITCHANGE && code != platform::CBN_SELCHANGE) return;
    // A zone the user typed or picked is theirs; emptied, the dialog may
    // offer one again.
    zoneNameChosen_ = !platform::GetDlgItemText(this, kZoneNameBox).empty();
  });
  // The result is dropped on purpose: the call is made for what it does on failure, which is to
  // open the entry state and say what is wrong.
  OnMessage(kReportStoredCity, [this](platform::Message&) { CheckedUserCity(); });
}

// The base class goes first, because everything after it addresses the dialog's controls. Open
// goes last, because it fills the controls prepared here, among them the zone list and the text
// limits.
void PositionDialog::SetupWindow() {
  platform::Dialog::SetupWindow();
  for (int id : {kCityNameEdit, kLatitudeDegreesEdit, kLatitudeMinutesEdit, kLongitudeDegreesEdit,
                 kLongitudeMinutesEdit, kZoneEdit}) {
    platform::SendDlgItemMessage(this, id, platform::EM_LIMITTEXT, kTextLimit);
  }
  for (const std::string& name : platform::TimeZoneNames()) {
    platform::SendDlgItemMessage(this, kZoneNameBox, platform::CB_ADDSTRING, 0,
                                 reinterpret_cast<platform::LPARAM>(name.c_str()));
  }
  // The name of a city of one's own is typed before it is used; the list of
  // a continent's cities opens about twenty rows high.
  platform::SetTabOrder(platform::GetDlgItem(this, kCityNameEdit),
                        platform::GetDlgItem(this, kUseButton));
  platform::SetAccessibleName(platform::GetDlgItem(this, kCityNameEdit), "City name");
  if (auto* cities = ItemAs<platform::ComboBoxControl>(kCityList)) cities->SetVisibleRows(20);
  Open();
}

void PositionDialog::Enable(int id, bool enable) {
  platform::EnableWindow(platform::GetDlgItem(this, id), enable);
}

void PositionDialog::EnableHemisphereButtons(bool enable) {
  for (int id : {kNorthButton, kSouthButton, kWestButton, kEastButton}) Enable(id, enable);
}

// Sets each button explicitly, since CheckDlgButton does not clear the others of a radio group the
// way a click does.
void PositionDialog::CheckContinentButton(int continent) {
  const int chosen = ButtonOfContinent(continent);
  for (int i = 0; i < static_cast<int>(kButtonContinents.size()); ++i) {
    const int id = kFirstContinentButton + i;
    platform::CheckDlgButton(this, id, id == chosen ? platform::BST_CHECKED : platform::BST_UNCHECKED);
  }
}

// Shows the record's texts unchanged, damaged ones included. The city name is not among them;
// callers that want it in its edit set it themselves.
void PositionDialog::ShowFields(const CityRecord& record) {
  platform::SetDlgItemText(this, kLatitudeDegreesEdit, record[kLatitudeDegrees]);
  platform::SetDlgItemText(this, kLatitudeMinutesEdit, record[kLatitudeMinutes]);
  platform::SetDlgItemText(this, kLongitudeDegreesEdit, record[kLongitudeDegrees]);
  platform::SetDlgItemText(this, kLongitudeMinutesEdit, record[kLongitudeMinutes]);
  platform::SetDlgItemText(this, kZoneEdit, record[kCityZone]);
  const std::string& h = record[kHemispheres];
  // Sets both buttons of a pair, so the one checked for the previous city does not stay on.
  const auto check = [this](int one, int other, bool oneChosen) {
    platform::CheckDlgButton(this, one, oneChosen ? platform::BST_CHECKED : platform::BST_UNCHECKED);
    platform::CheckDlgButton(this, other, oneChosen ? platform::BST_UNCHECKED : platform::BST_CHECKED);
  };
  // The first letter picks N or S and the second W or E, so "NE" checks kNorthButton and
  // kEastButton. The length tests guard against a short or empty text from a damaged record; a
  // missing or foreign letter leaves its pair as it was.
  if (h.size() > 0 && (h[0] == 'N' || h[0] == 'S')) check(kNorthButton, kSouthButton, h[0] == 'N');
  if (h.size() > 1 && (h[1] == 'W' || h[1] == 'E')) check(kWestButton, kEastButton, h[1] == 'W');
}

// Adds the names in database order to an unsorted list, so a row's position is the city index that
// OnCityChosen later reads back. Sorting the list would break that link. A continent without a
// group leaves the list empty.
void PositionDialog::FillCityList(int continent) {
  platform::SendDlgItemMessage(this, kCityList, platform::CB_RESETCONTENT);
  const CityGroup* group = CityGroupOf(continent);
  if (group == nullptr) return;
  for (int i = 0; i < group->cityCount; ++i) {
    // Each city takes kCityFieldCount consecutive string ids with its name first, so city i's name
    // is i whole records after the group's first id.
    const std::string name = platform::LoadString(
        strings_, group->firstId + static_cast<int>(kCityFieldCount) * i, kCityFieldRoom);
    platform::SendDlgItemMessage(this, kCityList, platform::CB_ADDSTRING, 0,
                                 reinterpret_cast<platform::LPARAM>(name.c_str()));
  }
}

// Brings the controls in line with HomeContinent and HomeCityIndex, both at the start and after a
// click on a continent button. A stored user city is displayed and nothing more; a database city
// is also corrected if need be, written back to the settings and applied to the home location.
void PositionDialog::Open() {
  if (settings_.UserCityDefined && settings_.HomeContinent == settings::kUserCityContinent) {
    // The user city, shown as stored; nothing is applied. (The command
    // has made sure the file is there.)
    Enable(kUseButton, false);
    platform::SendDlgItemMessage(this, kCityList, platform::CB_RESETCONTENT);
    Enable(kCityList, false);
    CheckContinentButton(settings::kUserCityContinent);
    // The fields as stored, also when damaged: they are shown to be mended.
    const UserCityFile file = ReadUserCityFile();
    storedZoneName_ = file.timeZoneName;
    if (CheckUserCityRecord(file.record, file.timeZoneName)) {
      // Said once the dialog is on the screen.
      platform::PostMessage(this, kReportStoredCity);
      return;
    }
    platform::SetDlgItemText(this, kCityNameEdit, file.record[kCityName]);
    ShowFields(file.record);
    ShowZoneName(file.timeZoneName);
    return;
  }
  // A place the database does not have (a damaged settings file) shows the
  // default city, or the group's first city when only the index is wrong.
  if (CityGroupOf(settings_.HomeContinent) == nullptr) {
    // A default-constructed Settings supplies the default place, so it is not spelled out a second
    // time here.
    const settings::Settings defaults;
    settings_.HomeContinent = defaults.HomeContinent;
    settings_.HomeCityIndex = defaults.HomeCityIndex;
  }
  const int continent = settings_.HomeContinent;
  FillCityList(continent);
  int index = settings_.HomeCityIndex;
  // The group pointer is used unchecked: the test above replaced a continent without a group, and
  // the default place is counted on to have one. In a group of 40 cities, both -1 and 40 become 0.
  if (index < 0 || index >= CityGroupOf(continent)->cityCount) index = 0;
  const CityRecord record = CityRecordAt(strings_, continent, index);
  ShowFields(record);
  ShowZoneName(CityTimeZoneNameOf(record[kCityName]));
  Enable(kEditButton, false);
  Enable(kUseButton, false);
  // Selecting a row by message sends no CBN_SELCHANGE, so OnCityChosen does not run. That is why
  // the fields are filled and the record applied in this method.
  platform::SendDlgItemMessage(this, kCityList, platform::CB_SETCURSEL,
                               static_cast<platform::WPARAM>(index));
  CheckContinentButton(continent);
  Enable(kCityList, true);
  Enable(platform::IDOK, true);
  platform::SetDlgItemText(this, kCityNameEdit, "");
  // Stores the index after correction, so that the settings name the city on display.
  settings_.HomeCityIndex = index;
  ApplyCityRecord(record, home_, settings_.Country, CityTimeZoneNameOf(record[kCityName]));
  // From here on Cancel can fall back to this city.
  shownContinent_ = continent;
  shownCityIndex_ = index;
}

void PositionDialog::ShowZoneName(std::string_view name) {
  platform::SetDlgItemText(this, kZoneNameBox, std::string(name));
}

// Works the zone out afresh from the current texts and hemisphere buttons at each change, so an
// earlier offer is simply replaced. It stops as soon as the user has put a zone in the field and
// resumes when they empty it.
void PositionDialog::OfferZoneName() {
  if (!entering_ || zoneNameChosen_) return;
  const bool north = platform::IsDlgButtonChecked(this, kNorthButton) == platform::BST_CHECKED;
  const bool west = platform::IsDlgButtonChecked(this, kWestButton) == platform::BST_CHECKED;
  ShowZoneName(PreselectedTimeZone(strings_, TypedFields(), north, west, Now()));
}

// Returns the texts untrimmed and unchecked; checking is left to ValidateUserCityAndZone. The
// order here must follow that of TypedCity's members, since they are filled by position.
TypedCity PositionDialog::TypedFields() {
  return {platform::GetDlgItemText(this, kCityNameEdit),
          platform::GetDlgItemText(this, kLatitudeDegreesEdit),
          platform::GetDlgItemText(this, kLatitudeMinutesEdit),
          platform::GetDlgItemText(this, kLongitudeDegreesEdit),
          platform::GetDlgItemText(this, kLongitudeMinutesEdit),
          platform::GetDlgItemText(this, kZoneEdit)};
}

// Undoes EnterEntryState, except that OK stays as it is until Open enables it. The flag falls
// first, so that a change to a field from then on is not taken for typing.
void PositionDialog::DisableEntryControls() {
  entering_ = false;
  Enable(kZoneNameBox, false);
  for (int id : kEntryEdits) Enable(id, false);
  EnableHemisphereButtons(false);
  Enable(kCityNameEdit, false);
  Enable(kUseButton, false);
  Enable(kEditButton, false);
  platform::ShowWindow(platform::GetDlgItem(this, kEntryPrompt), platform::SW_HIDE);
}

// Opens the fields with whatever they hold. Callers put in the texts and settle zoneNameChosen_
// beforehand, because zone offers may start as soon as entering_ is set.
void PositionDialog::EnterEntryState(const char* prompt) {
  platform::ShowWindow(platform::GetDlgItem(this, kCityNameEdit), platform::SW_SHOW);
  for (int id : kEntryEdits) Enable(id, true);
  EnableHemisphereButtons(true);
  Enable(kCityNameEdit, true);
  Enable(kZoneNameBox, true);
  Enable(kUseButton, true);
  // While a city is being typed, OK would end the dialog with texts nobody has checked; OnUse is
  // the way to accept them.
  Enable(platform::IDOK, false);
  entering_ = true;
  platform::SetDlgItemText(this, kEntryPrompt, prompt);
  platform::ShowWindow(platform::GetDlgItem(this, kEntryPrompt), platform::SW_SHOW);
  platform::SetFocus(platform::GetDlgItem(this, kLatitudeDegreesEdit));
}

void PositionDialog::OnContinent(int buttonId) {
  const int continent = ContinentOfButton(buttonId);
  settings_.HomeContinent = continent;
  // Returning to the continent the dialog opened with brings back its city; another continent
  // starts at its first. Opened at continent 2, city 135, a click on Europe gives city 0 of
  // continent 9, and a click back gives 135 again.
  settings_.HomeCityIndex = continent == openingContinent_ ? openingCityIndex_ : 0;
  platform::SendDlgItemMessage(this, kCityList, platform::CB_RESETCONTENT);
  // Must come before Open, which does not close the entry fields on its own.
  DisableEntryControls();
  Open();
}

// The list is taken to hold the cities of HomeContinent, so the row and that continent together
// name the record.
void PositionDialog::OnCityChosen() {
  DisableEntryControls();
  const int index =
      static_cast<int>(platform::SendDlgItemMessage(this, kCityList, platform::CB_GETCURSEL));
  // The list answers -1 when no row is selected; the place shown before then stays.
  if (index < 0) return;
  const CityRecord record = CityRecordAt(strings_, settings_.HomeContinent, index);
  ShowFields(record);
  ShowZoneName(CityTimeZoneNameOf(record[kCityName]));
  ApplyCityRecord(record, home_, settings_.Country, CityTimeZoneNameOf(record[kCityName]));
  settings_.HomeCityIndex = index;
  shownContinent_ = settings_.HomeContinent;
  shownCityIndex_ = index;
}

// On success it shows nothing and hands the city back, leaving display and use to the caller. Both
// failures end in ShowDamagedUserCity, so a caller that gets nothing must leave the controls
// alone: the entry state is already open.
std::optional<Place> PositionDialog::CheckedUserCity() {
  if (!UserCityFileExists()) {
    // With no file there is nothing to show, so an empty record blanks the fields and the focus
    // goes to the name.
    ShowDamagedUserCity({}, std::string(kUserCityFileName) +
                                ", which holds your own city, is missing.\n\n"
                                "Please enter your city again and click Use.",
                        kCityNameEdit);
    return std::nullopt;
  }
  UserCityFile file = ReadUserCityFile();
  // Has to be set before the check, since ShowDamagedUserCity takes the zone it shows from this
  // member.
  storedZoneName_ = file.timeZoneName;
  const CityRecord& record = file.record;
  if (const std::optional<InputError> problem = CheckUserCityRecord(record, file.timeZoneName)) {
    ShowDamagedUserCity(record,
                        std::string("The city stored in ") + kUserCityFileName +
                            " cannot be used as it is:\n" + std::string(problem->message) +
                            "\n\nPlease correct it and click Use.",
                        problem->focusId);
    return std::nullopt;
  }
  // The reference to file.record must not be used after this move.
  return Place{std::move(file.record), std::move(file.timeZoneName)};
}

void PositionDialog::ShowDamagedUserCity(const CityRecord& record, const std::string& message,
                                         int focusId) {
  platform::SetDlgItemText(this, kCityNameEdit, record[kCityName]);
  ShowFields(record);
  ShowZoneName(storedZoneName_);
  // A stored zone counts as the user's choice, so correcting a coordinate does not replace it with
  // an offer. This is settled before the entry state opens.
  zoneNameChosen_ = !storedZoneName_.empty();
  EnterEntryState(kEditCityPrompt);
  Enable(kEditButton, false);
  platform::MessageBeep(platform::MB_ICONHAND);
  platform::MessageBox(this, message, kInputErrorCaption, platform::MB_ICONSTOP | platform::MB_OK);
  // Comes after the message box so that the field at fault ends up with the focus, in place of the
  // latitude field EnterEntryState picked.
  platform::SetFocus(platform::GetDlgItem(this, focusId));
}

void PositionDialog::OnOther() {
  platform::SendDlgItemMessage(this, kCityList, platform::CB_RESETCONTENT);
  Enable(kCityList, false);
  if (settings_.UserCityDefined) {
    // A usable city is shown and applied to the home location, while HomeContinent and
    // HomeCityIndex keep their values. OK goes off and Use and Edit go on, so accepting the city
    // from here means passing OnUse's checks.
    if (const std::optional<Place> place = CheckedUserCity()) {
      platform::SetDlgItemText(this, kCityNameEdit, place->record[kCityName]);
      ShowFields(place->record);
      ShowZoneName(place->timeZoneName);
      ApplyCityRecord(place->record, home_, settings_.Country, place->timeZoneName);
      Enable(kUseButton, true);
      Enable(platform::IDOK, false);
      Enable(kEditButton, true);
    }
    return;
  }
  // The user continent with index 0, in place of kUserCityIndex, marks a city begun but not
  // accepted. Cancel looks for just this pair.
  settings_.HomeContinent = settings::kUserCityContinent;
  settings_.HomeCityIndex = 0;
  for (int id : kEntryEdits) platform::SetDlgItemText(this, id, "");
  // With no stored zone and no choice by the user, the next change of a coordinate or the offset
  // brings an offer.
  storedZoneName_.clear();
  ShowZoneName("");
  zoneNameChosen_ = false;
  EnterEntryState(kNewCityPrompt);
}

void PositionDialog::OnEdit() {
  // A stored zone stays the user's choice; without one, the dialog offers
  // one when the place or offset is changed.
  zoneNameChosen_ = !storedZoneName_.empty();
  EnterEntryState(kEditCityPrompt);
  Enable(kEditButton, false);
}

// Reached from the entry state and also from a stored city shown by OnOther, whose texts are then
// checked again like typed ones. If a check fails, nothing is stored, the dialog stays open and
// the focus moves to the field at fault.
void PositionDialog::OnUse() {
  const TypedCity typed = TypedFields();
  const std::string zoneName(
      settings::TrimBlanks(platform::GetDlgItemText(this, kZoneNameBox)));
  if (const std::optional<InputError> error =
          ValidateUserCityAndZone(typed, zoneName, storedZoneName_, Now())) {
    platform::MessageBeep(platform::MB_ICONHAND);
    platform::MessageBox(this, error->message, kInputErrorCaption,
                         platform::MB_ICONSTOP | platform::MB_OK);
    platform::SetFocus(platform::GetDlgItem(this, error->focusId));
    return;
  }
  const bool north = platform::IsDlgButtonChecked(this, kNorthButton) == platform::BST_CHECKED;
  const bool west = platform::IsDlgButtonChecked(this, kWestButton) == platform::BST_CHECKED;
  AcceptUserCity(typed, north, west, zoneName, settings_, home_);
  // The name can be cleared now because typed holds its own texts, read at the top.
  platform::SetDlgItemText(this, kCityNameEdit, "");
  platform::SetFocus(platform::GetDlgItem(this, kCityList));
  DisableEntryControls();
  // Filled before EndDialog, so that AcceptedCity has the city by the time the caller gets control
  // back.
  accepted_ = AcceptedUserCity{typed, north, west, zoneName};
  EndDialog(platform::IDOK);
}

// Puts back the last database city shown when the settings still hold the mark OnOther left for an
// unfinished city. A user city with kUserCityIndex is kept. The base class comes last, so the
// settings are already right when the dialog closes.
void PositionDialog::Cancel() {
  if (settings_.HomeContinent == settings::kUserCityContinent &&
      settings_.HomeCityIndex != settings::kUserCityIndex) {
    settings_.HomeContinent = shownContinent_;
    settings_.HomeCityIndex = shownCityIndex_;
  }
  platform::Dialog::Cancel();
}

}  // namespace location
