// Duels between units made for the test, well away from the planet; and the story's missiles.
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/render/ribbons.h"
#include "scene/weapons/ammo.h"
#include "scene/weapons/build.h"
#include "scene/weapons/missle.h"
#include "scene/weapons/weapon_platform_base.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

// Must equal Value_DefaultBlood in the markup of Place(), since the tests subtract the expected
// damage from it.
constexpr float kBlood = 1000;

class WeaponsTest : public SceneTest {
 protected:
  // Also decides which targets a unit looks for, through IsDefence and IsDefender in the markup.
  enum Side { kOurs, kTheirs };

  WeaponsTest() { OpenAt(4); }

  // A unit of one weapon, which opens fire and never records itself. Ours stand at x 0, theirs at x 10.
  static WeaponPlatformBase& Place(Side side, int threat, std::string_view weapon = "LightBeam",
                                   float damage = 0, float y = 20) {
    // The weapon sits on the unit's only child node and names the unit as its Commander by the
    // path "..". A HeavyBeam gets one more node inside that child, which is its visible beam. With
    // the default damage of 0 a unit can aim and fire without changing anyone's blood.
    const std::string xml = engine::Format(
        R"(<node name="A3-BEx" position="{0} {1} 0"><System_Attack CurType="A3_Ex" IsDefence="{2}"/>
             <node layer="9"><Collider/>
               <Weapon_{3} Commander=".." IsDefender="{2}" Threat="{4}" Value_DefaultBlood="1000"
                           Value_Damage="{5}" Value_CoolingTime="4" Value_ShotTime="2"/>{6}
           </node></node>)",
        side == kOurs ? 0 : 10, y, side == kOurs ? "true" : "false", weapon, threat, damage,
        weapon == "HeavyBeam" ? R"(<node template="parts/alien_beam.xml"/>)" : "");
    const engine::Node& unit = engine::Template({"scene", "duel.xml", xml}).Instantiate(engine::SceneRoot());
    // The component returned is on the child, so its Owner() is the weapon's node and not the unit
    // that carries the position.
    return unit.Child(0).Require<WeaponPlatformBase>();
  }

  double SecondsToNextHit(const WeaponPlatformBase& victim) {
    // The blood is copied when the wait begins, so a hit that has already landed does not count.
    // The wait gives up after 20 seconds.
    return SecondsUntil([&, before = victim.Value_Blood] { return victim.Value_Blood < before; }, 20);
  }
};

TEST_F(WeaponsTest, EachThreatLevelGoesThroughItsTargetsInItsOwnOrder) {
  struct Case {
    Side Hunter;
    int Threat;
    std::string Order;
  };
  // Each digit is the threat level of a target, in the order in which they are chosen, and P
  // stands for the planet. Our level 1 stops after 3 and does not aim at level 4 at all.
  for (const auto& [side, threat, order] : {Case{kOurs, 1, "123"},
                                            {kOurs, 2, "2134"},
                                            {kOurs, 3, "3241"},
                                            {kOurs, 4, "4321"},
                                            {kTheirs, 1, "1234P"},
                                            {kTheirs, 2, "1234P"},
                                            {kTheirs, 3, "2341P"},
                                            {kTheirs, 4, "3421P"}}) {
    Reopen();
    for (int level = 1; level <= 4; ++level) Place(side == kOurs ? kTheirs : kOurs, level);
    Run(0.2);
    const WeaponPlatformBase& hunter = Place(side, threat, "EMPCannon");
    std::string seen;
    // Each target is noted and then switched off, and 0.2 seconds later the hunter has chosen the
    // next. Ours run out of targets and end the loop that way. Theirs fall back on the planet,
    // which is not switched off, so P has to end it.
    for (Run(0.2); hunter.Target && !seen.ends_with('P'); Run(0.2)) {
      const auto* prey = hunter.Target->Get<WeaponPlatformBase>();
      seen += prey ? std::to_string(prey->Threat) : "P";
      if (prey) prey->Owner().SetActive(false);
    }
    EXPECT_EQ(seen, order) << "threat " << threat;
  }
}

