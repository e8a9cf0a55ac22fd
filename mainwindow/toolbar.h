// The toolbar: a child window holding a row (or column) of picture
// buttons read from a "ToolBarData" resource, laid out along one edge of
// its parent. A completed click on a button posts WM_COMMAND with the
// button's command id (lParam 0) to the parent; a right click shows the
// parent's system menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/toolbar_layout.h"
#include "mainwindow/toolbar_tools.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace mainwindow {

// Sent by a parent to each child on every WM_SIZE: wParam non-zero =
// apply, lParam = the address of the parent's free client RECT, which a
// toolbar shrinks by the room it takes. Other children ignore it.
inline constexpr std::uint32_t kLayoutMessage = platform::WM_USER + 0x78;

// The status of a toolbar whose resource is missing or unreadable: the
// parent's creation fails, as for any child that cannot be made.
inline constexpr int kInvalidChildStatus = -4;

inline constexpr const char* kToolbarClassName = "OWLToolbar";

class Toolbar : public platform::Window {
 public:
  // `orientation` is kAlongTop, kAlongLeft or kAlongRight. The tools are
  // loaded at once; see Status(). An integer resource id is the same as
  // its decimal text.
  Toolbar(platform::Window* parent, std::string_view resourceName, int orientation);
  Toolbar(platform::Window* parent, int resourceId, int orientation);
  ~Toolbar() override;

  // Fails (and makes no window) when Status() is not 0.
  bool Create() override;
  // 0, or kInvalidChildStatus when the resource could not be read.
  int Status() const { return status_; }

  int Orientation() const { return orientation_; }
  // Lays the tools out again along the new edge and resizes the toolbar.
  void SetOrientation(int orientation);

  // Enables or grays the first button that sends `command`.
  virtual void EnableTool(int command, bool enabled);

  const std::vector<std::unique_ptr<ToolbarTool>>& Tools() const { return tools_; }

  // A white line along the top edge, then every tool.
  void Paint(platform::DeviceContext& dc, bool erase, const platform::RECT& paintRect) override;

 protected:
  // Makes the tools of the resource. Runs in the constructor, so a
  // derived toolbar's overrides of the three below are not called there.
  virtual void LoadTools();
  // The tool of entry `index` (1-based): a button when `bitmapId` is not
  // 0, else a separator of `command` pixels; nullptr for none.
  virtual std::unique_ptr<ToolbarTool> CreateTool(int index, int x, int y, int command,
                                                  int bitmapId);
  // Moves `position` past `tool` along the edge and widens the toolbar
  // across it to hold the tool.
  virtual void AdvanceLayout(int index, platform::POINT& position, const ToolbarTool& tool);

 private:
  void ButtonDown(platform::POINT point);
  void MouseMove(platform::POINT point);
  void ButtonUp(platform::POINT point);
  void Layout(platform::Message& message);

  std::string resourceName_;
  int orientation_;
  int status_ = 0;
  std::vector<std::unique_ptr<ToolbarTool>> tools_;
  ToolbarTool* capturedTool_ = nullptr;
};

}  // namespace mainwindow
