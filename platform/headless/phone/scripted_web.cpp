/*
 * Records each request, then passes it to the other client if one is set, or else wraps the
 * table's answer in a transfer that is already finished.
 */
#include "platform/headless/phone/scripted_web.h"

#include <utility>

namespace platform {
namespace {

class FinishedTransfer final : public engine::WebTransfer {
 public:
  explicit FinishedTransfer(engine::WebAnswer answer) : answer_(std::move(answer)) {}
  // Returns a copy, so polling again gives the same answer.
  std::optional<engine::WebAnswer> Poll() override { return answer_; }

 private:
  engine::WebAnswer answer_;
};

}  // namespace

std::unique_ptr<engine::WebTransfer> ScriptedWeb::Send(const engine::WebRequest& request) {
  Requests.push_back(request);
  if (Network) return Network->Send(request);
  const auto found = Answers.find(request.Url);
  return std::make_unique<FinishedTransfer>(
      found != Answers.end() ? found->second : engine::WebAnswer{.Error = "No network"});
}

}  // namespace platform
