/*
 * Builds a strip of tools from a word list in the resources and keeps it fitted to one edge of its
 * parent. The constructor loads and places the tools and works out the size in Attr() before there
 * is a window; Create goes on only if that worked. A press picks the tool under the mouse, and
 * capturedTool_ receives the moves and the release that follow. On kLayoutMessage the free
 * rectangle comes in by address, PlaceToolbar works out the new place, and the reduced rectangle
 * is written back.
 */
#include "mainwindow/toolbar.h"

#include <algorithm>
#include <utility>

#include "platform/menus.h"
#include "platform/pictures_qt.h"
#include "resources/toolbar_data.h"

namespace mainwindow {
namespace {

using platform::POINT;
using platform::RECT;

// A new toolbar's window size, before its tools are laid out.
constexpr int kInitialSize = 5;
// The first tool's position inside the toolbar.
constexpr int kFirstToolPosition = 2;
// Added to the tools' extent each way: the border and the room around them.
constexpr int kToolbarMargin = 8;
// The toolbar's first place, one pixel outside its parent's client area.
constexpr int kInitialPosition = -1;

// SetWindowPos repaints nothing with these flags, so Layout invalidates what it needs itself;
// SWP_NOZORDER makes the HWND_TOP passed along count for nothing.
constexpr std::uint32_t kQuietPlacement = platform::SWP_NOREDRAW | platform::SWP_NOZORDER;

// The halves are read as signed numbers: a captured mouse can be left of or above the toolbar, and
// 0xFFFF must come out as -1, not 65535.
POINT PointOf(const platform::Message& message) {
  return POINT{platform::GET_X_LPARAM(message.lParam), platform::GET_Y_LPARAM(message.lParam)};
}

// The window rectangle of `child` in its parent's client coordinates.
RECT RectInParent(platform::Window* child) {
  RECT rect;
  platform::GetWindowRect(child, &rect);
  POINT origin{0, 0};
  platform::ClientToScreen(child->Parent(), &origin);
  return RECT{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x,
              rect.bottom - origin.y};
}

}  // namespace

Toolbar::Toolbar(platform::Window* parent, std::string_view resourceName, int orientation)
    : Window(parent), resourceName_(resourceName), orientation_(orientation) {
  platform::WindowAttributes& attributes = Attr();
  attributes.style = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_BORDER;
  attributes.x = kInitialPosition;
  attributes.y = kInitialPosition;
  attributes.width = kInitialSize;
  attributes.height = kInitialSize;
  ClassAttr().name = kToolbarClassName;
  ClassAttr().background = platform::StockBrush(platform::LTGRAY_BRUSH);
  OnMessage(platform::WM_LBUTTONDOWN, [this](platform::Message& m) { ButtonDown(PointOf(m)); });
  OnMessage(platform::WM_MOUSEMOVE, [this](platform::Message& m) { MouseMove(PointOf(m)); });
  OnMessage(platform::WM_LBUTTONUP, [this](platform::Message& m) { ButtonUp(PointOf(m)); });
  OnMessage(platform::WM_RBUTTONDOWN, [this](platform::Message& m) {
    POINT screen = PointOf(m);
    platform::ClientToScreen(this, &screen);
    platform::ShowSystemMenu(Parent(), screen);
  });
  OnMessage(kLayoutMessage, [this](platform::Message& m) { Layout(m); });
  LoadTools();
}

Toolbar::Toolbar(platform::Window* parent, int resourceId, int orientation)
    : Toolbar(parent, std::to_string(resourceId), orientation) {}

// A button that is still tracking gives up the capture in its own destructor, so the tools go
// while the Window base is still there.
Toolbar::~Toolbar() {
  capturedTool_ = nullptr;
  tools_.clear();
}

bool Toolbar::Create() { return status_ == 0 && Window::Create(); }

void Toolbar::LoadTools() {
  // A count, then two words for each entry.
  const std::vector<std::uint16_t> wordList = resources::FindToolbarWords(resourceName_.c_str());
  const std::vector<std::uint16_t>* words = &wordList;
  // A list of 3 entries needs 1 + 2 * 3 = 7 words; a shorter one is refused whole, so the loop
  // cannot read past its end. The empty test comes first because front() needs a word to read.
  if (words->empty() || words->size() < 1 + 2 * size_t{words->front()}) {
    status_ = kInvalidChildStatus;
    return;
  }
  const int count = words->front();
  POINT position{kFirstToolPosition, kFirstToolPosition};
  for (int index = 1; index <= count; ++index) {
    const int bitmapId = (*words)[2 * index - 1];
    const int command = (*words)[2 * index];
    std::unique_ptr<ToolbarTool> tool = CreateTool(index, position.x, position.y, command, bitmapId);
    if (tool == nullptr) continue;
    AdvanceLayout(index, position, *tool);
    tools_.push_back(std::move(tool));
  }
  // Added once, after the loop, because AdvanceLayout compares the bare size with each tool:
  // buttons 28 high along the top give max(5, 28) + 8 = 36.
  Attr().width += kToolbarMargin;
  Attr().height += kToolbarMargin;
}

std::unique_ptr<ToolbarTool> Toolbar::CreateTool(int /*index*/, int x, int y, int command,
                                                 int bitmapId) {
  // A separator takes no position: AdvanceLayout makes the gap by stepping over its width or
  // height.
  if (bitmapId == 0) return std::make_unique<ToolbarSeparator>(command);
  return std::make_unique<ToolbarButton>(this, x, y, command,
                                         platform::LoadBitmap(std::to_string(bitmapId)));
}

// Only the size across the edge grows here; the length stays at 5 + 8 = 13 until Layout stretches
// the toolbar.
void Toolbar::AdvanceLayout(int /*index*/, POINT& position, const ToolbarTool& tool) {
  platform::WindowAttributes& attributes = Attr();
  if (orientation_ == kAlongTop) {
    position.x += tool.Width();
    attributes.height = std::max(attributes.height, tool.Height());
  } else {
    position.y += tool.Height();
    attributes.width = std::max(attributes.width, tool.Width());
  }
}

void Toolbar::SetOrientation(int orientation) {
  orientation_ = orientation;
  platform::WindowAttributes& attributes = Attr();
  // Back to the starting size, or the breadth of the old orientation would survive the std::max in
  // AdvanceLayout.
  attributes.width = kInitialSize;
  attributes.height = kInitialSize;
  POINT position{kFirstToolPosition, kFirstToolPosition};
  int index = 1;
  for (const auto& tool : tools_) {
    tool->SetPosition(position.x, position.y);
    AdvanceLayout(index++, position, *tool);
  }
  attributes.width += kToolbarMargin;
  attributes.height += kToolbarMargin;
  platform::SetWindowPos(this, platform::HWND_TOP, attributes.x, attributes.y, attributes.width,
                         attributes.height, kQuietPlacement);
}

void Toolbar::EnableTool(int command, bool enabled) {
  // Separators answer false to HasCommand, so a gap of 5 pixels is not taken for command 5;
  // without a match nothing happens.
  const auto found = std::find_if(tools_.begin(), tools_.end(),
                                  [command](const auto& tool) { return tool->HasCommand(command); });
  if (found != tools_.end()) (*found)->SetEnabled(enabled);
}

void Toolbar::Paint(platform::DeviceContext& dc, bool, const RECT&) {
  const auto memory = platform::CreateCompatibleDC(&dc);
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::WHITE_PEN));
  dc.MoveTo(0, 0);
  dc.LineTo(Attr().width + 1, 0);
  dc.SelectObject(oldPen);
  for (const auto& tool : tools_) tool->Paint(dc, *memory);
}

