/*
 * Counts frames and adds up their seconds until a measurement is full, then shows the average rate
 * and starts from zero.
 */
#include "foundation/fps_logger.h"

#include "engine/assets/template.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"

namespace velmora {

T_FPSLogger::T_FPSLogger() {
  using engine::ui::Length;
  constexpr Length kSide{200};
  for (const auto axis : engine::ui::kAxes) Get().SetSpan(axis, {.Hugs = true, .Most = kSide});
  Get().SetFontSize(40);
  Get().SetColor({1, 0.5f, 0, 1});
  Show(0);
}

void T_FPSLogger::Read(const engine::Settings& settings) {
  settings.Read("IsSetFPS60", IsSetFPS60);
  settings.Read("fpsMeasuringDelta", fpsMeasuringDelta);
}

void T_FPSLogger::WhenStarted() {
  if (IsSetFPS60) engine::Current().TargetFrameRate = 60;
}

void T_FPSLogger::EachFrame() {
  ++frame_count_;
  time_passed_ += engine::FrameSeconds();
  if (time_passed_ <= fpsMeasuringDelta) return;
  // Dividing by the time that really passed keeps the last frame's overshoot from skewing the
  // rate: with a delta of 2, 121 frames in 2.02 seconds give about 59.9.
  Show(static_cast<float>(frame_count_) / time_passed_);
  frame_count_ = 0;
  time_passed_ = 0;
}

void T_FPSLogger::Show(float frames_per_second) {
  Get().SetText(engine::Format("FPS: {0:F}", frames_per_second));
}

}  // namespace velmora
