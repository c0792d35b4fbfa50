// Everything the engine may ask of the machine. A platform owns these services and outlives the engine.
#pragma once

#include <string>

#include "engine/phone/phone.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"
#include "engine/platform/entropy.h"
#include "engine/platform/files.h"

namespace engine {

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, Other };

// Folders have no slash at their end.
struct DeviceInfo {
  std::string AssetFolder;  // Shipped with the game, read only.
  std::string DataFolder;   // Saves and whatever else must last.
  std::string CacheFolder;
  std::string AppVersion;
  SystemLanguage Language = SystemLanguage::Other;
};

struct Platform {
  Clock& Time;
  Files& Disk;
  AudioDevice& Audio;
  Display& Screen;
  Phone& Services;
  Entropy& Chance;
  DeviceInfo Device;
};

}  // namespace engine
