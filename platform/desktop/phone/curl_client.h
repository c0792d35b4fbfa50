// Web requests through libcurl: HTTP and HTTPS only, certificates verified, answers bounded in size. libcurl
// is opened at the first request; without it, every request fails.
#pragma once

#include "engine/phone/web_client.h"

namespace platform {

class CurlClient final : public engine::WebClient {
 public:
  std::unique_ptr<engine::WebTransfer> Send(const engine::WebRequest& request) override;
};

}  // namespace platform
