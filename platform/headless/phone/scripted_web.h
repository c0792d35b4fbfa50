// A web client that records its requests and answers on the first poll from a table.
#pragma once

#include <map>
#include <vector>

#include "engine/phone/web_client.h"

namespace platform {

class ScriptedWeb final : public engine::WebClient {
 public:
  std::vector<engine::WebRequest> Requests;
  // By address. Any other address cannot be reached.
  std::map<std::string, engine::WebAnswer> Answers;
  // When set, the requests go to this client instead.
  std::unique_ptr<engine::WebClient> Network;

  std::unique_ptr<engine::WebTransfer> Send(const engine::WebRequest& request) override;
};

}  // namespace platform
