// The mail service that notices come from. This build has none, so it never answers.
#pragma once

#include <functional>
#include <vector>

#include "foundation/singleton.h"
#include "state/bulletins.h"

namespace velmora {

class MailManager : public Singleton<MailManager>, public MailLink {
 public:
  void FetchMail(Delivery /*suc*/, Failure /*fail*/) override {}
  void AckMail(const std::vector<int>& /*mail_ids*/, std::function<void()> /*suc*/, Failure /*fail*/) {}
};

}  // namespace velmora
