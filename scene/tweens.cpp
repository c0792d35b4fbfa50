/*
 * Builds the scene's tweens from a getter, a setter and a target, and chains tweens through their
 * completion callbacks.
 */
#include "scene/tweens.h"

namespace velmora {

using namespace engine;

Tween TweenFloat(const Object& owner, const MaterialPtr& material, const std::string& name, float target,
                 float seconds) {
  // The lambdas hold copies of the material pointer and the name, since they run long after this
  // call has returned.
  return TweenValue(
      &owner, [=] { return material->GetFloat(name); }, [=](float value) { material->SetFloat(name, value); },
      target, seconds);
}

Tween TweenColor(const Object& owner, const MaterialPtr& material, const std::string& name,
                 const Color& target, float seconds) {
  return TweenValue(
      &owner, [=] { return material->GetColor(name); },
      [=](const Color& value) { material->SetColor(name, value); }, target, seconds);
}

Tween TweenWait(const Object& owner, float seconds) {
  return Current().Use<Tweens>().Start(&owner, seconds, [](float) {});
}

void PlayInTurn(std::vector<TweenStep> steps, std::function<void()> on_end) {
  // Ends the recursion too. An empty list calls on_end at once, before PlayInTurn returns.
  if (steps.empty()) {
    if (on_end) on_end();
    return;
  }
  const Tween first = steps.front()();
  steps.erase(steps.begin());
  // Of three steps, the remaining two travel in the callback, so a killed tween takes them and
  // on_end with it.
  first.OnComplete([steps = std::move(steps), on_end = std::move(on_end)] { PlayInTurn(steps, on_end); });
}

}  // namespace velmora
