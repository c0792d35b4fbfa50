/*
 * Works out the game's folders and language from environment variables. A folder given by the
 * caller replaces both the data and the cache folder, but not the one for assets.
 */
#include "platform/desktop/device.h"

#include <cstdlib>
#include <filesystem>

#include "platform/posix/disk_files.h"

namespace platform {
namespace {

// The first of the variables that is set.
std::string Environment(std::initializer_list<const char*> names) {
  // A variable that is set but empty counts as unset, and the next one is tried.
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "";
}

std::string UserFolder(const char* variable, const char* below_home) {
  const std::string folder = Environment({variable});
  // A relative path in the variable is ignored in favour of the home folder, as in
  // /home/me/.cache/velmora.
  return (folder.starts_with('/') ? folder : Environment({"HOME"}) + below_home) + "/velmora";
}

}  // namespace

engine::DeviceInfo DesktopDevice(const std::string& data_folder, std::string app_version) {
  engine::DeviceInfo device{AssetFolder(), UserFolder("XDG_DATA_HOME", "/.local/share"),
                            UserFolder("XDG_CACHE_HOME", "/.cache"), std::move(app_version),
                            LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}))};
  // The added slash makes "save" and "save/" come out alike, since parent_path then drops just
  // that slash.
  if (!data_folder.empty()) {
    // A game given a folder of its own writes nowhere else.
    device.DataFolder = (std::filesystem::absolute(data_folder) / "").lexically_normal().parent_path();
    device.CacheFolder = device.DataFolder + "/cache";
  }
  return device;
}

engine::SystemLanguage LanguageOfLocale(std::string_view locale) {
  if (locale.substr(0, locale.find_first_of("_-.@")) != "zh") return engine::SystemLanguage::Other;
  // The script outweighs the region, so zh_Hans_HK is simplified.
  if (locale.find("Hans") != locale.npos) return engine::SystemLanguage::ChineseSimplified;
  for (const std::string_view mark : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(mark) != locale.npos) return engine::SystemLanguage::ChineseTraditional;
  }
  return engine::SystemLanguage::ChineseSimplified;
}

}  // namespace platform
