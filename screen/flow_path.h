// A flow owns a screen and is driven once a frame. The game runs one at a time.
#pragma once

#include <memory>

#include "foundation/singleton.h"

namespace velmora {

enum class FlowPathName { FlowPath_GameMain };

class FlowPathBase {
 public:
  virtual ~FlowPathBase() = default;

  virtual void Start() {}
  virtual void Updata() {}
  virtual void End() {}
  // A new round begins.
  virtual void Restart() {}
  // The checkpoint was restored: take the date from the game state again.
  virtual void RstTime() {}
};

class FlowPathManager : public T_SingleTonBase<FlowPathManager> {
 public:
  void Init() { RunFlowPath(FlowPathName::FlowPath_GameMain); }
  // The flow becomes the current one once it has started. The one it replaces is not told.
  void RunFlowPath(FlowPathName name);
  void Updata();
  FlowPathBase* CurFlow() const { return CurFlowPath.get(); }

  std::unique_ptr<FlowPathBase> CurFlowPath;
};

}  // namespace velmora
