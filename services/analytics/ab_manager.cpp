/*
 * Writes A/B test messages to the engine's log under one prefix.
 */
#include "services/analytics/ab_manager.h"

#include "engine/core/log.h"

namespace velmora {

void ABManager::Log(const std::string& message) { engine::LogInfo("[A/B]  " + message); }

}  // namespace velmora
