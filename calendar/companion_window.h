// A companion window of the main window: an owned pop-up of fixed size
// with a caption and a close box, which tells its owner when it has been
// set up and when the user closes it, and draws its contents on a paint
// and, at once, whenever it is told to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace calendar {

// A drawn line as it is read: the blanks that lined it up in columns are
// one each, none at its ends.
std::string SpokenLine(std::string_view drawn);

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

  // The lines drawn last, as a screen reader reads the window: a list of
  // them under the caption.
  struct ListedLine {
    std::string Text;
    platform::RECT Rect;
  };
  virtual std::vector<ListedLine> ListedLines() const = 0;

 private:
  Hooks hooks_;
};

}  // namespace calendar
