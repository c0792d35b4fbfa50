/*
 * Ties the names that templates use to the component classes that take part in drawing.
 */
#include "engine/render/render_components.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/projector.h"
#include "engine/render/ribbons.h"
#include "engine/render/screen_effects.h"
#include "engine/render/sky.h"

namespace engine {

// A new component needs a line here before a template can name it. Each string equals its class
// name, but templates depend on the string, so renaming a class should leave it as it is.
void RegisterRenderComponents() {
  RegisterComponent<Camera>("Camera");
  RegisterComponent<CinematicStack>("CinematicStack");
  RegisterComponent<ColorGrade>("ColorGrade");
  RegisterComponent<Glow>("Glow");
  RegisterComponent<Halo>("Halo");
  RegisterComponent<LineRenderer>("LineRenderer");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<Particles>("Particles");
  RegisterComponent<Projector>("Projector");
  RegisterComponent<Sky>("Sky");
  RegisterComponent<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
