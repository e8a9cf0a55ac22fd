/*
 * Lets the user pick one country from a group of radio buttons and returns its number. The choice
 * travels as a word with one bit per button: ChooseUserCountry sets the bit, the dialog checks the
 * matching button and writes the word back on OK, and the bit's position becomes the country
 * again.
 */
#include "location/country_dialog.h"

#include <bit>

#include "platform/button_groups.h"
#include "platform/dialog.h"
#include "platform/styles.h"
#include "settings/settings.h"

namespace location {

namespace {

using K = platform::ControlKind;
constexpr int kLastCountryButton = kFirstCountryButton + settings::kLastCountry;

// Indexed by Country, so the order must match the setting's values, with one name for each value
// up to kLastCountry.
constexpr const char* kCountryNames[] = {"England",  "Wales",  "Scotland", "Northern Ireland",
                                         "Eire",     "U.S.A",  "Europe",   "Canada",
                                         "World",    "Australia", "New Zealand"};

// The dialog moves one word holding the bit 1 << Country.
class CountryDialog final : public platform::Dialog {
 public:
  // Keeps a reference to the caller's word, which must outlive the dialog.
  CountryDialog(platform::Window* owner, uint16_t& word)
      : platform::Dialog(owner, kUserCountryTemplate), word_(word) {}
  void SetupWindow() override {
    platform::Dialog::SetupWindow();
    platform::SetGroup(this, kFirstCountryButton, kLastCountryButton, word_);
  }

 protected:
  void Ok() override {
    // Read before the base class closes the dialog, while the buttons can still be asked. Without
    // OK the word keeps its old value.
    word_ = platform::ReadGroup(this, kFirstCountryButton, kLastCountryButton);
    platform::Dialog::Ok();
  }

 private:
  uint16_t& word_;
};

}  // namespace

void RegisterUserCountryTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kUserCountryTemplate, "Preferences", 180, 140);
  t.controls = {
      platform::ControlOf(-1, K::kStatic, "Please choose which country's events you ", 6, 6, 168,
                          8, platform::SS_CENTER),
      platform::ControlOf(-1, K::kStatic, "wish to view for your user-defined location.", 6, 15,
                          168, 8, platform::SS_CENTER),
      platform::ControlOf(-1, K::kButton, "Country", 6, 28, 168, 76,
                          platform::BS_GROUPBOX | platform::WS_GROUP),
  };
  // Six buttons in the left column, five in the right.
  for (int k = 0; k <= settings::kLastCountry; ++k) {
    // Country 7 lands in column 1, row 1, which is x = 96 and y = 50.
    const int column = k < 6 ? 0 : 1;
    const int row = k < 6 ? k : k - 6;
    std::uint32_t style = platform::BS_AUTORADIOBUTTON;
    // Only the first button opens a group, so the eleven act as one set; the group style on the OK
    // button below ends it.
    if (k == 0) style |= platform::WS_GROUP | platform::WS_TABSTOP;
    t.controls.push_back(platform::ControlOf(kFirstCountryButton + k, K::kButton, kCountryNames[k],
                                             14 + 82 * column, 40 + 10 * row, 76, 10, style));
  }
  t.controls.push_back(platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 72, 110, 36,
                                           24,
                                           platform::BS_DEFPUSHBUTTON | platform::WS_GROUP |
                                               platform::WS_TABSTOP));
  platform::RegisterDialogTemplate(std::move(t));
}

int16_t ChooseUserCountry(platform::Window* owner, int16_t country) {
  if (platform::FindDialogTemplate(kUserCountryTemplate) == nullptr) RegisterUserCountryTemplate();
  // Country 9 becomes 512. The value must lie within 0..10 to match a button.
  uint16_t word = static_cast<uint16_t>(1u << country);
  CountryDialog dialog(owner, word);
  // An empty word means that no button was checked; counting its zeros would give 16, which is no
  // country.
  if (dialog.Execute() != platform::IDOK || word == 0) return country;
  return static_cast<int16_t>(std::countr_zero(word));
}

}  // namespace location
