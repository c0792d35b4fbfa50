/*
 * Gives the views one call for each everyday widget step, so that settings which belong together
 * change together: grey with touchable, showing a pop-up with placing it, stopping one transition
 * with playing its opposite.
 */
#include "screen/controls.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/main_stage.h"

namespace velmora {

void OnClick(ui::Widget& widget, std::function<void()> handler) {
  widget.OnClick = [handler = std::move(handler)](ui::Widget&) { handler(); };
}

void SetEnabled(ui::Widget& button, bool enabled) {
  button.SetGreyed(!enabled);
  button.SetTouchable(enabled);
}

void PopWin(ui::Widget& window, float posx, float posy) {
  window.GetStage().ShowPopUp(window);
  window.MoveTo({posx, posy});
}

void HideWin(ui::Widget& window) { window.GetStage().HidePopUp(window); }

void PlayTrs(ui::Transition& play, ui::Transition& stop) {
  stop.Stop();
  play.Play();
}

void BtnClickEvent(ui::Controller& controller) {
  controller.SetPage((controller.Page() + 1) % controller.PageCount());
}

void Fade(ui::Widget& widget, bool in) {
  // Called once a frame. At 0.02 seconds a frame, an alpha of 0.99 going in would reach 1.01 and
  // is clamped to 1, so further calls after the end of the fade change nothing.
  const float step = in ? engine::FrameSeconds() : -engine::FrameSeconds();
  widget.SetAlpha(std::clamp(widget.Alpha() + step, 0.0f, 1.0f));
}

void InitVirtualList(ui::List& list, int num, ui::List::Provider provider, ui::List::Renderer renderer) {
  list.SetProvider(std::move(provider));
  list.SetRenderer(std::move(renderer));
  list.SetCount(num);
}

std::string ClockText(float seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  // 3725 seconds give 1 hour, then 125 / 60 = 2 minutes, and 5 seconds: "01:02:05".
  return engine::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole % 3600 / 60, whole % 60);
}

std::string FractionText(int part, int whole) { return engine::Format("{0}/{1}", part, whole); }

}  // namespace velmora
