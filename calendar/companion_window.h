// A companion window of the main window: an owned pop-up of fixed size
// with a caption and a close box, which tells its owner when it has been
// set up and when the user closes it, and draws its contents on a paint
// and, at once, whenever it is told to.
#pragma once

#include <functional>

#include "platform/window.h"

namespace calendar {

class CompanionWindow : public platform::Window {
 public:
  struct Hooks {
    std::function<void()> SetUp;    // the window exists
    std::function<void()> Closing;  // the user closes it; it always may
  };

  // Made by Create at (x, y), `width` x `height` with the frame.
  CompanionWindow(platform::Window* owner, Hooks hooks, int x, int y, int width, int height);

  void SetupWindow() override;
  bool CanClose() override;
  void Paint(platform::DeviceContext& dc, bool erase, const platform::RECT& paintRect) override;

  // Draws the contents at once on a context of the open window.
  void Redraw();

 protected:
  // Draws the whole contents and sets the caption.
  virtual void Draw(platform::DeviceContext& dc) = 0;

 private:
  Hooks hooks_;
};

}  // namespace calendar
