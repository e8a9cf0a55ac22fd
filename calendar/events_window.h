// The events window: a white companion window docked right of the main
// window that lists the displayed year's events, public holidays in red
// and the next coming date in blue. The list is built afresh for every
// drawing; the window keeps only what it drew last. It is tall enough for
// 28 entries, and grows by a line for each entry a long year has beyond.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calendar/companion_window.h"
#include "calendar/events_view.h"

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

class EventsWindow final : public CompanionWindow {
 public:
  // An owned pop-up of `owner` at (x, y) showing what `view` gives at the
  // time of each drawing; made by Create.
  EventsWindow(platform::Window* owner, Hooks hooks, std::function<EventsView()> view, int x,
               int y);

  const std::vector<DrawnEventLine>& LastDrawn() const { return drawn_; }
  // The height, frame included, the list drawn last needs.
  int Height() const { return height_; }

 private:
  // Lines of another year may be longer than the new ones: the window is
  // cleared first so that none of them is left standing.
  void Draw(platform::DeviceContext& dc) override;
  std::vector<ListedLine> ListedLines() const override;

  std::function<EventsView()> view_;
  std::vector<DrawnEventLine> drawn_;
  int height_ = kEventsWindowHeight;
};

}  // namespace calendar
