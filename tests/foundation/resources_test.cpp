/*
 * Checks loading from bundles and the pools of reusable objects. The first tests use the packed
 * sounds, and damage copies of their bytes to see which error is logged. The pool tests pack a
 * tiny bundle and its index of their own, so that they control the template names. Take and
 * Recycle wrap the pool's two calls, and a timer pump on a node drives the delayed returns.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "tests/foundation/foundation_test.h"
#include "tests/support/scratch_folder.h"
#include "tools/pack/bundles.h"

namespace velmora {
namespace {

using engine::AudioClip;
constexpr const char* kTap = "Assets/GameData/Sounds/Click_Center.mp3";

using Resources = FoundationTest;

TEST_F(Resources, AnAssetIsLoadedOnceAndOnlyAsOneType) {
  // The same checksum appears in decimal, 891568578, in the message expected below.
  EXPECT_EQ(T_Crc32Creater::GetCrc32("abc"), 0x352441C2u);
  auto& resources = ResManager::Instance();
  const auto clip = resources.LoadRes<AudioClip>(kTap);
  ASSERT_TRUE(clip);
  EXPECT_EQ(resources.LoadRes<AudioClip>(kTap), clip);
  // The path is already loaded as a clip, so a request for another type gets nothing rather than a
  // wrong cast.
  EXPECT_FALSE(resources.LoadRes<engine::Template>(kTap));

  const ExpectedError unknown("资源路径:abc 不存在! CRC:891568578");
  EXPECT_FALSE(resources.LoadRes<AudioClip>("abc"));
  // A failure is not remembered: the second try looks again and logs again.
  EXPECT_FALSE(resources.LoadRes<AudioClip>("abc"));
  EXPECT_EQ(unknown.Count(), 2);
}

TEST_F(Resources, AMissingOrDamagedBundleIsLoggedByName) {
  const std::string sounds = engine::Assets::BundleFolder() + "sounds";
  std::string bytes = Disk.Read(sounds);
  Disk.Write(sounds + "_cut", bytes.substr(0, bytes.size() / 2));
  // One flipped bit in the asset's part of the bundle must be blamed on that asset, whereas the
  // bundle cut in half is refused as a whole.
  bytes[bytes.find("Click_Center.mp3") + 200] ^= 1;
  Disk.Write(sounds, bytes);

  const ExpectedError missing("未找到指定名称的AB包:nowhere"), cut("sounds_cut: the bundle is damaged"),
      flipped("Click_Center.mp3 in the bundle sounds is damaged");
  EXPECT_FALSE(ResManager::Instance().LoadAssetBundle("nowhere"));
  EXPECT_FALSE(ResManager::Instance().LoadAssetBundle("sounds_cut"));
  EXPECT_FALSE(ResManager::Instance().LoadRes<AudioClip>(kTap));
}

// Two templates, the name of one being part of the other's path.
class Pools : public EngineTest {
 protected:
  Pools() {
    // The packer writes real files, so they are made in a scratch folder and then copied to the
    // test's disk. The index is built from the finished bundle and therefore has to come after it.
    const ScratchFolder scratch;
    const std::string& folder = scratch.Path;
    const std::vector<std::string> bundles{folder + "/scene"};
    pack::WriteBundle(bundles[0],
                      std::vector<engine::AssetFile>{{"", "templates/Shot.xml", "<node name='Shot'/>"},
                                                     {"", "templates/Shot_Impact.xml", "<node/>"}});
    Disk.Write(engine::Assets::BundleFolder() + "scene", Disk.Read(bundles[0]));
    pack::WriteBundle(folder + "/index", std::vector{pack::IndexOf(bundles)});
    Disk.Write(engine::Assets::BundleFolder() + "configdata", Disk.Read(folder + "/index"));

    engine::SceneRoot().AddChild("timers").Add<TimerPump>();
    auto& game = engine::SceneRoot().AddChild("game", false).Add<GameManager>();
    game.BecomeInstance();
    game.Pool = &engine::SceneRoot().AddChild("pool");
    ResManager::Instance().Init();
    TimerManager::Instance().Init(20);
  }

  static engine::Handle<engine::Node> Take(const std::string& name = "Shot") {
    return ResManager::Instance().GetOBJFromPool("Assets/GameData/" + name + ".prefab", {1, 2, 3}, true);
  }
  static void Recycle(const engine::Handle<engine::Node>& obj, float delay = 0) {
    ResManager::Instance().RecycleGameObject(*obj, delay);
  }
};

TEST_F(Pools, AnObjectReturnsToItsOwnPoolAndComesBackInPlace) {
  const auto impact = Take("Shot_Impact");
  const auto shot = Take();
  // Moved under an object whose name starts with its own, and away from its place: the return must
  // still find the right pool, and the next Take must undo both changes.
  shot->SetParent(*impact);
  shot->SetPosition({9, 9, 9});
  Recycle(shot);
  EXPECT_FALSE(shot->IsActive());

  EXPECT_NE(Take("Shot_Impact"), shot);
  EXPECT_EQ(Take(), shot);
  EXPECT_TRUE(shot->IsActiveInWorld());
  EXPECT_EQ(shot->Parent(), GameManager::Instance().Pool.Get());
  EXPECT_EQ(shot->Position(), engine::Vec3(1, 2, 3));
}

TEST_F(Pools, ADelayedRecycleWaitsAndSparesAnObjectTakenAgain) {
  const auto shot = Take();
  Recycle(shot, 2);
  // The earlier of the two delays counts. The timer of 4 seconds is left over and must not touch
  // the object later.
  Recycle(shot, 4);
  Run(1.9);
  EXPECT_TRUE(shot->IsActive());
  Run(0.2);
  EXPECT_FALSE(shot->IsActive());

  // The object is already in the pool; a second return must not add it twice, or both calls to
  // Take below would hand out the same one.
  Recycle(shot);
  EXPECT_EQ(Take(), shot);
  EXPECT_NE(Take(), shot);
  // This passes the 4 second mark, 5.1 seconds after the start.
  Run(3);
  EXPECT_TRUE(shot->IsActive());
}

TEST_F(Pools, DestroyedAndForeignObjectsDoNoHarm) {
  const auto first = Take(), second = Take(), late = Take();
  Recycle(first);
  Recycle(second);
  Recycle(late, 1);
  // One object is destroyed while it lies in the pool, the other while its delayed return is
  // pending.
  first->Destroy();
  late->Destroy();
  Run(2);
  // The destroyed object was first in line, so a new one is made in its stead; second follows on
  // the next call.
  EXPECT_NE(Take(), second);
  EXPECT_EQ(Take(), second);

  const ExpectedError error("未检测到该资源池! 资源名;Shot");
  // A matching name is not enough: an object the pool did not hand out is only switched off and
  // logged.
  engine::Node& stranger = engine::SceneRoot().AddChild("Shot");
  Recycle(&stranger);
  EXPECT_FALSE(stranger.IsActive());
  EXPECT_NE(Take(), &stranger);
}

}  // namespace
}  // namespace velmora
