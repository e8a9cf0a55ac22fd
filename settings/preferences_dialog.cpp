/*
 * Lays out the Preferences dialog and moves nine words between the caller and its buttons. The
 * template places the buttons, SetupWindow sets each group from its word, and Ok reads the groups
 * back. RunPreferencesDialog works on a copy, so the caller's words change only after OK. Button
 * ids in the template and the ranges in kPreferenceGroups must agree, as they are written out
 * separately.
 */
#include "settings/preferences_dialog.h"

#include "platform/button_groups.h"
#include "platform/dialog.h"
#include "platform/styles.h"

namespace settings {

namespace {

using K = platform::ControlKind;

// WS_GROUP on the frame starts a new group, which also ends the group of radio buttons before it.
constexpr std::uint32_t kGroupBox = platform::BS_GROUPBOX | platform::WS_GROUP;
constexpr std::uint32_t kRadio = platform::BS_AUTORADIOBUTTON;
// Check boxes are independent, so each is a tab stop; radio buttons get theirs in AddGroup.
constexpr std::uint32_t kCheck = platform::BS_AUTOCHECKBOX | platform::WS_TABSTOP;

// One row of buttons, in dialog units.
constexpr int kButtonHeight = 10;

// A frame with a column of buttons from `firstId`, one per text.
void AddGroup(platform::DialogTemplate& t, const char* title, int x, int y, int width,
              int firstId, std::initializer_list<const char*> texts, bool radio) {
  // The buttons start 11 units below the top and leave 3 below the last one. Eleven countries make
  // a frame 124 high, from y 4 to 128, just clear of the General frame at 132.
  const int height = 14 + static_cast<int>(texts.size()) * kButtonHeight;
  t.controls.push_back(platform::ControlOf(-1, K::kButton, title, x, y, width, height, kGroupBox));
  int id = firstId;
  int row = y + 11;
  for (const char* text : texts) {
    std::uint32_t style = radio ? kRadio : kCheck;
    // Only the first radio button opens the group and takes the tab stop; the arrow keys then move
    // among the rest.
    if (radio && id == firstId) style |= platform::WS_GROUP | platform::WS_TABSTOP;
    // Ids run on from firstId in the order of the texts, so a text's position decides which bit of
    // the group's word it stands for. Reordering texts changes what a choice means.
    t.controls.push_back(
        platform::ControlOf(id++, K::kButton, text, x + 6, row, width - 10, kButtonHeight,
                            style));
    row += kButtonHeight;
  }
}

platform::DialogTemplate PreferencesTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kPreferencesTemplate, "Preferences", 280, 200);
  // First column: the time and date format (two inner frames), the icon
  // and the event detail.
  t.controls.push_back(
      platform::ControlOf(-1, K::kButton, "Time/Date Format", 6, 4, 88, 84, kGroupBox));
  // The two inner frames have no title and sit inside the outer one: two buttons make each 34
  // high, so they end at 47 and 83, within its bottom edge at 88.
  AddGroup(t, "", 10, 13, 80, 700, {"12 Hour Clock", "24 Hour Clock"}, true);
  AddGroup(t, "", 10, 49, 80, 702, {"DD/MM/YY", "MM/DD/YY"}, true);
  AddGroup(t, "Icon Format", 6, 92, 88, 704, {"Current Time", "Moon phase", "Always on top"}, false);
  AddGroup(t, "Event Detail", 6, 140, 88, 707, {"National", "Christian", "Worldwide", "Saints"},
           false);
  // Second column: the calendar, distances and twilight.
  AddGroup(t, "Calendar Detail", 98, 4, 88, 711, {"Moon phases", "Week numbers", "Earth position"},
           false);
  AddGroup(t, "Distances", 98, 52, 88, 714, {"Miles", "Kilometres", "Earth Radii", "AU"}, true);
  AddGroup(t, "Twilight Type", 98, 110, 88, 718, {"Civil", "Nautical", "Astronomical"}, true);
  // Third column: the events country and the general switches.
  AddGroup(t, "Country", 190, 4, 84, 721,
           {"England", "Wales", "Scotland", "N. Ireland", "Eire", "U.S.A", "Europe", "Canada",
            "World", "Australia", "New Zealand"},
           true);
  // Ids 732 to 734 become bits 0 to 2 of the last word, so this order must match the one
  // ApplyPreferenceWords reads.
  AddGroup(t, "General", 190, 132, 84, 732, {"Approx. phases", "Disable DST", "Hourly chime"},
           false);
  t.controls.push_back(platform::ControlOf(platform::IDCANCEL, K::kPictureButton, "Cancel", 98,
                                           164, 36, 24,
                                           platform::BS_PUSHBUTTON | platform::WS_GROUP |
                                               platform::WS_TABSTOP));
  t.controls.push_back(platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 150, 164, 36,
                                           24,
                                           platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP));
  return t;
}

// Holds a reference to the words it edits, so they must outlive the dialog.
class PreferencesDialog final : public platform::Dialog {
 public:
  PreferencesDialog(platform::Window* owner, PreferenceWords& words)
      : platform::Dialog(owner, kPreferencesTemplate), words_(words) {}

  void SetupWindow() override {
    platform::Dialog::SetupWindow();
    // Group k takes word k, the same pairing Ok uses to read them back.
    for (std::size_t k = 0; k < kPreferenceGroupCount; ++k) {
      const PreferenceGroup& g = kPreferenceGroups[k];
      platform::SetGroup(this, g.firstId, g.lastId, words_[k]);
    }
  }

 protected:
  void Ok() override {
    // Gathers all nine groups before replacing words_, and does so before the base class handles
    // OK.
    PreferenceWords read{};
    for (std::size_t k = 0; k < kPreferenceGroupCount; ++k) {
      const PreferenceGroup& g = kPreferenceGroups[k];
      read[k] = platform::ReadGroup(this, g.firstId, g.lastId);
    }
    words_ = read;
    platform::Dialog::Ok();
  }

 private:
  PreferenceWords& words_;
};

}  // namespace

void RegisterPreferencesTemplate() { platform::RegisterDialogTemplate(PreferencesTemplate()); }

bool RunPreferencesDialog(platform::Window* owner, PreferenceWords& words) {
  // Registers the template on first use, so callers need not have called
  // RegisterPreferencesTemplate.
  if (platform::FindDialogTemplate(kPreferencesTemplate) == nullptr) RegisterPreferencesTemplate();
  // The dialog writes into this copy, declared first so that it outlives the dialog; any result
  // other than IDOK leaves the caller's words as they were.
  PreferenceWords shown = words;
  PreferencesDialog dialog(owner, shown);
  if (dialog.Execute() != platform::IDOK) return false;
  words = shown;
  return true;
}

}  // namespace settings
