/*
 * Fetches a small JSON object over HTTP and hands its two switches to the caller; on any failure
 * the caller hears nothing and keeps what it had.
 */
#include "services/web/net_config.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "services/config/service_settings.h"
#include "services/web/net_work_http.h"

namespace velmora {

std::string NetConfig::Url() { return ServiceSettings::Instance().ConfigUrl("/vq_game/config.json"); }

std::optional<NetConfig> NetConfig::Parse(const std::string& json) {
  try {
    const auto object = nlohmann::json::parse(json);
    // value() falls back to false only for a missing key: {"enableShare":true} gives true and
    // false, while {"enableShare":1} throws and is refused below.
    return NetConfig{object.value("enableShare", false), object.value("enableQQ", false)};
  } catch (const nlohmann::json::exception& error) {
    engine::LogWarning("The remote switches cannot be read: " + std::string(error.what()).substr(0, 200));
    return std::nullopt;
  }
}

void FetchNetConfig(std::function<void(const NetConfig&)> apply) {
  const std::string url = NetConfig::Url();
  if (url.empty()) return;
  const auto read = [apply = std::move(apply)](const NetWorkHttp::CallBackArgs& answer) {
    if (answer.HasError) return;
    if (const auto config = NetConfig::Parse(answer.Json)) apply(*config);
  };
  // A GET takes no body, so SendData ignores the empty text.
  NetWorkHttp::Instance().SendData(url, read, /*is_post=*/false, "");
}

}  // namespace velmora
