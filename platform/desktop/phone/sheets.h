// The overlay's three sheets. Their layouts are in data/ui/services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/phone/overlay.h"

namespace platform {

// Its texts are `key` followed by "_Title", "_Body", "_Yes" and "_No". Going back is a no.
std::unique_ptr<Sheet> MakeQuestion(std::string key, std::string emblem,
                                    std::function<void(bool yes)> answer);

// Five seconds that cannot be skipped. Each showing, by its number, has another line to read.
std::unique_ptr<Sheet> MakeInterlude(int showing, std::function<void()> ended);

// Shows a PNG file and where it lies, and can open it. Throws when the file cannot be read.
std::unique_ptr<Sheet> MakeShareSheet(const std::string& picture_file);

}  // namespace platform
