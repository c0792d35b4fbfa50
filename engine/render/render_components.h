#pragma once

namespace engine {

// Lets templates name the components that are drawn.
void RegisterRenderComponents();

}  // namespace engine
