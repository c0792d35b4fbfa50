/*
 * Shows a press by shrinking and fading the container, and hands its sound to the stage on a
 * click.
 */
#include "engine/ui/button.h"

#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"

namespace engine::ui {

void Button::Configure(Attributes& attributes) {
  Container::Configure(attributes);
  attributes.Read("sound", sound_);
  attributes.Read("heldScale", held_scale_);
}

void Button::Pressed(Vec2) { held_ = true; }

void Button::Released() {
  held_ = false;
  released_at_ = GetStage().Time();
}

void Button::Clicked() {
  const Stage& stage = GetStage();
  if (!sound_.empty() && stage.OnSound && stage.SoundVolume > 0) stage.OnSound(sound_, stage.SoundVolume);
}

void Button::Paint(Painter& painter) {
  constexpr double kRiseSeconds = 0.16;
  constexpr float kHeldAlpha = 0.8f;
  // Depth is 1 while held and falls to 0 after release. With the default scale, 0.08 seconds after
  // release it is 0.5, so the button is drawn at 0.98 of its size and 0.9 alpha.
  const float depth = held_ ? 1 : static_cast<float>(1 - (GetStage().Time() - released_at_) / kRiseSeconds);
  if (depth > 0) {
    painter.Enter(Placement::About(Box().Centre(), std::lerp(1.f, held_scale_, depth), 0));
    painter.Fade(std::lerp(1.f, kHeldAlpha, depth));
  }
  Container::Paint(painter);
}

}  // namespace engine::ui
