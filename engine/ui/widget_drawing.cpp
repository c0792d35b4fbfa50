// What every widget does around its own Paint: its pose, its alpha and its ambient motion.
#include <numbers>

#include "engine/core/ease.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Widget::Draw(Painter& painter) {
  constexpr float kUnseen = 1 / 255.f;
  if (!IsVisible() || alpha_ < kUnseen) return;

  const double now = stage_.Time();
  Pose pose = pose_;
  float alpha = alpha_;
  if (ambience_.Glide > 0) {
    Glide(now);
    alpha = glided_.Alpha;
    pose.Scale = glided_.Scale;
  }
  if (ambience_.Spin != 0) pose.Degrees += static_cast<float>(std::fmod(now * ambience_.Spin, 360));
  if (ambience_.Pulse != 0 || ambience_.Sway != Vec2{0}) {
    const auto wave = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * now / ambience_.Period));
    alpha *= 1 - ambience_.Pulse * wave;
    pose.Offset += ambience_.Sway * wave;
  }
  if (now - shown_at_ < ambience_.Appear) {
    const float progress = Eased(Ease::OutCubic, static_cast<float>(now - shown_at_) / ambience_.Appear);
    alpha *= progress;
    pose.Scale *= glm::mix(ambience_.From.Scale, 1.f, progress);
    pose.Offset += ambience_.From.Offset * (1 - progress);
  }

  const Painter::Saved saved(painter);
  painter.Enter(ToParent(pose));
  painter.Fade(alpha);
  if (greyed_) painter.Grey();
  Paint(painter);
}

void Widget::Glide(double now) {
  // Drawn again after a gap, such as a row that has just scrolled into view, it shows its values at once.
  constexpr double kGap = 0.1;
  // Nine tenths of the way in the first half of the glide.
  constexpr float kRate = 4.6f;
  const double since = now - glided_.At;
  glided_.At = now;
  if (since < 0 || since > kGap) {
    glided_.Alpha = alpha_;
    glided_.Scale = pose_.Scale;
    return;
  }
  const float share = 1 - std::exp(-static_cast<float>(since) * kRate / ambience_.Glide);
  glided_.Alpha += (alpha_ - glided_.Alpha) * share;
  glided_.Scale += (pose_.Scale - glided_.Scale) * share;
}

}  // namespace engine::ui