void Toolbar::ButtonDown(POINT point) {
  const auto hit = std::find_if(tools_.begin(), tools_.end(),
                                [point](const auto& tool) { return tool->HitTest(point); });
  // Separators fail HitTest, so a press on a gap captures nothing and the moves and release after
  // it are ignored.
  if (hit == tools_.end()) return;
  capturedTool_ = hit->get();
  capturedTool_->MouseDown(point);
}

void Toolbar::MouseMove(POINT point) {
  if (capturedTool_ != nullptr) capturedTool_->MouseMove(point);
}

void Toolbar::ButtonUp(POINT point) {
  if (capturedTool_ == nullptr) return;
  ToolbarTool* tool = std::exchange(capturedTool_, nullptr);
  tool->MouseUp(Parent(), point);
}

void Toolbar::Layout(platform::Message& message) {
  auto* free = reinterpret_cast<RECT*>(message.lParam);
  // Without a window there is no rectangle to measure, and RectInParent needs the parent; the free
  // rectangle is then left as it was.
  if (free == nullptr || Parent() == nullptr || !IsCreated()) return;
  // Compared in the parent's client coordinates: screen coordinates shifted.
  const ToolbarPlacement placement =
      PlaceToolbar(orientation_, message.wParam != 0, RectInParent(this), *free);
  if (placement.reposition) {
    const RECT& to = placement.window;
    platform::SetWindowPos(this, platform::HWND_TOP, to.left, to.top, to.Width(), to.Height(),
                           kQuietPlacement);
  }
  if (placement.invalidateAll) {
    platform::InvalidateRect(this, nullptr, true);
  } else if (placement.exposed.Width() > 0 && placement.exposed.Height() > 0) {
    // The strip is counted from the window's corner, border included, while InvalidateRect takes
    // client coordinates.
    const int origin = ClientOrigin();
    const RECT strip{placement.exposed.left - origin, placement.exposed.top - origin,
                     placement.exposed.right - origin, placement.exposed.bottom - origin};
    platform::InvalidateRect(this, &strip, true);
  }
  *free = placement.free;
}

}  // namespace mainwindow
