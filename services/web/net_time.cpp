#include "services/web/net_time.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "foundation/game_manager.h"
#include "services/config/service_settings.h"

namespace velmora {
namespace {

// 11 to 18 February 2021 at UTC+8, both seconds included.
constexpr std::uint64_t kNewYearFirst = 1612972800;
constexpr std::uint64_t kNewYearLast = 1613663999;

std::string TimeForm(const ServiceSettings& settings) {
  return "game_name=" + FormEncode(settings.TimeGameName) + "&did=" + FormEncode(settings.TimeDeviceId) +
         "&app_id=" + FormEncode(settings.TimeAppId) + "&timestamp=1610959550" +
         "&sign=" + FormEncode(settings.TimeSign);
}

// The time may be a whole number or the text of one.
std::optional<std::int64_t> ReadTimestamp(const std::string& body) {
  const auto object = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  const auto member = object.find("server_timestamp");
  if (member == object.end() || !member->is_primitive()) return std::nullopt;
  const std::string text = member->is_string() ? member->get<std::string>() : member->dump();
  std::int64_t time = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return time;
}

}  // namespace

void NetTime::GetCurNetTime(std::function<void(std::uint64_t)> response_event) {
  Instance().time_response_ = std::move(response_event);
  const ServiceSettings& settings = ServiceSettings::Instance();
  const std::string url = settings.TimeUrl("/game_sdk/partner/manage/did2tsdid");
  if (url.empty()) {
    engine::StartRoutine(&NetWorkHttp::Instance(), AnswerWithoutServer());
  } else {
    NetWorkHttp::Instance().SendData(url, callBack, /*is_post=*/true, TimeForm(settings));
  }
}

bool NetTime::IsNewYear(std::uint64_t time) {
  return (time >= kNewYearFirst && time <= kNewYearLast) || GameManager::Instance().IsGM;
}

// The form carries no valid signature, so the server refuses it; the time is in the refusal.
void NetTime::callBack(const NetWorkHttp::CallBackArgs& answer) {
  if (!answer.HasError) return Respond(0);
  const std::optional<std::int64_t> time = ReadTimestamp(answer.Json);
  if (!time) engine::LogError("The time server's answer holds no server_timestamp: " + answer.ErrorMsg);
  Respond(static_cast<std::uint64_t>(time.value_or(0)));
}

engine::Routine NetTime::AnswerWithoutServer() {
  co_await engine::NextFrame();
  Respond(0);
}

void NetTime::Respond(std::uint64_t time) {
  // A copy, since the handler may ask again.
  if (const auto handler = Instance().time_response_) handler(time);
}

}  // namespace velmora
