/*
 * Loads the service settings from two JSON files and builds request addresses from them. The
 * constructor reads the build's file first and the data folder's second. ReadFile assigns only the
 * keys it finds, so the second file can replace single values and leave the rest.
 */
#include "services/config/service_settings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"

namespace velmora {
namespace {

// Pairs each JSON key with the member it fills. A key that is not listed here is ignored.
constexpr std::pair<const char*, std::string ServiceSettings::*> kFields[] = {
    {"config_server", &ServiceSettings::ConfigServer},  {"time_server", &ServiceSettings::TimeServer},
    {"time_game_name", &ServiceSettings::TimeGameName}, {"time_device_id", &ServiceSettings::TimeDeviceId},
    {"time_app_id", &ServiceSettings::TimeAppId},       {"time_sign", &ServiceSettings::TimeSign},
    {"ntp_server", &ServiceSettings::NtpServer},        {"sdk_app_key", &ServiceSettings::SdkAppKey},
    {"advert_slot", &ServiceSettings::AdvertSlot},      {"group_key", &ServiceSettings::GroupKey},
    {"group_number_ios", &ServiceSettings::iOSUid},     {"group_key_ios", &ServiceSettings::iOSKey},
};

void ReadFile(const std::string& path, ServiceSettings& settings) {
  engine::Files& disk = engine::Machine().Disk;
  // Either file may be absent, and that is not logged.
  if (!disk.Exists(path)) return;
  try {
    // The whole file is converted before any field is touched, so a single number among the texts
    // rejects it all and leaves the settings as they were.
    const auto values = nlohmann::json::parse(disk.Read(path)).get<std::map<std::string, std::string>>();
    for (const auto& [key, field] : kFields) {
      if (values.contains(key)) settings.*field = values.at(key);
    }
  } catch (const std::exception&) {
    // The parser's own message would quote the file, keys included.
    engine::LogError(path + " is not a JSON object of texts");
  }
}

std::string Url(const std::string& scheme, const std::string& server, const std::string& path) {
  if (server.empty()) return "";
  // A host that contains "://" keeps its own scheme. The parts are joined as they stand, so the
  // path must bring its leading slash.
  return (server.find("://") == std::string::npos ? scheme : "") + server + path;
}

}  // namespace

ServiceSettings::ServiceSettings() {
  const engine::DeviceInfo& device = engine::Machine().Device;
  ReadFile(device.AssetFolder + "/AutoConfig/services.json", *this);
  ReadFile(device.DataFolder + "/services.json", *this);
}

std::string ServiceSettings::ConfigUrl(const std::string& path) const {
  return Url("http://", ConfigServer, path);
}

std::string ServiceSettings::TimeUrl(const std::string& path) const {
  return Url("https://", TimeServer, path);
}

}  // namespace velmora
