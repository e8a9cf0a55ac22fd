/*
 * Runs an owned pop-up whose contents come from a subclass. The constructor only records style and
 * position and registers the input handlers; SetupWindow, once the window exists, attaches the
 * screen reader's view and then tells the owner. Paint and Redraw both end in Draw, so a queued
 * paint and an immediate update give the same picture.
 */
#include "calendar/companion_window.h"

#include "platform/accessible_view.h"
#include "platform/key_state.h"
#include "platform/menus.h"
#include "platform/styles.h"
#include "platform/virtual_keys.h"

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
  // Esc and Ctrl+W close the window; the right button opens its system
  // menu, so that it can be closed where no window manager draws a frame.
  OnMessage(platform::WM_KEYDOWN, [this](platform::Message& m) {
    const auto key = static_cast<int>(m.wParam);
    // A negative key state means the key is held down.
    if (key == platform::VK_ESCAPE ||
        (key == 'W' && platform::GetKeyState(platform::VK_CONTROL) < 0)) {
      platform::SendMessage(this, platform::WM_SYSCOMMAND, platform::SC_CLOSE);
    } else {
      DefaultProcessing(m);
    }
  });
  OnMessage(platform::WM_RBUTTONDOWN, [this](platform::Message& m) {
    // Each half of lParam is a signed 16-bit coordinate: 0xfffb must become -5, not 65531.
    platform::POINT at{static_cast<std::int16_t>(m.lParam & 0xffff),
                       static_cast<std::int16_t>((m.lParam >> 16) & 0xffff)};
    platform::ClientToScreen(this, &at);
    platform::ShowSystemMenu(this, at);
  });
}

void CompanionWindow::SetupWindow() {
  platform::Window::SetupWindow();
  // The lambda calls ListedLines each time it runs, so it reports the lines of the latest drawing.
  platform::SetAccessibleView(this, [this] {
    platform::AccessibleView view;
    view.role = platform::PartRole::kList;
    view.name = platform::GetWindowText(this);
    for (ListedLine& line : ListedLines()) {
      platform::AccessiblePart item;
      item.role = platform::PartRole::kListItem;
      item.name = std::move(line.Text);
      item.rect = line.Rect;
      view.parts.push_back(std::move(item));
    }
    return view;
  });
  if (hooks_.SetUp) hooks_.SetUp();
}

bool CompanionWindow::CanClose() {
  if (hooks_.Closing) hooks_.Closing();
  return true;
}

void CompanionWindow::Paint(platform::DeviceContext& dc, bool, const platform::RECT&) { Draw(dc); }

void CompanionWindow::Redraw() {
  // The owner may ask for a redraw before Create; there is nothing to draw on yet.
  if (!IsCreated()) return;
  if (auto dc = platform::GetDC(this)) Draw(*dc);
}

std::string SpokenLine(std::string_view drawn) {
  std::string spoken;
  for (const char c : drawn) {
    // Skips leading blanks and all but the first of a run: "  Sun   3 " becomes "Sun 3 ", and the
    // loop below drops the last blank.
    if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) continue;
    spoken += c;
  }
  while (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  return spoken;
}

}  // namespace calendar
