// What the scenes in data/scene/debug need in place of the game. They never touch the save.
#pragma once

namespace velmora {

void RegisterDebugComponents();

}  // namespace velmora
