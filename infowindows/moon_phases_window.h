// The moon-phases window: a small black companion window docked below the
// main window, listing the phases of the month on show with a picture,
// name and weekday, date and local clock time each.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "calendar/companion_window.h"
#include "infowindows/moon_phase_rows.h"
#include "platform/gdi_objects.h"

namespace infowindows {

// The four phase pictures, by the names MoonPhaseRow gives.
class PhasePictures {
 public:
  PhasePictures();
  // nullptr for a name that is not one of the four.
  platform::Bitmap* Of(const std::string& name) const;

 private:
  std::array<std::unique_ptr<platform::Bitmap>, 4> bitmaps_;
};

// Clears the window to black and draws the rows in white "Helv" 12 on
// black, the pictures, and four white separator lines at y 21, 43, 65 and
// 87 whatever the number of rows.
void DrawMoonPhases(platform::DeviceContext& dc, const MoonPhasesView& view,
                    const PhasePictures& pictures);

class MoonPhasesWindow final : public calendar::CompanionWindow {
 public:
  // An owned pop-up of `owner` at (x, y) showing what `view` gives at the
  // time of each drawing; made by Create. The pictures are loaded here and
  // live as long as the object.
  MoonPhasesWindow(platform::Window* owner, Hooks hooks, std::function<MoonPhasesView()> view,
                   int x, int y);

  // The rows as they were drawn last.
  const MoonPhasesView& LastDrawn() const { return drawn_; }

 private:
  void Draw(platform::DeviceContext& dc) override;
  std::vector<ListedLine> ListedLines() const override;

  std::function<MoonPhasesView()> view_;
  PhasePictures pictures_;
  MoonPhasesView drawn_;
};

}  // namespace infowindows
