// The bundle index, "ABLoadConfig.json": where each loadable asset lies. The packer writes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct T_Crc32Creater {
  static std::uint32_t GetCrc32(std::string_view msg);
};

struct ABData {
  std::string ResPath;       // The asset path that the game asks for.
  std::uint32_t ResCRC = 0;  // Of ResPath; look-ups go by this.
  std::string ABName;
  std::string AssetName;
  std::vector<std::string> DependABs;  // Opened before ABName.
};

struct ABLoadConfig {
  static constexpr const char* kBundle = "configdata";
  static constexpr const char* kAsset = "ABLoadConfig.json";

  // Throws an error that names the file.
  static ABLoadConfig FromJson(std::string_view text);
  std::string ToJson() const;

  std::vector<ABData> ABResList;
};

}  // namespace velmora
