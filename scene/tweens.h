// The tweens that the scene needs beyond those of a node's transform.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node_tweens.h"
#include "engine/render/material.h"

namespace velmora {

engine::Tween TweenFloat(const engine::Object& owner, const engine::MaterialPtr& material,
                         const std::string& name, float target, float seconds);
engine::Tween TweenColor(const engine::Object& owner, const engine::MaterialPtr& material,
                         const std::string& name, const engine::Color& target, float seconds);
// Changes nothing. Unlike a timer, it ends with all other tweens when the scene is reset.
engine::Tween TweenWait(const engine::Object& owner, float seconds);

// Each step starts a tween, and the next step follows when that completes. Killing one ends the chain.
using TweenStep = std::function<engine::Tween()>;
void PlayInTurn(std::vector<TweenStep> steps, std::function<void()> on_end = nullptr);

}  // namespace velmora
