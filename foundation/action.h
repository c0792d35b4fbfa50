#pragma once

#include <functional>

namespace velmora {

using Action = std::function<void()>;

}  // namespace velmora
