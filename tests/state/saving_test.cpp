/*
 * Checks what a save holds, how it is read back, and what happens to files that are damaged, old
 * or empty. Three files are involved: the current save, a backup that takes over when the current
 * one can't be used, and a checkpoint that a revert goes back to. The tests change the game, save
 * and reopen it on an in-memory disk, or put altered text on that disk first. Files the game
 * refuses must stay available under a name ending in ".unreadable-" and a number.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "state/save_files.h"
#include "state/save_json.h"
#include "tests/support/rules_test.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Saving : public RulesTest {
 protected:
  // Leaves 1 tap in the backup and 2 in the current save.
  void SaveTwoGenerations() {
    // Reopening makes the good save just read the backup as well. The second save then replaces
    // only the current file.
    Data().ClickNum = 1;
    SaveAndReopen();
    Data().ClickNum = 2;
    Game().RefreshData();
  }
  // The rewritten file has no byte order mark and its keys are sorted, as nlohmann::json does by
  // default.
  void EditSave(const std::string& pointer, const nlohmann::json& value) {
    auto json = nlohmann::json::parse(Disk.Read(current_));
    json[nlohmann::json::json_pointer(pointer)] = value;
    Disk.Write(current_, json.dump());
  }
  void TakeCheckpoint() {
    ArriveAt(7);
    Game().ShowChatItem(2575, true);
  }

  const std::string current_ = PathOf(SaveFiles::kCurrent);
  const std::string backup_ = PathOf(SaveFiles::kBackup);
  const std::string checkpoint_ = PathOf(SaveFiles::kCheckpoint);
};

TEST_F(Saving, ANewGameSpeaksTheDevicesLanguageAndWritesNothingBeforeItsFirstDay) {
  EXPECT_EQ(Data().CurShipName, "ARK_MKIII");
  Device.Language = engine::SystemLanguage::ChineseTraditional;
  Open();
  EXPECT_EQ(Data().Language, 1);
  EXPECT_EQ(Game().CurShipName, "空想級MKIII");

  // With IsWarp off, even a direct RefreshData() leaves no file. The next day with it on writes
  // one without being asked.
  Data().IsWarp = false;
  Game().RefreshTime(1, 1, 2);
  Game().RefreshData();
  EXPECT_FALSE(Disk.Exists(current_));
  Data().IsWarp = true;
  Game().RefreshTime(1, 1, 3);
  // The text itself is compared, so the byte order mark, the order of the keys and the lack of
  // spaces are part of the format.
  EXPECT_THAT(Disk.Read(current_), StartsWith("\xEF\xBB\xBF{\"CurStarIndex\":1,\"PreStarIndex\":0,"));
  EXPECT_THAT(Disk.Read(current_), testing::EndsWith(",\"CurRound\":1}"));
  EXPECT_THAT(Disk.Read(current_),
              HasSubstr(R"("ItemPlanInfos":[{"BoolenValue":[false,false,false,true]},)"));
}

TEST_F(Saving, EverythingComesBackAndTheBackupHasTheSameBytes) {
  // Quotes, a backslash, a line break, a control character and a multi-byte character all need
  // correct escaping or encoding.
  Game().RefreshName("a \"b\"\\\n\x01星");
  Game().SetPower(0.1 + 0.2);
  Data().D1[2] = {false, {1, 2, 3}, {-0.1F, 1e-7F, 5}, true, {true, false}, {2.5F, -1}};
  Game().ShowChatItem(15, true);
  Game().ChatItemActions.Run(14);
  ArriveAt(7);
  Game().ShowTagEvent(3, 0);
  Game().RefreshData();
  // A copy, since Open() replaces what Data() refers to.
  const PlayerData saved = Data();

  Open();
  EXPECT_EQ(Disk.Read(backup_), Disk.Read(current_));
  EXPECT_EQ(Game().CurShipName, saved.CurShipName);
  EXPECT_EQ(Data().D1[2].CurPos, saved.D1[2].CurPos);
  EXPECT_EQ(Game().AllCulture[3]->CurTags.at(0).ID, 26);
  EXPECT_THAT(Ids(Game().CurChatItemInfo), Contains(14));

  // The name ends after two bytes of a three-byte character. The save must still be written and
  // read, but only the intact part is compared.
  Game().RefreshName("cut \xE6\x98");
  SaveAndReopen();
  EXPECT_THAT(Game().CurShipName, StartsWith("cut "));
}

TEST_F(Saving, AnOlderSaveGainsTheRowsAndKeysItLacks) {
  // Shorter lists, an unknown key, a negative count and a date that is no date, but nothing that
  // makes the save unusable. Rate 4 keeps its saved 9 while rate 5, which the save lacks, is
  // filled in.
  Disk.Write(current_, R"({"Unknown":1,"ListNews":[],"CurRates":[0,0,0,0,9],"CurBuildCounts":[0,0,0,0,-3,50],
      "ItemUpgradeInfos":[{"BoolenValue":[false,true,true,false]}],"LastTime":"Tuesday","IsStart":true,
      "CurStarIndex":5,"CurUnlockPlanetNum":3})");
  Open();
  EXPECT_THAT(Ids(Game().CurUpgradeItemInfo), testing::ElementsAre(1, 2));
  EXPECT_EQ(Game().CurRatas[4], 9);
  EXPECT_GT(Game().CurRatas[5], 0);
  EXPECT_EQ(Game().FacilityAt(4).CurCount, 0);
  EXPECT_EQ(Game().FacilityAt(5).Cost, 0);
  // IsStart is on, but without a readable LastTime no absence is paid.
  EXPECT_EQ(Game().CurPower, 0);
  // The saved 3 is raised to match the star the ship is already at.
  EXPECT_EQ(Data().CurUnlockPlanetNum, 5);
  EXPECT_FALSE(Data().IsFirstClickAdvMult);
}

TEST_F(Saving, ASaveTheGameCannotRunOnIsKeptAndNeverReplacesTheBackup) {
  SaveTwoGenerations();
  const std::string sound = Disk.Read(current_);
  const std::string backup = Disk.Read(backup_);
  // Each entry is applied alone to a sound save. 4294967297 is 2^32 + 1, which cut to 32 bits
  // would pass for a plausible 1.
  const auto faults = nlohmann::json::parse(R"({
      "/CurStarIndex": 11, "/CurMonth": 0, "/CurChatIndex": 4516, "/CurPopEventIdnex": 30, "/CurStarInfoIndex": 46,
      "/CurPower": 1e300, "/ClickNum": 4294967297, "/CurDay": "1", "/IsWarp": false, "/ListNews": [true], "/D4": [],
      "/ItemPlanInfos/3/BoolenValue": [true], "/ItemChatInfos/900": true, "/DelayInfo": [20, 21, 60],
      "/CurCultureInfos/2/ID": 40, "/CurCultureInfos/2/AttackCostArray": [], "/AddSystemItems": [{"ID": 3}]})");
  int kept = 0;
  for (const auto& [pointer, value] : faults.items()) {
    SCOPED_TRACE(pointer);
    Disk.Write(current_, sound);
    EditSave(pointer, value);
    const std::string damaged = Disk.Read(current_);
    const ExpectedError error("读取存档失败,加载备用存档: ");
    Open();
    // Opened twice, so that the first fallback is shown to leave both the damaged file and the
    // backup in place.
    Open();
    EXPECT_EQ(Data().ClickNum, 1);
    EXPECT_EQ(Disk.Read(current_), damaged);
    Game().RefreshData();
    EXPECT_EQ(Disk.Read(backup_), backup);
    // The number goes up with each refused file, so that one does not overwrite another.
    EXPECT_EQ(Disk.Read(current_ + ".unreadable-" + std::to_string(++kept)), damaged);
  }
}

TEST_F(Saving, ARunawayNumberDoesNotCostTheSave) {
  Data().ClickNum = 7;
  // JSON has no way to write NaN or infinity, so these must not make the file unreadable. The tap
  // count shows that the save itself was loaded and not a backup.
  Data().A3[0].CurPos = {std::nanf(""), HUGE_VALF, -1e30F};
  Data().CurBuildCounts[Facility::XRayer] = -5000;
  SaveAndReopen();
  EXPECT_EQ(Data().ClickNum, 7);
}

TEST_F(Saving, BothSidesOfAChoicePressedInOneFrameBuyOnlyTheFirst) {
  Game().ShowChatItem(337, true);
  Step();
  // No Step() between the two, so both fall into one frame. The story follows plan 8 to 363, and
  // plan 7 leaves no trace.
  Game().BuyPlan(8);
  Game().BuyPlan(7);
  SaveAndReopen();
  EXPECT_EQ(Data().CurChatIndex, 363);
  EXPECT_EQ(Game().KillNum, 0);
}

TEST_F(Saving, FallsBackFromAnEmptySaveToTheBackupAndFromThatToANewGame) {
  SaveTwoGenerations();
  Disk.Write(current_, "");
  Open();
  EXPECT_EQ(Data().ClickNum, 1);

  // Now neither file can be read, so a new game with 0 taps begins. The broken backup is still
  // kept aside when a new one takes its place.
  Disk.Write(backup_, "{\"ClickNum\":");
  const ExpectedError error("读取备用存档失败: ");
  Open();
  EXPECT_EQ(Data().ClickNum, 0);
  SaveAndReopen();
  EXPECT_EQ(Disk.Read(backup_ + ".unreadable-1"), "{\"ClickNum\":");
}

TEST_F(Saving, AClockSetBackAYearDoesNotMakeAWaitLastAYear) {
  Game().ShowChatItem(1171, true);
  SaveAndReopen(-365 * 86400.0);
  // The wait is still on after 590 seconds and over by 610. Measured against the clock that was
  // set back, it would have grown by a year.
  Play(590, 10);
  EXPECT_EQ(Data().CurChatIndex, 1171);
  Play(20, 10);
  EXPECT_GT(Data().CurChatIndex, 1171);
}

TEST_F(Saving, ARevertRestoresProgressButKeepsSettingsAchievementsAndUnlocks) {
  Game().BuyUpgrade(40);
  const std::vector<float> rates = Game().CurRatas;
  TakeCheckpoint();
  // From here to ArriveAt(8) everything happens after the checkpoint. The kill, the culture and
  // the new rates must go, while the language and the unlock count stay.
  Game().BuyUpgrade(41);
  Game().BuyPlan(51);
  Game().ShowCulture(0, true);
  Data().Language = 0, Data().CurUnlockNum = 9;
  ArriveAt(8);
  // Reopening first means that the checkpoint has to come from its file and not from memory.
  SaveAndReopen();

  Game().ReadRevertData();
  EXPECT_EQ(Game().CurStarIndex, 7);
  EXPECT_EQ(Data().CurChatIndex, 2575);
  EXPECT_EQ(Game().CurRatas, rates);
  EXPECT_EQ(Game().KillNum, 0);
  EXPECT_THAT(Game().CurCulture, IsEmpty());
  EXPECT_THAT(Ids(Game().CurUpgradeItemInfo), Contains(41));
  EXPECT_EQ(Data().Language, 0);
  EXPECT_EQ(Data().CurUnlockNum, 9);
  EXPECT_TRUE(Data().AchieveUnlockInfo[Achieve::Reverted]);
  EXPECT_THAT(Asked, Contains("reset scene"));

  SaveAndReopen();
  Game().ReadRevertData();
  // The count itself is not reverted, or it would be 1 again.
  EXPECT_EQ(Data().RevertTime, 2);
}

TEST_F(Saving, ARevertDropsTheAbandonedStepAndDefaultAnswer) {
  TakeCheckpoint();
  Game().ShowChatItem(2580, true);
  Step();
  Game().ShowChatItem(2744, true);
  Game().ReadRevertData();
  // With IsStart off the story does not move by itself, so a change within the 61 seconds would
  // come from a step or answer left over from 2580 or 2744. Once it is on again, the story goes on
  // from the checkpoint to 2576.
  Data().IsStart = false;
  Play(61);
  EXPECT_EQ(Data().CurChatIndex, 2575);
  Data().IsStart = true;
  Play(1.2);
  EXPECT_EQ(Data().CurChatIndex, 2576);
}

TEST_F(Saving, AnUnreadableCheckpointCountsAsNone) {
  // Valid JSON but not an object, so it can't be a checkpoint. The revert then does nothing, and
  // the next checkpoint keeps these bytes aside.
  Disk.Write(checkpoint_, "[]");
  const ExpectedError error("Revert.json");
  Open();
  Game().ReadRevertData();
  EXPECT_EQ(Data().RevertTime, 0);
  TakeCheckpoint();
  EXPECT_EQ(Disk.Read(checkpoint_ + ".unreadable-1"), "[]");
}

TEST_F(Saving, ANewRoundStartsOverButKeepsWhatBelongsToThePlayer) {
  // Read before the upgrade, so these are the rates a new round has to return to.
  const std::vector<float> table_rates = Game().CurRatas;
  Game().BuyUpgrade(0);
  Game().BuyPlan(7);
  Game().ShowTip(4, true);
  Game().ShowAchieve(3);
  Game().RefreshName("Kestrel");
  Data().IsNewYearChildCollected = true;
  ArriveAt(7);
  Game().AllCulture[1]->IsDead = true;
  Step();

  NewRound();
  // The same checks run twice, in the running game and after reopening, so the new round must have
  // reached the disk too.
  for (const bool reopened : {false, true}) {
    if (reopened) Open();
    EXPECT_EQ(Game().CurStarIndex, 1);
    EXPECT_EQ(Game().CurRatas, table_rates);
    EXPECT_EQ(Game().KillNum, 0);
    EXPECT_THAT(Ids(Game().CurBuildItemInfo), testing::ElementsAre(4, 5));
    EXPECT_THAT(Game().CurChatItemInfo, IsEmpty());
    EXPECT_FALSE(Data().TipShow[4] || Game().AllCulture[1]->IsDead);
    EXPECT_TRUE(Game().AllAchieve[3].IsActive);
    EXPECT_EQ(Game().CurShipName, "Kestrel");
    EXPECT_THAT(Ids(Game().CurCollectItemInfo), testing::ElementsAre(kNewYearChild));
  }
}

}  // namespace
}  // namespace velmora
