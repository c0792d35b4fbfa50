#include "engine/components.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterEngineComponents() { RegisterComponent<AudioSource>("AudioSource"); }

}  // namespace engine
