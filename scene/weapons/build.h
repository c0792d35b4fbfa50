// A target building of the story's missiles. When it has taken its hits it is counted in the record, falls
// into its children, and the next one rises. It gathers its pieces again each time it is raised.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace velmora {

class Debris;

class Build : public engine::Component {
 public:
  int Blood = 1;  // The hits it takes.
  int CurBlood = 0;

  void Read(const engine::Settings& settings) override;
  void WhenTriggered(engine::Node& other) override;

 private:
  void WhenEnabled() override;
  void EachFrame() override;

  std::vector<engine::Handle<Debris>> scattered_;
};

}  // namespace velmora
