/*
 * Draws the displayed events line by line and records each line, so that ListedLines can later
 * turn the same lines into spoken text with rectangles. Draw asks the view callback for the data,
 * sets the caption and the window height from it, and only then clears the client area and draws
 * the list. Each drawing replaces the stored lines and height, so ListedLines has nothing to give
 * before the first one.
 */
#include "calendar/events_window.h"

#include "calendar/calendar_fonts.h"
#include "platform/gdi_objects.h"

namespace calendar {

namespace {

using platform::RGB;

constexpr platform::COLORREF kBlack = RGB(0, 0, 0);
constexpr platform::COLORREF kBlue = RGB(0, 0, 255);
constexpr platform::COLORREF kRed = RGB(255, 0, 0);

// The first line's top.
constexpr int kFirstLineY = 5;

}  // namespace

std::vector<DrawnEventLine> DrawEventList(platform::DeviceContext& dc, const EventsView& view) {
  auto font = MakeHelvFont12();
  platform::GdiObject* oldFont = dc.SelectObject(font.get());
  std::vector<DrawnEventLine> drawn;
  drawn.reserve(view.List.size());
  platform::COLORREF colour = kBlack;
  dc.SetTextColor(colour);
  const EventRange& next = view.Next;
  for (int i = 1; i <= static_cast<int>(view.List.size()); ++i) {
    const EventEntry& entry = view.List[static_cast<std::size_t>(i - 1)];
    const int y = kFirstLineY + kEventLineStep * (i - 1);
    // Next counts entries from 1, while List is indexed from 0.
    const bool inRange = next.First <= i && i <= next.Last;
    const bool red = entry.IsHoliday && !inRange;
    if (red) {
      colour = kRed;
    } else if (i == next.First) {
      colour = kBlue;
    }
    dc.SetTextColor(colour);
    dc.TextOut(entry.LabelX, y, entry.Label);
    dc.TextOut(entry.DateX, y, entry.DateText);
    drawn.push_back({y, entry.Label, entry.DateText, colour});
    if (red || i == next.Last) colour = kBlack;
  }
  // The font may be freed only once the context no longer has it selected.
  dc.SelectObject(oldFont);
  return drawn;
}

EventsWindow::EventsWindow(platform::Window* owner, Hooks hooks,
                           std::function<EventsView()> view, int x, int y)
    : CompanionWindow(owner, std::move(hooks), x, y, kEventsWindowWidth, kEventsWindowHeight),
      view_(std::move(view)) {
  ClassAttr().name = kEventsWindowClass;
}

void EventsWindow::Draw(platform::DeviceContext& dc) {
  const EventsView view = view_ ? view_() : EventsView{};
  platform::SetWindowText(this, view.Caption);
  height_ = EventsWindowHeightFor(static_cast<int>(view.List.size()));
  platform::RECT frame{};
  if (platform::GetWindowRect(this, &frame) && frame.bottom - frame.top != height_) {
    platform::MoveWindow(this, frame.left, frame.top, frame.right - frame.left, height_, true);
  }
  // Read after the resize, so that the fill covers the new height.
  platform::RECT client{};
  platform::GetClientRect(this, &client);
  dc.FillRect(client, platform::StockBrush(platform::WHITE_BRUSH));
  drawn_ = DrawEventList(dc, view);
}

std::vector<CompanionWindow::ListedLine> EventsWindow::ListedLines() const {
  platform::RECT client{};
  platform::GetClientRect(const_cast<EventsWindow*>(this), &client);
  std::vector<ListedLine> lines;
  for (const DrawnEventLine& line : drawn_) {
    lines.push_back({SpokenLine(line.Label + " " + line.DateText),
                     {0, line.Y, client.right, line.Y + kEventLineStep}});
  }
  return lines;
}

}  // namespace calendar
