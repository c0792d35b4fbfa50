// Poses nodes by named booleans. Each layer is in the first of its states whose `When` names a parameter that
// is true, or names none. On entering a state, each of its values moves from where it is (or `From`) to `To`.
//
//   <Animator Parameters="Open">
//     <Layer>
//       <State When="Open" Time="2" Ease="OutCubic">          Time, Delay and Ease hold for the whole
//       state...
//         <Move Node="Door" Value="Position" To="0 1 0"/>
//         <Move Node="Lamp" Value="Active" To="1" Delay="2"/>  ...unless a move has its own
//       </State>
//       <State> <Move Node="Door" Value="Position" To="0"/> </State>
//     </Layer>
//   </Animator>
//
// An animator that begins to run jumps to the end of its states, unless it has Replay="true". Parameters
// keep their values while it does not run. One switched on after the frame's animation takes its first
// pose at the end of the frame, so that it is never drawn as it was left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/core/ease.h"
#include "engine/core/engine.h"

namespace engine {

class Animator : public Component {
 public:
  // Both throw for a name that is not among the parameters.
  void SetBool(std::string_view name, bool value);

  void Read(const Settings& settings) override;

 private:
  friend class Animators;
  using Flags = std::uint32_t;

  struct Timing {
    float Delay = 0, Time = 0;
    Ease Shape = Ease::InOutSine;
  };
  struct Move {
    Channel Target;
    std::optional<Vec3> From;
    Vec3 To;
    Timing Pace;
    std::optional<Vec3> Start{};  // Taken when the delay is over.
    bool IsDone = false;
  };
  struct State {
    Flags When = 0;
    std::vector<Move> Moves;
  };
  struct Layer {
    std::vector<State> States;
    State* Entered = nullptr;
    float Elapsed = 0;
  };

  void WhenEnabled() override;
  void WhenDisabled() override;

  Flags FlagOf(std::string_view name) const;
  State ReadState(const Settings& settings) const;
  void Advance(float seconds);
  // Answers whether anything is left to do.
  bool Advance(Layer& layer, float seconds) const;

  std::vector<std::string> parameters_;
  std::vector<Layer> layers_;
  Flags flags_ = 0;
  bool replay_ = false, jump_ = false, busy_ = false, posed_ = false;
};

class Animators : public System {
 public:
  void Step(Phase phase) override;

 private:
  friend class Animator;
  std::vector<Animator*> running_;
};

}  // namespace engine
