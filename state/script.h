// The grammar of the game's scripts. A script is a row of effects (effects.h), some of them under conditions
// (conditions.h). Neither holds any state, and both tell which table rows they name, so that the content
// check can read a script without running it.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace velmora {
class DataManager;
}

namespace velmora::script {

struct Reference {
  enum Kind {
    kProject,
    kRevealedProject,
    kUpgrade,
    kFacility,
    kFacilityRow,  // A facility or a heading.
    kTip,
    kEvent,
    kStarMap,
    kLog,
    kStarChild,
    kCivilisation,
    kTag,
    kStarText,
    kAchievement,
    kChatRow,
    kNextRow,  // A chat row at which the story goes on.
    kEnding,
  };
  Kind What;
  int Id;
};
using References = std::vector<Reference>;

// Reads the game and changes nothing.
struct Condition {
  bool operator()(const DataManager& game) const { return Holds(game); }

  std::function<bool(const DataManager&)> Holds;
  References Names = {};
};

Condition operator!(const Condition& condition);
Condition operator&&(const Condition& first, const Condition& second);
Condition operator||(const Condition& first, const Condition& second);

class Effect {
 public:
  Effect(std::function<void(DataManager&)> run, References names = {});
  // The effects one after another; {} does nothing.
  Effect(std::initializer_list<Effect> steps);
  Effect();
  // Out of line, which keeps the long tables quick to compile.
  Effect(const Effect&);
  Effect& operator=(const Effect&);
  ~Effect();

  void operator()(DataManager& game) const {
    if (run_) run_(game);
  }
  explicit operator bool() const { return static_cast<bool>(run_); }
  const References& Names() const { return names_; }

 private:
  std::function<void(DataManager&)> run_;
  References names_;
};

Effect If(const Condition& condition, const Effect& then, const Effect& otherwise = {});

// By row id.
using ScriptTable = std::map<int, Effect>;

// What each purchase does, beyond posting its line.
const ScriptTable& ProjectScripts();
const ScriptTable& UpgradeScripts();
const ScriptTable& FacilityScripts();
// Run every frame: reveals the upgrades whose prerequisites are met.
const Effect& UpgradeChains();

}  // namespace velmora::script
