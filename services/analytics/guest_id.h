// The id by which analytics know this installation. It is made on first need and never replaced.
#pragma once

#include <string>

namespace velmora {

// The first 16 characters of a random GUID, such as "3f2a9c10-77be-4d".
std::string GetGuestId();

}  // namespace velmora
