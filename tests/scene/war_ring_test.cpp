/*
 * Plays the attacks on the ring around the planet and the ring's own strike, and checks their
 * times and what they leave behind. A hit has two halves: the number pending in the record and the
 * sequence that WarRingUnderAttack() plays for it, and TakeHit() does both. While covers are left
 * a hit costs one of them, and without covers it costs the planet. Some tests reopen the game in
 * the middle to see that pending hits are neither lost nor played twice.
 */
#include "scene/models/war_ring.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "scene/models/war_ring_strikes.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using namespace staging;

class WarRingTest : public SceneTest {
 protected:
  static WarRing& Ring() { return NodeAt("WarRing").Require<WarRing>(); }
  static WarRingStrikes& Strikes() { return NodeAt("WarRing").Require<WarRingStrikes>(); }

  void TakeHit() {
    // The hit has to be pending before the call, because without one WarRingUnderAttack() takes no
    // cover.
    ++Record().UnderAttackNum;
    Models().WarRingUnderAttack([this] { is_dead_ = true; }, nullptr, false);
  }

  bool is_dead_ = false;
};

TEST_F(WarRingTest, ThreeHitsTakeTheCoversAndTheFourthThePlanet) {
  OpenAt(7);
  BuildAll(Facility::CoveringRing);
  Run(3.1);
  int warnings = 0;
  Models().SetHitFirst([&] { ++warnings; });
  Models().WarRingUnderAttack(nullptr, nullptr, false);
  EXPECT_EQ(Ring().LastIntactCover(), 2) << "no hit was pending";

  // The covers go from the highest index down, one in each ten seconds.
  for (int cover = 2; cover >= 0; --cover) {
    TakeHit();
    EXPECT_NEAR(SecondsUntil([&] { return !Ring().Ring_CoverModel[cover]->IsActive(); }), 10, 0.1);
  }
  EXPECT_EQ(CountOf(Facility::CoveringRing), 0);
  EXPECT_EQ(Record().UnderAttackNum, 0);
  // Three hits, but a single warning.
  EXPECT_EQ(warnings, 1);

  // No cover is left, so the loss is recorded at once, while the callback for it comes only after
  // 18 seconds.
  TakeHit();
  EXPECT_TRUE(Record().IsNeedRevert);
  EXPECT_NEAR(SecondsUntil([&] { return is_dead_; }), 18, 0.1);
  // The reset has to take down what the lost planet's sequence left on the scene and bring the
  // clouds back.
  Models().Rst(true);
  EXPECT_FALSE(Strikes().AuraSphere->IsActive());
  EXPECT_TRUE(Ring().CloudsRoot->IsActive());
}

TEST_F(WarRingTest, WithoutACheckpointALostPlanetIsSparedAndItsSequenceRunsOn) {
  OpenAt(7);
  Data().BuyPlan(51);
  Data().AttackStart(*Data().AllCulture[0]);
  Data().ShowCulture(0, true);
  // Moves the clock on by the attack's travel time, and the frame after it lets the hit land on a
  // planet without covers.
  Time.Jump(Data().AllCulture[0]->ETA_Attack);
  Frame();
  ASSERT_TRUE(Record().IsNeedRevert);

  EXPECT_LT(SecondsUntil([] { return !Record().IsNeedRevert; }, 60), 60);
  Run(1);
  EXPECT_EQ(Record().UnderAttackNum, 0);
  EXPECT_FALSE(Strikes().AuraSphere->IsActive());
  EXPECT_FALSE(Models().IsComplete);
  // An hour more lets the planet's own sequence run out, which shows that being spared did not
  // stop it.
  Time.Jump(3600);
  EXPECT_LT(SecondsUntil([] { return Models().IsComplete; }, 30), 30);
}

TEST_F(WarRingTest, HitsThatComeTogetherRightAfterOpeningEachTakeACoverOfTheirOwn) {
  OpenAt(7);
  BuildAll(Facility::CoveringRing);
  Reopen();
  TakeHit();
  TakeHit();
  Models().WarRingUnderAttack(nullptr, nullptr, false);  // As the screen does for the hits it finds pending.
  // A single hit takes ten seconds, so the two must play side by side to be done by now. They cost
  // covers 2 and 1, which leaves cover 0 as the last one, and the extra call above takes none.
  Run(10.1);
  EXPECT_FALSE(Record().IsNeedRevert);
  EXPECT_EQ(Ring().LastIntactCover(), 0);

  BuildAll(Facility::CoveringRing);
  Run(3.1);
  EXPECT_EQ(Ring().LastIntactCover(), 2);
}

TEST_F(WarRingTest, EveryHitThatWasCutShortIsPlayedAtTheNextOpening) {
  OpenAt(7);
  BuildAll(Facility::CoveringRing);
  Run(3.1);
  for (int hit = 0; hit < 3; ++hit) TakeHit();
  Run(1);
  // The game is reopened one second into sequences of ten, so all three hits are still pending.
  Data().RefreshData();
  Open();
  EXPECT_LT(SecondsUntil([] { return Record().UnderAttackNum == 0; }, 60), 60);
  EXPECT_EQ(CountOf(Facility::CoveringRing), 0);
  // Three hits use up exactly three covers. Had one of them been played twice, it would have
  // struck the planet and set this flag.
  EXPECT_FALSE(Record().IsNeedRevert);
}

TEST_F(WarRingTest, OurStrikeShowsItsBeamFromTheFourthSecondToTheSeventh) {
  OpenAt(7);
  bool ended = false;
  Models().WarRingAttack([&] { ended = true; });
  EXPECT_NEAR(SecondsUntil([] { return Strikes().Plasma_WarRing->IsRunning(); }), 4, 0.1);
  // Counted from the moment the beam appears, so the strike ends at second 7.
  EXPECT_NEAR(SecondsUntil([&] { return ended; }), 3, 0.1);
  EXPECT_FALSE(Strikes().Plasma_WarRing->IsRunning());
  EXPECT_TRUE(Ring().StarCtrlFrameRot->IsEnabled());
}

TEST_F(WarRingTest, TheEjectorTakesEachStarsColourAndChargesAndTheWholeStructureHidesTheClouds) {
  OpenAt(7);
  Models().WarpJump();
  // The jump from star 7 is over by now, so the colour below is that of star 8.
  Run(13);
  // Fetched once and read again after the building, so the charge must show on this same material.
  const auto ejector = Ring().FTLEjecto->OwnMaterial();
  EXPECT_EQ(ejector->GetColor("_EmissiveColor"), engine::Color(0, 0.29f, 0.976f, 1));
  EXPECT_EQ(ejector->GetFloat("_PBREmissiveIntensity"), 1);

  BuildAll(Facility::FTLEjector);
  BuildAll(Facility::StarCtrlStruct);
  EXPECT_NEAR(SecondsUntil([] { return !Ring().CloudsRoot->IsActive(); }), 1, 0.1);
  Run(4.1);
  EXPECT_EQ(ejector->GetFloat("_PBREmissiveIntensity"), 8);
}

}  // namespace
}  // namespace velmora
