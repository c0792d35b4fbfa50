#include "engine/components.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_camera.h"

namespace engine {

void RegisterEngineComponents() {
 RegisterRenderComponents();
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<UiCamera>("UiCamera");
}

}  // namespace engine
