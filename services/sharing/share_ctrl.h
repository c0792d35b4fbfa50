// The game's share controller, which goes through the system's share sheet. The sheet reports nothing,
// so a share counts as made when the player stayed away for three seconds or more.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/phone/phone.h"
#include "engine/phone/share_sheet.h"
#include "services/sharing/share_flow.h"

namespace velmora {

template <class T>
class AndroidSystemShare : public baseShare<T> {
 public:
  static constexpr double kNeedShareTime = 3.0;

 private:
  void HandOver(const engine::Picture& picture) override {
    const engine::Platform& machine = engine::Machine();
    const std::string file = machine.Device.CacheFolder + "/shared img.png";
    machine.Disk.Write(file, picture.ToPng());
    machine.Services.Sharing().Open(file);
    during_share_ = true;
  }

  void WhenPaused(bool paused) override {
    if (!during_share_) return;
    const engine::DateTime now = engine::Machine().Time.LocalNow();
    if (paused) {
      start_time_ = now;
      return;
    }
    const double elapsed = now - start_time_;
    engine::LogInfo("Seconds away for the share: " + std::to_string(elapsed));
    during_share_ = false;
    if (elapsed >= kNeedShareTime) {
      this->OnShareSuccess();
    } else {
      this->OnShareCancel();
    }
  }

  // The sheet has been opened, and the outcome is not judged yet.
  bool during_share_ = false;
  engine::DateTime start_time_;
};

class ShareCtrl : public AndroidSystemShare<ShareCtrl> {};

}  // namespace velmora
