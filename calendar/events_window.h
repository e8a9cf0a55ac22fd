// The events window: a white companion window docked right of the main
// window that lists the displayed year's 28 events, public holidays in red
// and the next coming date in blue. The list is built afresh for every
// drawing; the window keeps only what it drew last.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calendar/events_view.h"
#include "platform/window.h"

namespace calendar {

inline constexpr const char* kEventsWindowClass = "NewEvWindow";

// One line as it was drawn: its top, its two texts and their colour.
struct DrawnEventLine {
  int Y = 0;
  std::string Label;
  std::string DateText;
  platform::COLORREF Colour = 0;
};

// Draws the list in the "Helv" 12 font, one line every 13 pixels from y 5,
// on the context's opaque background: public holidays red, the entries of
// the next coming date blue (holidays among them too), the others black.
// Returns the lines drawn.
std::vector<DrawnEventLine> DrawEventList(platform::DeviceContext& dc, const EventsView& view);

class EventsWindow final : public platform::Window {
 public:
  struct Parts {
    std::function<EventsView()> View;  // the list as it stands now
    std::function<void()> SetUp;       // the window exists (it is docked now)
    std::function<void()> Closing;     // the user closes it
  };

  // An owned pop-up of `owner` at (x, y); made by Create.
  EventsWindow(platform::Window* owner, Parts parts, int x, int y);

  void SetupWindow() override;
  bool CanClose() override;
  void Paint(platform::DeviceContext& dc, bool erase, const platform::RECT& paintRect) override;

  // Builds and draws the list at once on a context of the open window.
  void Redraw();

  const std::vector<DrawnEventLine>& LastDrawn() const { return drawn_; }

 private:
  void Draw(platform::DeviceContext& dc);

  Parts parts_;
  std::vector<DrawnEventLine> drawn_;
};

}  // namespace calendar
