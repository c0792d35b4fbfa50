/*
 * Registers the scene's component classes with the engine, each under the string by which a
 * template asks for it. The registration has to come before the first template that uses one of
 * these names is read.
 */
#include "scene/scene_setup.h"

#include "engine/assets/template.h"
#include "scene/battle/combat_ctrl.h"
#include "scene/battle/planets.h"
#include "scene/battle/system_attack.h"
#include "scene/battle/system_defend.h"
#include "scene/cam_manager.h"
#include "scene/effects/aura_controller.h"
#include "scene/effects/fx_evacuate.h"
#include "scene/effects/fx_hedge.h"
#include "scene/effects/unfold.h"
#include "scene/look_at_ctrl.h"
#include "scene/model_manager.h"
#include "scene/models/defence_groups.h"
#include "scene/models/planet_models.h"
#include "scene/models/ship.h"
#include "scene/models/star_rings.h"
#include "scene/models/war_ring.h"
#include "scene/models/war_ring_strikes.h"
#include "scene/weapons/ammo.h"
#include "scene/weapons/build.h"
#include "scene/weapons/debris.h"
#include "scene/weapons/guns.h"
#include "scene/weapons/missle.h"
#include "scene/weapons/weapon_heavy_beam.h"
#include "scene/weapons/weapon_kamikaze.h"

namespace velmora {

void RegisterSceneComponents() {
  using engine::RegisterComponent;
  // Each name repeats its class's spelling, odd ones included. The string is what templates hold,
  // so renaming a class must leave it alone unless the templates change too.
  RegisterComponent<ModelManager>("ModelManager");
  RegisterComponent<CamManager>("CamManager");
  RegisterComponent<LookAtCtrl>("LookAtCtrl");
  RegisterComponent<Rota>("Rota");
  RegisterComponent<Ship>("Ship");
  RegisterComponent<PlanetModels>("PlanetModels");
  RegisterComponent<StarRings>("StarRings");
  RegisterComponent<DefenceGroups>("DefenceGroups");
  RegisterComponent<WarRing>("WarRing");
  RegisterComponent<WarRingStrikes>("WarRingStrikes");
  RegisterComponent<CombatCtrl>("CombatCtrl");
  RegisterComponent<Planets>("Planets");
  RegisterComponent<System_Attack>("System_Attack");
  RegisterComponent<System_Defend>("System_Defend");
  // Templates name a concrete weapon. WeaponPlatformBase, which they share, gets no name here.
  RegisterComponent<Weapon_LightBeam>("Weapon_LightBeam");
  RegisterComponent<Weapon_HeavyBeam>("Weapon_HeavyBeam");
  RegisterComponent<Weapon_EMPCannon>("Weapon_EMPCannon");
  RegisterComponent<Weapon_MissleLauncher>("Weapon_MissleLauncher");
  RegisterComponent<Weapon_Kamikaze>("Weapon_Kamikaze");
  // One class serves bullets, homing missiles and beams, and the template's "ammoType" tells them
  // apart. Missle below is a separate component, the story's nuclear missile.
  RegisterComponent<Ammo>("Ammo");
  RegisterComponent<Missle>("Missle");
  RegisterComponent<Build>("Build");
  // Build finds its pieces by this component. A child of a building that lacks it is treated as an
  // explosion when the building falls.
  RegisterComponent<Debris>("Debris");
  RegisterComponent<FX_Evacuate>("FX_Evacuate");
  RegisterComponent<FX_Hedge>("FX_Hedge");
  RegisterComponent<Unfold>("Unfold");
  RegisterComponent<AuraController>("AuraController");
}

}  // namespace velmora
