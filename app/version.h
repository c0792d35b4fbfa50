#pragma once

namespace velmora {

const char* Version();

}  // namespace velmora
