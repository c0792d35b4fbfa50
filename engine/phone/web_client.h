// Web requests that are polled from the main thread. No call waits for the network.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A longer answer is cut off and fails.
inline constexpr std::size_t kMaxWebAnswerBytes = 256 * 1024;

struct WebRequest {
  std::string Url;
  // A request with a body is a POST, one without is a GET.
  std::optional<std::string> Body{};
  std::string ContentType{};
  double TimeoutSeconds = 10;
};

struct WebAnswer {
  // 0, with an empty body, when no complete answer arrived.
  std::int64_t Status = 0;
  std::string Body{};
  // Empty for status 200.
  std::string Error{};
};

// A request under way. Destroying it abandons the request.
class WebTransfer {
 public:
  virtual ~WebTransfer() = default;
  // Does what can be done without waiting, and gives the answer once there is one.
  virtual std::optional<WebAnswer> Poll() = 0;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::unique_ptr<WebTransfer> Send(const WebRequest& request) = 0;
};

}  // namespace engine
