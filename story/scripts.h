// The story's tables. All are keyed by the ids of the data tables and hold no state.
#pragma once

#include <array>
#include <span>

#include "state/player_data.h"
#include "state/script.h"

namespace velmora::script {

// By chat row: what showing it does, and what it waits for.
const ScriptTable& StoryScript();
const std::map<int, Condition>& Gates();

// Three option rows in a run. The last is the default.
struct Choice {
  int LastOption() const { return FirstOption + 2; }

  int FirstOption;
  std::array<int, 3> Branches;
  int SecondsToAnswer;
  std::array<bool PlayerData::*, 3> Flags = {};  // What a tap on each option sets, if anything.
};
std::span<const Choice> Choices();

// A crew line whose button unfolds the text after it. With several texts, the number of reverts picks one.
struct Fold {
  int CrewLine;
  int Texts = 1;
};
std::span<const Fold> Folds();

// By event: what each of its three buttons does.
const std::map<int, std::array<Effect, 3>>& EventButtons();

// Which tag comes next, if any.
struct TagRule {
  static constexpr int kNone = -1;
  TagRule(int tag = kNone);
  TagRule(const Condition& condition, const TagRule& then, const TagRule& otherwise = {});

  std::function<int(const DataManager&)> Pick;
  References Names;
};
// By civilisation, in the order of their reveal.
const std::map<int, std::array<TagRule, kMostTags>>& TagRules();
// By tag: what follows its reveal.
const ScriptTable& TagScripts();

}  // namespace velmora::script
