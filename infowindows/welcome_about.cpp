/*
 * Builds two fixed dialog layouts in code and runs each as a modal box in the middle of the
 * screen. Showing a box first makes sure that both layouts are registered, then creates the box by
 * template name and runs it until it is closed. The welcome text is fixed in its layout, while the
 * About box receives its version line through a transfer record just before it opens. Nothing is
 * kept between calls except the registered templates.
 */
#include "infowindows/welcome_about.h"

#include "platform/dialog_template.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/styles.h"

namespace infowindows {

namespace {

using K = platform::ControlKind;

constexpr int kIconSide = 20;  // an icon static in dialog units
// Goes into the About text's transfer slot; kProgramVersionText, at 13 characters, stays below it.
constexpr std::size_t kAboutTextSlot = 19;

// The long text is broken by hand into one static per line, so a changed sentence may need its
// breaks moved as well. No code addresses the statics, hence their shared id of -1.
platform::DialogTemplate WelcomeTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kWelcomeTemplate, "Configuration", 263, 227);
  // From x = 3 a line ends at 261, just inside the dialog's width of 263.
  const int lineWidth = 258;
  t.controls = {
      platform::ControlOf(-1, K::kStatic, "", 61, 7, 140, 82, platform::SS_BLACKFRAME),
      platform::ControlOf(-1, K::kStatic, "Welcome to Zodiax !", 89, 11, 90, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic, "icon_1", 123, 24, kIconSide, kIconSide, platform::SS_ICON),
      platform::ControlOf(-1, K::kStatic, "v3.05, 17th February 1996", 74, 49, 114, 8, platform::SS_CENTER),
      platform::ControlOf(-1, K::kStatic, "Zodiax needs to be configured for your country.", 3, 98, 257, 8,
                platform::SS_CENTER),
      platform::ControlOf(-1, K::kStatic,
                "Simply select the city in which you live from Zodiax's database which will", 3,
                116, lineWidth, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic,
                "appear in the next dialog. If you cannot find your city in the database, either",
                3, 128, lineWidth, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic,
                "choose the city closest to you in your country or add your city to the database.",
                3, 139, lineWidth, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic,
                "If you decide to add your city to the database you need to know the latitude,", 3,
                161, lineWidth, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic,
                "longitude and time zone you are situated in. This information can be found in", 3,
                172, lineWidth, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic,
                "encyclopedias such as the World Almanac or the Encyclopedia Britannica.", 3, 183,
                lineWidth, 8, platform::SS_LEFT),
      platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 113, 196, 36, 24,
                platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
  };
  return t;
}

// The text static starts empty because ShowAbout fills it by id. It spans x 47 to 156, between the
// icons that end at 32 and begin at 170.
platform::DialogTemplate AboutTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kAboutTemplate, "About", 199, 178);
  t.controls = {
      platform::ControlOf(-1, K::kStatic, "", 7, 7, 186, 31, platform::SS_BLACKFRAME),
      platform::ControlOf(-1, K::kStatic, "icon_1", 12, 13, kIconSide, kIconSide, platform::SS_ICON),
      platform::ControlOf(-1, K::kStatic, "icon_1", 170, 13, kIconSide, kIconSide, platform::SS_ICON),
      platform::ControlOf(kAboutTextId, K::kStatic, "", 47, 11, 109, 8, platform::SS_CENTER),
      platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 115, 147, 36, 24,
                platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
  };
  return t;
}

// A box that opens in the middle of the screen, whatever its owner.
class CentredBox final : public platform::Dialog {
 public:
  using platform::Dialog::Dialog;
  // The base class sets the window up first; the rectangle measured afterwards supplies the size
  // that centring needs.
  void SetupWindow() override {
    platform::Dialog::SetupWindow();
    platform::RECT r{};
    platform::GetWindowRect(this, &r);
    const platform::POINT at = CentreOnScreen(platform::GetSystemMetrics(platform::SM_CXSCREEN),
                                              platform::GetSystemMetrics(platform::SM_CYSCREEN),
                                              r.right - r.left, r.bottom - r.top);
    // The two flags make the call a pure move: the zero size and HWND_TOP are ignored.
    platform::SetWindowPos(this, platform::HWND_TOP, at.x, at.y, 0, 0,
                           platform::SWP_NOZORDER | platform::SWP_NOSIZE);
  }
};

// Looking up one template is enough, since both are registered together.
void EnsureRegistered() {
  if (platform::FindDialogTemplate(kWelcomeTemplate) == nullptr) {
    RegisterWelcomeAndAboutTemplates();
  }
}

}  // namespace

void RegisterWelcomeAndAboutTemplates() {
  platform::RegisterDialogTemplate(WelcomeTemplate());
  platform::RegisterDialogTemplate(AboutTemplate());
}

platform::POINT CentreOnScreen(int screenWidth, int screenHeight, int width, int height) {
  // Each half is rounded down by itself: 1024 wide with a 263 wide box gives 512 - 131 = 381. A
  // box larger than the screen gets a negative position, which keeps its middle on the screen's
  // middle.
  return {screenWidth / 2 - width / 2, screenHeight / 2 - height / 2};
}

void ShowWelcome(platform::Window* owner) {
  EnsureRegistered();
  CentredBox box(owner, kWelcomeTemplate);
  box.Execute();
}

void ShowAbout(platform::Window* owner) {
  EnsureRegistered();
  CentredBox box(owner, kAboutTemplate);
  // The box is handed the address of this record, so it has to stay alive until Execute returns.
  platform::TransferRecord record = {
      platform::TextSlot{kAboutTextId, kAboutTextSlot, kProgramVersionText}};
  box.SetTransferBuffer(&record);
  box.Execute();
}

}  // namespace infowindows
