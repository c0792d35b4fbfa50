/*
 * Builds the flow that a name stands for, starts it, keeps it as the current one and passes Updata
 * calls on to it.
 */
#include "screen/flow_path.h"

#include "screen/flow_path_game_main.h"

namespace velmora {

void FlowPathManager::RunFlowPath(FlowPathName name) {
  std::unique_ptr<FlowPathBase> flow;
  switch (name) {
    case FlowPathName::FlowPath_GameMain: flow = std::make_unique<FlowPath_GameMain>(); break;
  }
  flow->Start();
  CurFlowPath = std::move(flow);
}

void FlowPathManager::Updata() {
  if (CurFlowPath) CurFlowPath->Updata();
}

}  // namespace velmora
