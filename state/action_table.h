// Scripted actions by row id.
#pragma once

#include <functional>
#include <map>

namespace velmora {

struct ActionTable : std::map<int, std::function<void()>> {
  // Null for a row without an action.
  std::function<void()> Of(int id) const { return contains(id) ? at(id) : nullptr; }
  // Such a row does nothing.
  void Run(int id) const {
    if (const auto action = Of(id)) action();
  }
};

}  // namespace velmora
