/*
 * Hands out the text of VELMORA_VERSION, which the build must define.
 */
#include "app/version.h"

namespace velmora {

const char* Version() { return VELMORA_VERSION; }

}  // namespace velmora
