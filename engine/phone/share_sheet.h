// The system's share sheet. It reports nothing: all the game sees is that it goes to the
// background while the sheet is up, and comes back afterwards.
#pragma once

#include <string>

namespace engine {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Open(const std::string& picture_file) = 0;
};

}  // namespace engine
