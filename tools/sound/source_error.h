// A fault in a source; what() reads "file:line: reason".
#pragma once

#include <stdexcept>
#include <string>

namespace sound {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& reason)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace sound
