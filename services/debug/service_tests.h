// The components of `velmora --scene services`, which try each service by hand. Results go to the log.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/widget.h"

namespace velmora {

// The buttons. Its node also carries the ADTest.
class Test : public engine::Component {
 public:
  static void OnClickLogin();
  static void suc(const std::string& mails_json);
  static void fail(int code, const std::string& message);
  // Hides the share button.
  void ShareSuc();
  static void ShareCancel();
  static void JoinQQ();

 private:
  void WhenStarted() override;

  engine::Handle<engine::ui::Widget> btn_;
};

class ADTest : public engine::Component {
 public:
  void ShowAD();
};

// Fetches the remote switches when it starts.
class NetTest : public engine::Component {
  void WhenStarted() override;
};

}  // namespace velmora
