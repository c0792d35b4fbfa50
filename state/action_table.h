// Scripted actions by row id.
#pragma once

#include <functional>
#include <map>

namespace velmora {

struct ActionTable : std::map<int, std::function<void()>> {
  // A row without an action does nothing.
  void Run(int id) const {
    if (const auto entry = find(id); entry != end() && entry->second) entry->second();
  }
};

}  // namespace velmora