TEST_F(WeaponsTest, ABurstIsThreeShotsThatPassThroughBystanders) {
  const WeaponPlatformBase& victim = Place(kTheirs, 2);
  const WeaponPlatformBase& bystander = Place(kTheirs, 4);
  // Halfway along the line of fire from x 0 to x 10. The shooter's level 2 prefers the victim's 2
  // to the bystander's 4, so the shots have to fly past this unit.
  bystander.Owner().SetPosition({5, 20, 0});
  Run(0.2);
  Place(kOurs, 2, "EMPCannon", 10);

  SecondsToNextHit(victim);
  // The three gaps add up to the cooling time of 4 seconds: two between the shots of a burst and
  // one until the next burst. With the hit awaited above that makes four hits of 10, hence the 40
  // below.
  for (const double gap : {0.25, 0.25, 3.5}) EXPECT_NEAR(SecondsToNextHit(victim), gap, 0.08);
  EXPECT_EQ(victim.Value_Blood, kBlood - 40);
  EXPECT_EQ(bystander.Value_Blood, kBlood);
}

TEST_F(WeaponsTest, ABeamBurnsForItsWindowThenCoolsAndGoesOutWithItsTarget) {
  WeaponPlatformBase& victim = Place(kOurs, 3);
  // Their level 4 goes for level 3 first, which is the victim's. Child(0) is the beam's node from
  // the template.
  const engine::Node& beam = Place(kTheirs, 4, "HeavyBeam", 100).Owner().Child(0);
  SecondsToNextHit(victim);
  EXPECT_NEAR(beam.Require<engine::LineRenderer>().Points[1].z, 9.1, 0.01);
  // Slightly longer than the shot time of 2 seconds, so the window has closed and the loss is
  // complete: 100 a second for 2 seconds.
  Run(2.2);
  EXPECT_NEAR(victim.Value_Blood, kBlood - 200, 8);
  // With the 2.2 seconds already run this makes 6, the shot time of 2 and the cooling time of 4.
  EXPECT_NEAR(SecondsToNextHit(victim), 3.8, 0.15);

  // The second burst has only just begun, so the beam is burning when its target goes and must be
  // out one frame later.
  victim.Owner().SetActive(false);
  Frame();
  EXPECT_FALSE(beam.IsActive());
}

TEST_F(WeaponsTest, AMissileFollowsItsTargetAndOurLauncherIsNeverAimedAt) {
  const WeaponPlatformBase& victim = Place(kTheirs, 3, "EMPCannon");
  Place(kOurs, 3, "MissleLauncher", 10);
  // The victim is moved only once a missile is in the air, or the hit would prove no more than a
  // good aim at the new place.
  SecondsUntil([] { return std::ranges::count(Running<Ammo>(), AmmoType::Missle, &Ammo::ammoType) > 0; });
  victim.Owner().SetPosition({10, 25, 0});
  EXPECT_LT(SecondsToNextHit(victim), 3);
  // The launcher is the one unit of ours here, and at level 3 it would otherwise come before the
  // planet in the victim's order.
  EXPECT_EQ(victim.Target, Models().Planet);
}

class MissileTest : public SceneTest {
 protected:
  MissileTest() { OpenAt(3); }

  static void Launch(int facility) { Data().BuildItemActions.at(facility)(); }
};

TEST_F(MissileTest, TheBuildingsFallInTurnAndStandWholeAgainForTheNextCampaign) {
  // The first weapon comes round again at the end, so the buildings must stand whole after a
  // campaign with either weapon.
  for (const int weapon :
       {Facility::CtrledNuclearBerg, Facility::CombinedNeclearBerg, Facility::CtrledNuclearBerg}) {
    Record().CurHitNum = 0;
    Models().ShowTarget(0);
    for (int i = 0; i < 3; ++i) {
      const engine::Node& building = Models().TargetRoot->Child(i);
      ASSERT_TRUE(building.IsActive());
      EXPECT_GT(ActiveChildren(building), 3) << "its pieces";
      // The combined weapon fells a building with one launch, while the other needs as many as the
      // building has blood.
      const int launches = weapon == Facility::CombinedNeclearBerg ? 1 : building.Require<Build>().Blood;
      for (int launch = 0; launch < launches; ++launch) Launch(weapon);
      // The lower bound shows that the hit is counted when a missile arrives and not when it is
      // launched.
      EXPECT_THAT(SecondsUntil([&] { return Record().CurHitNum == i + 1; }),
                  testing::AllOf(testing::Gt(4), testing::Lt(20)));
      Run(1);
    }
    EXPECT_EQ(ActiveChildren(*Models().TargetRoot), 0);
    EXPECT_TRUE(Running<Missle>().empty());
    Run(30);
  }
}

TEST_F(MissileTest, WithoutATargetTheyGoStraightBack) {
  Launch(Facility::CtrledNuclearBerg);
  Launch(Facility::CombinedNeclearBerg);
  // Checked without running a frame: with no target shown, a missile must not stay in flight even
  // for a moment.
  EXPECT_TRUE(Running<Missle>().empty());
}

}  // namespace
}  // namespace velmora
