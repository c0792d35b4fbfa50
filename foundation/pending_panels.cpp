// Lets the game state link until the panels' own files exist. Delete it then.
#include "engine/ui/container.h"
#include "foundation/ui_manager.h"

namespace velmora {

[[gnu::weak]] PanelBase::PanelBase() = default;
[[gnu::weak]] PanelBase::~PanelBase() = default;
[[gnu::weak]] UIManager::UIManager() = default;

}  // namespace velmora
