/*
 * Wraps a QScrollBar as a control that reports to its parent in WM_HSCROLL and WM_VSCROLL
 * messages. The range, position and step sizes are kept in the control, so they can be set before
 * the widget exists and are applied when it is made. User actions arrive through Qt signals and
 * two event filters and leave through SendCode; setting the range or position from code sends no
 * message.
 */
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "controls.h"
#include "frame_metrics.h"
#include "styles.h"

namespace platform {
namespace {

ControlTemplate BarTemplate(int id, bool horizontal) {
  ControlTemplate control;
  control.id = id;
  control.kind = ControlKind::kScrollBar;
  control.style = horizontal ? SBS_HORZ : SBS_VERT;
  return control;
}

RECT BarRect(int x, int y, int width, int height, bool horizontal) {
  // A thickness of 0 asks for the standard one; a length of 0 is left alone.
  if (horizontal && height == 0) height = kScrollBarThickness;
  if (!horizontal && width == 0) width = kScrollBarThickness;
  return RECT{x, y, x + width, y + height};
}

int CodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
  }
}

// A button release on the bar ends a scroll made with the arrows or the
// trough (the thumb's own release is told by the bar).
class EndOfScroll final : public QObject {
 public:
  EndOfScroll(QScrollBar* bar, std::function<void()> ended) : QObject(bar), ended_(std::move(ended)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    // The filter runs before the bar handles the release, so a dragged thumb is still down here
    // and is left to sliderReleased; otherwise SB_ENDSCROLL would be sent twice.
    if (event->type() == QEvent::MouseButtonRelease &&
        !static_cast<QScrollBar*>(object)->isSliderDown()) {
      ended_();
    }
    return false;
  }

 private:
  std::function<void()> ended_;
};

// A turn of the wheel over the bar moves it as its arrows do, one line a
// notch, so the owner sees the same SB_LINEUP / SB_LINEDOWN codes (the
// month bar then crosses into the next year, which the bar's own wheel
// handling would not).
class WheelAsArrows final : public QObject {
 public:
  explicit WheelAsArrows(QScrollBar* bar) : QObject(bar), bar_(bar) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    // Fine wheels report parts of a notch, so turns add up: three of 40 make one line, and a
    // single 300 makes two with 60 left over.
    pending_ += turn.y() != 0 ? turn.y() : turn.x();
    while (pending_ >= kNotch || pending_ <= -kNotch) {
      const bool away = pending_ > 0;
      pending_ += away ? -kNotch : kNotch;
      bar_->triggerAction(away ? QAbstractSlider::SliderSingleStepSub
                               : QAbstractSlider::SliderSingleStepAdd);
    }
    return true;
  }

 private:
  static constexpr int kNotch = 120;
  QScrollBar* bar_;
  int pending_ = 0;
};

}  // namespace

ScrollBarControl::ScrollBarControl(Window* parent, int id, int x, int y, int width, int height,
                                   bool horizontal)
    : Control(parent, BarTemplate(id, horizontal), BarRect(x, y, width, height, horizontal)) {}

// SBS_HORZ is zero, so only the SBS_VERT bit can tell the two apart.
bool ScrollBarControl::IsHorizontal() const { return (Template().style & SBS_VERT) == 0; }

QWidget* ScrollBarControl::MakeControlWidget(QWidget* parentWidget) {
  bar_ = new QScrollBar(IsHorizontal() ? Qt::Horizontal : Qt::Vertical, parentWidget);
  // The range goes in before the value, which QScrollBar would otherwise clamp to its default 0 to
  // 99. The signals are connected later, so these calls send nothing.
  bar_->setRange(low_, high_);
  bar_->setValue(position_);
  bar_->setPageStep(page_);
  bar_->setSingleStep(line_);
  bar_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(bar_, &QAbstractSlider::actionTriggered, bar_, [this](int action) {
    const int code = CodeOf(action);
    if (code < 0) return;
    // At this signal the slider has moved but value() has not changed yet, so the new position is
    // read from sliderPosition().
    position_ = bar_->sliderPosition();
    SendCode(code);
  });
  QObject::connect(bar_, &QAbstractSlider::valueChanged, bar_,
                   [this](int value) { position_ = value; });
  QObject::connect(bar_, &QAbstractSlider::sliderReleased, bar_, [this] {
    position_ = bar_->sliderPosition();
    SendCode(SB_THUMBPOSITION);
    SendCode(SB_ENDSCROLL);
  });
  bar_->installEventFilter(new EndOfScroll(bar_, [this] { SendCode(SB_ENDSCROLL); }));
  bar_->installEventFilter(new WheelAsArrows(bar_));
  return bar_;
}

void ScrollBarControl::SendCode(int code) {
  // The position travels in the upper 16 bits of wParam, so one above 65535 does not fit;
  // GetPosition gives the whole number.
  SendMessage(Parent(), IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, position_),
              reinterpret_cast<LPARAM>(this));
}

void ScrollBarControl::SetRange(int low, int high) {
  low_ = low;
  // A high below low collapses the range to low: SetRange(5, 2) gives 5 to 5.
  high_ = std::max(low, high);
  position_ = std::clamp(position_, low_, high_);
  if (bar_ != nullptr) bar_->setRange(low_, high_);
}

void ScrollBarControl::GetRange(int* low, int* high) const {
  *low = low_;
  *high = high_;
}

void ScrollBarControl::SetPosition(int position) {
  position_ = std::clamp(position, low_, high_);
  if (bar_ != nullptr) bar_->setValue(position_);
}

int ScrollBarControl::GetPosition() const { return position_; }

// Returns the distance really moved after clamping: from 9 in a range of 0 to 10, a delta of 5
// gives 1.
int ScrollBarControl::DeltaPos(int delta) {
  const int before = position_;
  SetPosition(position_ + delta);
  return position_ - before;
}

void ScrollBarControl::SetPageMagnitude(int page) {
  page_ = page;
  if (bar_ != nullptr) bar_->setPageStep(page);
}

void ScrollBarControl::SetLineMagnitude(int line) {
  line_ = line;
  if (bar_ != nullptr) bar_->setSingleStep(line);
}

}  // namespace platform
