/*
 * Loads a map of texts from one JSON file at construction and writes the whole map back on each
 * Set, while reads are answered from memory.
 */
#include "engine/core/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Preferences::Preferences() : path_(Machine().Device.DataFolder + "/preferences.json") {
  try {
    // Having no file yet is normal: the map stays empty and nothing is logged.
    if (Machine().Disk.Exists(path_)) nlohmann::json::parse(Machine().Disk.Read(path_)).get_to(values_);
  } catch (const std::exception& error) {
    LogError(path_ + ": " + error.what());
  }
}

void Preferences::Set(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  Guarded([&] { Machine().Disk.Replace(path_, nlohmann::json(values_).dump()); });
}

}  // namespace engine
