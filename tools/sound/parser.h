// Reads a .sound source and what it includes. A score that comes back has a length, and notes that start
// inside it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/sound/score.h"

namespace sound {

// Gives the text of a file, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

std::optional<std::string> ReadFromDisk(const std::string& path);

// Throws SourceError at the first fault.
Score ParseScore(const std::string& path, const FileReader& read = ReadFromDisk);

}  // namespace sound
