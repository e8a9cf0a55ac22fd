/*
 * Gives a companion window its frame, hooks and drawing. Paint and Redraw both end in the derived
 * class's Draw, one on the paint's context, the other on a context fetched for the open window.
 */
#include "calendar/companion_window.h"

#include "platform/styles.h"

namespace calendar {

CompanionWindow::CompanionWindow(platform::Window* owner, Hooks hooks, int x, int y, int width,
                                 int height)
    : platform::Window(owner), hooks_(std::move(hooks)) {
  Attr().style = platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION |
                 platform::WS_SYSMENU;
  Attr().x = x;
  Attr().y = y;
  Attr().width = width;
  Attr().height = height;
}

void CompanionWindow::SetupWindow() {
  platform::Window::SetupWindow();
  // An empty std::function throws when called, so an unset hook is skipped.
  if (hooks_.SetUp) hooks_.SetUp();
}

bool CompanionWindow::CanClose() {
  if (hooks_.Closing) hooks_.Closing();
  return true;
}

void CompanionWindow::Paint(platform::DeviceContext& dc, bool, const platform::RECT&) { Draw(dc); }

void CompanionWindow::Redraw() {
  if (!IsCreated()) return;
  if (auto dc = platform::GetDC(this)) Draw(*dc);
}

}  // namespace calendar
