// Start-up, frame and pause, with every floor in place.
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "foundation/timer_manager.h"
#include "state/save_files.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using Sequence = SceneTest;

TEST_F(Sequence, StartUpLeavesTheGameAwakeWithMusicAndTheOpeningBeginsPlay) {
  Open();
  EXPECT_TRUE(Screen.IsKeptAwake);
  EXPECT_EQ(engine::Current().TargetFrameRate, 45);
  EXPECT_EQ(TimesPlayed("Music_BG_"), 1);
  EXPECT_FALSE(Record().IsStart);
  EXPECT_LT(SecondsUntil([] { return Record().CurChatIndex > 0; }, 30), 30);
}

TEST_F(Sequence, AMissingOrDamagedAssetIsNamedAndTheSaveIsLeftAlone) {
  OpenAt(2);
  Drop();
  const std::string save = Device.DataFolder + SaveFiles::kCurrent;
  const std::string saved = Disk.Read(save);
  for (const std::string file :
       {"AutoCreate/ChatItemData.data", "AutoCreate/SensitiveWord.data", "AutoLanguage/LanguageTextDic.data",
        "AssetBundles/configdata", "AssetBundles/uipanel", "AssetBundles/scene"}) {
    const std::string path = Device.AssetFolder + "/" + file;
    const std::string sound = Disk.Read(path);
    for (const bool missing : {true, false}) {
      SCOPED_TRACE(file + (missing ? " is missing" : " is cut short"));
      // On the second pass Write brings back the file that the first one removed, now with half
      // its bytes: 1,000 become 500.
      missing ? Disk.Remove(path) : Disk.Write(path, sound.substr(0, sound.size() / 2));
      // The file may be named in the log or in the exception, so the text of both is gathered
      // here.
      std::string told;
      const engine::LogListener listener([&](engine::LogLevel, std::string_view text) { told += text; });
      const AllowedError any("");
      try {
        Open();
        ADD_FAILURE() << "the game started";
      } catch (const std::exception& error) {
        told += error.what();
      }
      // Only the part after the slash is looked for: for "AssetBundles/scene" it is enough that
      // "scene" is told.
      EXPECT_THAT(told, testing::HasSubstr(file.substr(file.find('/') + 1)));
      EXPECT_EQ(Disk.Read(save), saved);
      EXPECT_FALSE(Disk.Exists(Device.DataFolder + SaveFiles::kBackup + ".unreadable-1"));
    }
    // Made whole again, so that the next file is the only one damaged.
    Disk.Write(path, sound);
  }
}

TEST_F(Sequence, TimersRunBeforeTheGameStateAndOneThatThrowsCostsOnlyItsFrame) {
  OpenAt(1);
  bool revealed = false;
  const ExpectedError error("a faulty callback");
  After(0, [] { throw std::runtime_error("a faulty callback"); });
  // Queued behind the callback that throws, so it runs only if the timers outlive the exception.
  After(0, [&] {
    Data().ShowPlanItem(3, true);
    revealed = true;
  });
  SecondsUntil([&] { return revealed; }, 1);
  EXPECT_TRUE(Data().AllPlanItemInfo[3].IsInCur);
}

TEST_F(Sequence, APauseCallsThePlayerBackAtTheCapAndTheReturnPaysUpToIt) {
  OpenAt(1);
  staging::SetCount(Facility::ColdFusionGenerator, 5);
  Frame();
  const double energy = Data().CurPower;
  const double left = Time.UtcSeconds();

  engine::Current().SetPaused(true);
  const auto& pending = Phone.Notifications().Pending;
  ASSERT_EQ(pending.size(), 1U);
  EXPECT_EQ(pending.begin()->second.Group, "offline_channel");
  EXPECT_NEAR(pending.begin()->second.DeliveryTime - left, 600, 1);
  // An hour away is six times the 600 seconds that are paid. The frame that runs while still
  // paused must add nothing.
  Time.Jump(3600);
  Frame();
  EXPECT_EQ(Data().CurPower, energy);

  engine::Current().SetPaused(false);
  // The payment comes with the end of the pause itself, before another frame. At a rate of 5 a
  // second it is 3,000, not the 18,000 of the whole hour.
  EXPECT_NEAR(Data().CurPower - energy, 600 * Data().BuildRates, 1);
  Frame();
  // The list holds pointers, so this looks for the record's own earnings row and not for an equal
  // one. The next pause must take it out again.
  EXPECT_THAT(Data().CurChatItemInfo, testing::Contains(&Record().OutLineEarningInfo));
  engine::Current().SetPaused(true);
  EXPECT_THAT(Data().CurChatItemInfo, testing::Not(testing::Contains(&Record().OutLineEarningInfo)));
}

}  // namespace
}  // namespace velmora
