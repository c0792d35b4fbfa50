// For development: put it on a node to see the frame rate in the screen's top left corner.
#pragma once

#include "engine/ui/scene_widget.h"

namespace velmora {

class T_FPSLogger : public engine::ui::SceneText {
 public:
  T_FPSLogger();

  void Read(const engine::Settings& settings) override;

  bool IsSetFPS60 = false;
  float fpsMeasuringDelta = 2;  // Seconds that one measurement takes.

 private:
  void WhenStarted() override;
  void EachFrame() override;
  void Show(float frames_per_second);

  float time_passed_ = 0;
  int frame_count_ = 0;
};

}  // namespace velmora
