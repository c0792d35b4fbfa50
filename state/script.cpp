/*
 * Builds larger conditions and effects from smaller ones by wrapping copies of their functions in
 * lambdas, so a composite does not depend on its parts staying alive. The names of the parts are
 * joined when the composite is built, with duplicates kept, while the functions run only when it
 * is called.
 */
#include "state/script.h"

#include <utility>

namespace velmora::script {
namespace {

References Join(References first, const References& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

Condition operator!(const Condition& condition) {
  return {[holds = condition.Holds](const DataManager& game) { return !holds(game); }, condition.Names};
}

Condition operator&&(const Condition& first, const Condition& second) {
  return {[a = first.Holds, b = second.Holds](const DataManager& game) { return a(game) && b(game); },
          Join(first.Names, second.Names)};
}

// By De Morgan's law, so the names come along through ! and &&, and `second` is not called when
// `first` holds.
Condition operator||(const Condition& first, const Condition& second) { return !(!first && !second); }

Effect::Effect(std::function<void(DataManager&)> run, References names)
    : run_(std::move(run)), names_(std::move(names)) {}

Effect::Effect(std::initializer_list<Effect> steps) {
  for (const Effect& step : steps) names_ = Join(std::move(names_), step.names_);
  run_ = [steps = std::vector<Effect>(steps)](DataManager& game) {
    for (const Effect& step : steps) step(game);
  };
}

Effect::Effect() = default;
Effect::Effect(const Effect&) = default;
Effect& Effect::operator=(const Effect&) = default;
Effect::~Effect() = default;

Effect If(const Condition& condition, const Effect& then, const Effect& otherwise) {
  // The names of both branches count, although a call runs just one; the default `otherwise` is
  // empty and does nothing.
  return Effect([holds = condition.Holds, then,
                 otherwise](DataManager& game) { (holds(game) ? then : otherwise)(game); },
                Join(Join(condition.Names, then.Names()), otherwise.Names()));
}

}  // namespace velmora::script
