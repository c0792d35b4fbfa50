// The whole game, screen and scene included, on saves that were damaged at three points of the voyage.
#include "state/save_files.h"
#include "tests/support/game_test.h"
#include "tests/support/rules_voyager.h"
#include "tests/support/save_damage.h"

namespace velmora {
namespace {

// The missile targets, a siege, and the civilisations.
std::vector<std::string> SavesAlongTheVoyage() {
  testing_support::RulesRig rig;
  rig.Open();
  std::vector<std::string> saves;
  for (const int row : {645, 1501, 3965}) {
    EXPECT_TRUE(testing_support::RulesVoyager{rig}.PlayTo(row));
    rig.Game().RefreshData();
    saves.push_back(rig.Disk.Read(rig.PathOf(SaveFiles::kCurrent)));
  }
  return saves;
}

using DamagedSave = GameTest;

TEST_F(DamagedSave, NeverStopsTheGame) {
  const std::string current = Device.DataFolder + SaveFiles::kCurrent;
  for (const std::string& early : SavesAlongTheVoyage()) {
    // Once through the real scene, so that the battle is in the save too.
    Disk.Write(current, early);
    Open();
    DataManager::Instance().CurData->IsStart = true;
    Run(3);
    DataManager::Instance().RefreshData();
    const std::string sound = Disk.Read(current);
    const testing_support::SaveDamage damage(sound);

    for (int seed = 0; seed < testing_support::Rounds(12, 1000); ++seed) {
      SCOPED_TRACE(seed);
      Disk.Write(current, damage.Make(seed));
      Disk.Write(Device.DataFolder + SaveFiles::kBackup, sound);
      Disk.Remove(current + ".unreadable-1");
      const AllowedError unreadable("读取存档失败"), unknown_key("不存在文本键值");
      Open();
      PlayerData& data = *DataManager::Instance().CurData;
      data.IsStart = true;
      Run(3, 0.1F);
      DataManager::Instance().RefreshData();
      EXPECT_TRUE(std::isfinite(data.CurPower));
      EXPECT_EQ(Disk.Exists(current + ".unreadable-1"), unreadable.Count() > 0);
    }
    Drop();
  }
}

}  // namespace
}  // namespace velmora
