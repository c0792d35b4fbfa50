// The two remote switches, which show or hide entries of the settings list.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

struct NetConfig {
  bool enableShare = false;
  bool enableQQ = false;

  // Empty when the settings name no configuration server.
  static std::string Url();
  // A missing switch is off. Anything but an object whose switches are booleans is logged and refused.
  static std::optional<NetConfig> Parse(const std::string& json);
};

// `apply` runs in a later frame, and only when a server is set and gave a good answer.
void FetchNetConfig(std::function<void(const NetConfig&)> apply);

}  // namespace velmora
