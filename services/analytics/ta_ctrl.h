// Sets up the event-tracking service, records registration and login, and reports the time played
// whenever the game goes to the background.
#pragma once

#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace velmora {

class TACtrl : public SingletonMono<TACtrl> {
 public:
  // Later calls do nothing.
  void Init();

 private:
  void WhenPaused(bool paused) override;
  static void CheckRegister();
  engine::Routine RecordTime();

  bool is_init_ = false;
  // Seconds in the foreground since the last report.
  int online_time_ = 0;
};

}  // namespace velmora
