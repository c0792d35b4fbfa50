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

}  // namespace engine::ui
