// The share back end for a native layer that reports the outcome itself. No controller of the game
// uses it, and this build has no such layer behind the bridge.
#pragma once

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "services/find_or_create.h"
#include "services/sharing/share_flow.h"

namespace velmora {

// The native layer finds the bridge by the name of its node.
class IOSShareBridge : public engine::Component {
 public:
  static IOSShareBridge& Instance() { return FindOrCreate<IOSShareBridge>("IOSShareBridge"); }

  void ShareImage(const std::string& /*text*/, const engine::Picture& /*picture*/) {
    engine::LogInfo("IOSShareBridge::ShareImage");
  }

  void OnShareSucceeded(const std::string& /*result*/) {
    if (onShareSuccess) onShareSuccess();
  }
  void OnShareCancelled(const std::string& /*result*/) {
    if (onShareCancel) onShareCancel();
  }

  std::function<void()> onShareSuccess;
  std::function<void()> onShareCancel;
};

template <class T>
class IOSShare : public baseShare<T> {
  void OnAwake() override {
    IOSShareBridge::Instance().onShareSuccess = [] { T::Instance().OnShareSuccess(); };
    IOSShareBridge::Instance().onShareCancel = [] { T::Instance().OnShareCancel(); };
  }

  void HandOver(const engine::Picture& picture) override {
    IOSShareBridge::Instance().ShareImage("", picture);
  }
};

}  // namespace velmora
