// Web requests, each a routine of its own that gives up after ten seconds. Nothing waits, is queued or
// is tried again. A callback runs on the main thread, in a later frame, and may be empty.
#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/phone/web_client.h"
#include "foundation/singleton.h"

namespace velmora {

class NetWorkHttp : public SingletonMono<NetWorkHttp> {
 public:
  // One record serves every request: read it before the callback returns.
  struct CallBackArgs {
    // Anything but status 200.
    bool HasError = false;
    // Of the last request that failed.
    std::string ErrorMsg;
    // The body. A failed GET leaves the one before.
    std::string Json;
  };
  using CallBack = std::function<void(const CallBackArgs&)>;

  void SendData(const std::string& url, CallBack call_back, bool is_post, const std::string& json);
  void GetUrl(const std::string& url, CallBack call_back);
  // Posts `json` as it is, as a form.
  void PostUrl_Byte(const std::string& url, const std::string& json, CallBack call_back);
  // Posts `json` as the form field "jsonData", and reports to nobody.
  void PostUrl(const std::string& url, const std::string& json);

  // From SendData until any request ends.
  bool IsBusy() const { return is_busy_; }

 private:
  engine::Routine Request(engine::WebRequest request, std::function<void(engine::WebAnswer)> done);
  void Report(engine::WebAnswer answer, bool is_post, const CallBack& call_back);

  CallBackArgs call_back_args_;
  bool is_busy_ = false;
};

// A form field's value, with all but letters, digits and "-._~" written as %XX.
std::string FormEncode(const std::string& value);

}  // namespace velmora
