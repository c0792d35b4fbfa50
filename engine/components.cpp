#include "engine/components.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_camera.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<UiCamera>("UiCamera");
}

}  // namespace engine
