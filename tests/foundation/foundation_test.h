// A fixture with the start-up object and the foundation's managers, but no game on top of them.
#pragma once

#include "engine/components.h"
#include "foundation/game_manager.h"
#include "foundation/res_manager.h"
#include "foundation/timer_manager.h"
#include "tests/support/engine_test.h"

namespace velmora {

struct TimerPump : engine::Component {
  void EachFrame() override { TimerManager::Instance().TimerUpdata(); }
};

class FoundationTest : public EngineTest {
 protected:
  FoundationTest() {
    engine::RegisterEngineComponents();
    engine::RegisterComponent<GameManager>("GameManager");
    engine::RegisterComponent<TimerPump>("Sequences");
    auto& game = Build("<node template='start_up.xml'/>").Require<GameManager>();
    game.BecomeInstance();
    game.Pool = game.Owner().Find("Pool");
    ResManager::Instance().Init();
    TimerManager::Instance().Init(20);
  }
};

}  // namespace velmora
