// Hands a link or a file to the program that the desktop has for it. No shell is involved, and
// nothing waits for that program.
#pragma once

#include <string>

namespace platform {

// False for anything but an http or https link, and when no program could be started.
bool OpenLink(const std::string& link);

bool OpenFile(const std::string& path);

}  // namespace platform
