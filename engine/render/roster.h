// The running components of one type, in the order they began to run. A renderer reads these
// lists, so a component that is never drawn costs only its joining and leaving.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

template <class T>
class Rostered : public Component {
 public:
  static const std::vector<T*>& Running() { return Current().Use<Roster>().Members; }
  // The last to begin running, or null.
  static T* Newest() { return Running().empty() ? nullptr : Running().back(); }

  // Since it last began to run.
  double SecondsRunning() const { return Current().PlaySeconds() - began_; }

 protected:
  void WhenEnabled() override {
    began_ = Current().PlaySeconds();
    Current().Use<Roster>().Members.push_back(static_cast<T*>(this));
  }
  void WhenDisabled() override { std::erase(Current().Use<Roster>().Members, this); }

 private:
  struct Roster {
    std::vector<T*> Members;
  };

  double began_ = 0;
};

}  // namespace engine
