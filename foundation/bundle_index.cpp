/*
 * Computes the CRC-32 of asset paths and turns the bundle index into JSON text and back, using one
 * list of fields for both directions.
 */
#include "foundation/bundle_index.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

namespace velmora {

// Member names serve as the JSON keys; parsing throws when one is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ABData, ResPath, ResCRC, ABName, AssetName, DependABs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ABLoadConfig, ABResList)

std::uint32_t T_Crc32Creater::GetCrc32(std::string_view msg) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(msg.data()), msg.size()));
}

ABLoadConfig ABLoadConfig::FromJson(std::string_view text) {
  try {
    return nlohmann::json::parse(text).get<ABLoadConfig>();
  } catch (const nlohmann::json::exception& error) {
    throw engine::FileError(kAsset, error.what());
  }
}

std::string ABLoadConfig::ToJson() const { return nlohmann::json(*this).dump(1); }

}  // namespace velmora
