/*
 * Sends GET and form POST requests and reports each answer through one shared record. The public
 * calls wrap the caller's callback and start a Request routine, which polls the transfer once a
 * frame and then passes the answer to Report. PostUrl skips Report, so its answer is dropped.
 */
#include "services/web/net_work_http.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "engine/phone/phone.h"

namespace velmora {
namespace {

engine::WebRequest Form(const std::string& url, const std::string& body) {
  return {.Url = url, .Body = body, .ContentType = "application/x-www-form-urlencoded"};
}

}  // namespace

void NetWorkHttp::SendData(const std::string& url, CallBack call_back, bool is_post,
                           const std::string& json) {
  is_busy_ = true;
  if (is_post) {
    PostUrl_Byte(url, json, std::move(call_back));
  } else {
    GetUrl(url, std::move(call_back));
  }
}

void NetWorkHttp::GetUrl(const std::string& url, CallBack call_back) {
  const auto report = [this, call_back = std::move(call_back)](engine::WebAnswer answer) {
    Report(std::move(answer), false, call_back);
  };
  engine::StartRoutine(this, Request({.Url = url}, report));
}

void NetWorkHttp::PostUrl_Byte(const std::string& url, const std::string& json, CallBack call_back) {
  const auto report = [this, call_back = std::move(call_back)](engine::WebAnswer answer) {
    Report(std::move(answer), true, call_back);
  };
  engine::StartRoutine(this, Request(Form(url, json), report));
}

void NetWorkHttp::PostUrl(const std::string& url, const std::string& json) {
  engine::StartRoutine(this, Request(Form(url, "jsonData=" + FormEncode(json)), nullptr));
}

// The request is taken by value because the routine outlives the temporary that its caller built.
engine::Routine NetWorkHttp::Request(engine::WebRequest request,
                                     std::function<void(engine::WebAnswer)> done) {
  const auto transfer = engine::Machine().Services.Web().Send(request);
  std::optional<engine::WebAnswer> answer;
  while (!answer) {
    // Waiting before the first poll means that even an instant answer is reported in a later
    // frame.
    co_await engine::NextFrame();
    answer = transfer->Poll();
  }
  // Cleared before the callback, so that a SendData made inside the callback leaves the flag set.
  is_busy_ = false;
  if (done) done(std::move(*answer));
}

void NetWorkHttp::Report(engine::WebAnswer answer, bool is_post, const CallBack& call_back) {
  const bool failed = answer.Status != 200;
  if (failed && !call_back) return;
  call_back_args_.HasError = failed;
  if (failed) call_back_args_.ErrorMsg = std::move(answer.Error);
  // A failed POST still hands over its body, which NetTime needs to read the time from a refusal.
  if (!failed || is_post) call_back_args_.Json = std::move(answer.Body);
  if (call_back) call_back(call_back_args_);
}

std::string FormEncode(const std::string& value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char letter : value) {
    const auto byte = static_cast<unsigned char>(letter);
    // isalnum is undefined for negative values, hence the unsigned byte.
    if ((byte < 128 && std::isalnum(byte)) ||
        std::string_view("-._~").find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // A space is byte 32: 32 / 16 = 2 and 32 % 16 = 0 give "%20".
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace velmora
