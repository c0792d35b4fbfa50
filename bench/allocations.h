// Counts the benchmark program's calls of operator new.
#pragma once

#include <cstdint>

namespace bench {

// On this thread, so far.
std::int64_t Allocations();

}  // namespace bench
