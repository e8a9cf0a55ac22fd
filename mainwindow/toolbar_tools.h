// The items of a toolbar: picture buttons and the gaps between them.
#pragma once

#include <memory>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/types.h"
#include "platform/window.h"

namespace mainwindow {

// An item laid out on a toolbar. The base does nothing and answers false.
class ToolbarTool {
 public:
  virtual ~ToolbarTool() = default;
  virtual int Width() const { return 0; }
  virtual int Height() const { return 0; }
  virtual bool HitTest(platform::POINT) const { return false; }
  // Draws the item on the toolbar's `windowDc`, with `memoryDc` to copy
  // pictures from.
  virtual void Paint(platform::DeviceContext& /*windowDc*/, platform::DeviceContext& /*memoryDc*/) {}
  virtual void MouseDown(platform::POINT) {}
  virtual void MouseMove(platform::POINT) {}
  // True when the release completed a click, which was sent to `parent`.
  virtual bool MouseUp(platform::Window* /*parent*/, platform::POINT) { return false; }
  virtual bool HasCommand(int /*command*/) const { return false; }
  virtual void SetEnabled(bool) {}
  virtual void SetPosition(int /*x*/, int /*y*/) {}
};

// A gap of `size` pixels either way.
class ToolbarSeparator final : public ToolbarTool {
 public:
  explicit ToolbarSeparator(int size) : size_(size) {}
  int Width() const override { return size_; }
  int Height() const override { return size_; }

 private:
  int size_;
};

// A three-dimensional button showing a picture, 4 pixels larger than the
// picture each way, that sends its command to the toolbar's parent when a
// press on it is released on it. While the mouse is held after a press on
// it, the button has the capture and draws itself pressed whenever the
// mouse is over it, unless it is grayed.
class ToolbarButton final : public ToolbarTool {
 public:
  // `bitmap` may be nullptr: the button then shows no picture.
  ToolbarButton(platform::Window* owner, int x, int y, int command,
                std::unique_ptr<platform::Bitmap> bitmap);
  ~ToolbarButton() override;

  int Width() const override { return rect_.Width(); }
  int Height() const override { return rect_.Height(); }
  bool HitTest(platform::POINT point) const override;
  void Paint(platform::DeviceContext& windowDc, platform::DeviceContext& memoryDc) override;
  void MouseDown(platform::POINT point) override;
  void MouseMove(platform::POINT point) override;
  bool MouseUp(platform::Window* parent, platform::POINT point) override;
  bool HasCommand(int command) const override { return command == command_; }
  // Repaints the button (without erasing) only when the state changes.
  void SetEnabled(bool enabled) override;
  void SetPosition(int x, int y) override;

  const platform::RECT& Rect() const { return rect_; }
  int Command() const { return command_; }
  bool IsEnabled() const { return enabled_; }
  bool IsPressed() const { return pressed_; }
  bool IsTracking() const { return tracking_; }

 private:
  void ShowPressed();
  void ShowReleased();
  void EndTracking();

  platform::Window* owner_;
  std::unique_ptr<platform::Bitmap> bitmap_;
  int command_;
  int bitmapWidth_ = 0;
  int bitmapHeight_ = 0;
  platform::RECT rect_;
  bool enabled_ = true;
  bool pressed_ = false;
  bool tracking_ = false;
  // While tracking: the toolbar's window context and one to copy from.
  std::unique_ptr<platform::DeviceContext> trackingDc_;
  std::unique_ptr<platform::DeviceContext> trackingMemoryDc_;
};

}  // namespace mainwindow
