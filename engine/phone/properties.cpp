/*
 * Copies each property into a JSON object under its own type; an empty map gives {} rather than
 * null.
 */
#include "engine/phone/properties.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string ToJson(const Properties& properties) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : properties) {
    std::visit([&field = object[key]](const auto& held) { field = held; }, value);
  }
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
