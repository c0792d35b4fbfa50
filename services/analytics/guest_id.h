// The id by which analytics know this installation. It is made on first need and never replaced.
#pragma once

#include <string>

#include "engine/platform/entropy.h"

namespace velmora {

// The first 16 characters of a new GUID, such as "3f2a9c10-77be-4d".
std::string GetGuestId();

// A random GUID in its lower-case hyphenated form: 122 bits from `entropy`, and the 6 that mark the kind.
std::string NewGuid(engine::Entropy& entropy);

}  // namespace velmora
