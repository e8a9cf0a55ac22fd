/*
 * Draws a toolbar button and carries it through a press. MouseDown takes the capture and two
 * device contexts that last until EndTracking; in between, ShowPressed and ShowReleased flip
 * pressed_ and paint at once through those contexts instead of waiting for a repaint. MouseUp
 * draws the button released, posts the command if the mouse is still on it and then ends the
 * tracking. The capture belongs to owner_, not to the button, so the mouse calls must be passed on
 * from there.
 */
#include "mainwindow/toolbar_tools.h"

#include "mainwindow/toolbar_objects.h"

namespace mainwindow {
namespace {

using platform::DeviceContext;
using platform::POINT;

// The picture sits this far inside the button's rectangle on each side.
constexpr int kPictureMargin = 2;
// A pressed button shows its picture one pixel lower and further right.
constexpr int kPressedPictureOffset = kPictureMargin + 1;

}  // namespace

ToolbarButton::ToolbarButton(platform::Window* owner, int x, int y, int command,
                             std::unique_ptr<platform::Bitmap> bitmap)
    : owner_(owner), bitmap_(std::move(bitmap)), command_(command) {
  if (bitmap_ != nullptr) {
    platform::BITMAP info;
    platform::GetObject(*bitmap_, &info);
    bitmapWidth_ = info.bmWidth;
    bitmapHeight_ = info.bmHeight;
  }
  // Must follow the size query, as the rectangle is built from it: a 24 by 24 picture at (2, 2)
  // gives 2 to 30 each way, and no picture gives 4 by 4.
  SetPosition(x, y);
}

ToolbarButton::~ToolbarButton() {
  if (tracking_) EndTracking();
}

void ToolbarButton::SetPosition(int x, int y) {
  platform::SetRect(&rect_, x, y, x + bitmapWidth_ + 2 * kPictureMargin,
                    y + bitmapHeight_ + 2 * kPictureMargin);
}

bool ToolbarButton::HitTest(POINT point) const { return platform::PtInRect(&rect_, point); }

void ToolbarButton::Paint(DeviceContext& dc, DeviceContext& memory) {
  ToolbarObjects& objects = SharedToolbarObjects();
  const platform::RECT& r = rect_;
  // The border includes the right and bottom edges, so neighbours share a line.
  platform::GdiObject* oldPen = dc.SelectObject(objects.blackPen);
  platform::GdiObject* oldBrush = dc.SelectObject(objects.lightGrayBrush);
  dc.Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
  int offset = kPictureMargin;
  if (pressed_) {
    dc.SelectObject(objects.grayPen.get());
    dc.MoveTo(r.left + 1, r.bottom - 1);
    dc.LineTo(r.left + 1, r.top + 1);
    dc.LineTo(r.right, r.top + 1);
    offset = kPressedPictureOffset;
  } else {
    dc.SelectObject(objects.whitePen);
    dc.MoveTo(r.left + 1, r.bottom - 1);
    dc.LineTo(r.left + 1, r.top + 1);
    dc.LineTo(r.right - 1, r.top + 1);
    dc.SelectObject(objects.grayPen.get());
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left + 1, r.bottom - 1);
  }
  if (bitmap_ != nullptr) {
    platform::GdiObject* oldBitmap = memory.SelectObject(bitmap_.get());
    if (enabled_) {
      dc.BitBlt(r.left + offset, r.top + offset, bitmapWidth_, bitmapHeight_, &memory, 0, 0,
                platform::SRCCOPY);
    } else {
      // The face shows through where the checkerboard is white.
      if (objects.grayingBrush != nullptr) {
        // Unrealized before it is selected, so that the pattern's origin is set anew for this
        // drawing.
        platform::UnrealizeObject(objects.grayingBrush.get());
        dc.SelectObject(objects.grayingBrush.get());
      }
      dc.BitBlt(r.left + offset, r.top + offset, bitmapWidth_, bitmapHeight_, &memory, 0, 0,
                platform::DPSoa);
    }
    // The toolbar passes one memory context to all its tools in turn, so the bitmap must not stay
    // selected in it.
    memory.SelectObject(oldBitmap);
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void ToolbarButton::MouseDown(POINT point) {
  // Both contexts must exist before ShowPressed, which paints through them.
  trackingDc_ = platform::GetDC(owner_);
  trackingMemoryDc_ = platform::CreateCompatibleDC(trackingDc_.get());
  pressed_ = false;
  tracking_ = true;
  platform::SetCapture(owner_);
  if (HitTest(point)) ShowPressed();
}

void ToolbarButton::MouseMove(POINT point) {
  if (!tracking_) return;
  if (HitTest(point)) {
    ShowPressed();
  } else {
    ShowReleased();
  }
}

bool ToolbarButton::MouseUp(platform::Window* parent, POINT point) {
  if (!tracking_) return false;
  const bool clicked = HitTest(point);
  // A button is drawn pressed only while it tracks the mouse.
  ShowReleased();
  if (clicked) {
    platform::PostMessage(parent, platform::WM_COMMAND, static_cast<platform::WPARAM>(command_), 0);
  }
  // Last, because ShowReleased still paints through the contexts freed here. The command was only
  // queued, so posting it does not hold up the release of the capture.
  EndTracking();
  return clicked;
}

void ToolbarButton::EndTracking() {
  // Another window may have taken the capture meanwhile, and it must keep it.
  if (platform::GetCapture() == owner_) platform::ReleaseCapture();
  tracking_ = false;
  trackingMemoryDc_.reset();
  trackingDc_.reset();
}

void ToolbarButton::ShowPressed() {
  // Moves within the button find pressed_ already set and cause no repaint.
  if (!enabled_ || pressed_) return;
  pressed_ = true;
  if (trackingDc_ != nullptr) Paint(*trackingDc_, *trackingMemoryDc_);
}

void ToolbarButton::ShowReleased() {
  if (!pressed_) return;
  pressed_ = false;
  if (trackingDc_ != nullptr) Paint(*trackingDc_, *trackingMemoryDc_);
}

void ToolbarButton::SetEnabled(bool enabled) {
  // The background need not be erased, because Paint fills the whole face.
  if (enabled != enabled_) platform::InvalidateRect(owner_, &rect_, false);
  enabled_ = enabled;
}

}  // namespace mainwindow
