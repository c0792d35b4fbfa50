// The time according to the publisher's server, which a player cannot set. It decides whether it is
// New Year.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/singleton.h"
#include "services/web/net_work_http.h"

namespace velmora {

class NetTime : public Singleton<NetTime> {
 public:
  // Answers in a later frame with seconds since 1970, or with 0 when the time is not to be had.
  // There is one handler: a later call also takes over the answers still under way.
  static void GetCurNetTime(std::function<void(std::uint64_t)> response_event);

  // With the debug switch on it always is.
  static bool IsNewYear(std::uint64_t time);

 private:
  static void callBack(const NetWorkHttp::CallBackArgs& answer);
  static engine::Routine AnswerWithoutServer();
  static void Respond(std::uint64_t time);

  std::function<void(std::uint64_t)> time_response_;
};

}  // namespace velmora
