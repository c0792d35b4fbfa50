// What the desktop's environment says about the device.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/platform.h"

namespace platform {

// An empty `data_folder` stands for the default, $XDG_DATA_HOME/velmora.
engine::DeviceInfo DesktopDevice(const std::string& data_folder, std::string app_version);

// From a locale's name, such as "zh_TW.UTF-8".
engine::SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace platform
