// Nothing is lost when the disk fails, the process dies or a file is damaged.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "platform/posix/disk_files.h"
#include "state/save_files.h"
#include "state/save_json.h"
#include "tests/support/rules_test.h"
#include "tests/support/rules_voyager.h"
#include "tests/support/save_damage.h"

namespace velmora {
namespace {

using testing_support::Rounds;

class SaveFailure : public RulesTest {
 protected:
  // The number of taps marks which save a file holds. FromText must yield a value, so the file has
  // to be readable.
  int TapsIn(const std::string& file) { return save::FromText(Disk.Read(PathOf(file)))->ClickNum; }
  // Leaves the running game with this tap count as well.
  void WriteTaps(const char* file, int taps) {
    Data().ClickNum = taps;
    SaveFiles().WriteDataToLocal(Data(), file);
  }

  // Runs `act` with its first operation on a save file failing, then its second, and so on until it has none
  // left.
  void ForEachFailure(const Action& prepare, const Action& act, const Action& check) {
    // If `act` makes three operations, rounds 1 to 3 each fail one of them and round 4, in which
    // nothing fails, ends the loop without a check. `prepare` runs before the failure is armed,
    // and `check` after it is lifted, so both have a working disk.
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(nth);
      prepare();
      int operations = 0;
      // Only the nth operation fails and the later ones succeed again, so `act` also has to cope
      // with going on after an error.
      Disk.Fails = [&](auto, const std::string& path) {
        return path.starts_with(Device.DataFolder) && ++operations == nth;
      };
      const AllowedError error(Device.DataFolder);
      act();
      Disk.Fails = nullptr;
      if (operations < nth) {
        // Ending in the first round would mean that `act` did not touch the disk and nothing was
        // tested.
        EXPECT_GT(nth, 1);
        return;
      }
      // A failed operation must be reported and not just survived.
      EXPECT_GT(error.Count(), 0);
      check();
    }
  }
};

TEST_F(SaveFailure, AFailedSaveLeavesTheOldFileAndTheNextOneWorks) {
  ForEachFailure([&] { WriteTaps(SaveFiles::kCurrent, 1); },
                 [] {
                   Data().ClickNum = 2;
                   Game().RefreshData();
                 },
                 [&] {
                   EXPECT_EQ(TapsIn(SaveFiles::kCurrent), 1);
                   Game().RefreshData();
                   EXPECT_EQ(TapsIn(SaveFiles::kCurrent), 2);
                 });
}

TEST_F(SaveFailure, ACheckpointThatCouldNotBeWrittenStillServesThisRun) {
  ForEachFailure([&] { WriteTaps(SaveFiles::kCheckpoint, 1); },
                 [] {
                   Data().ClickNum = 2;
                   Game().SaveRevertData();
                 },
                 [&] {
                   EXPECT_EQ(TapsIn(SaveFiles::kCheckpoint), 1);
                   // 3 is in neither copy, and the file still says 1, so the 2 can only come from
                   // the checkpoint kept in memory.
                   Data().ClickNum = 3;
                   Game().ReadRevertData();
                   EXPECT_EQ(Data().ClickNum, 2);
                 });
}

TEST_F(SaveFailure, AFailedLoadLosesNoFile) {
  ForEachFailure(
      [&] {
        WriteTaps(SaveFiles::kBackup, 1);
        WriteTaps(SaveFiles::kCurrent, 2);
        WriteTaps(SaveFiles::kCheckpoint, 3);
      },
      [&] { Open(); },
      [&] {
        Game().RefreshData();
        // Two good outcomes: the current save was loaded and is still in place, or the game fell
        // back and the file was set aside whole. Either way its 2 taps can be found.
        EXPECT_EQ(TapsIn(Data().ClickNum == 2 ? "/ReadMe.json" : "/ReadMe.json.unreadable-1"), 2);
        // The backup is 2 if the current save was loaded and took its place.
        EXPECT_THAT(TapsIn(SaveFiles::kBackup), testing::AnyOf(1, 2));
        Game().ReadRevertData();
        EXPECT_EQ(Data().ClickNum, 3);
      });
}

TEST_F(SaveFailure, AKilledGameIsAtMostOneSaveBehind) {
  platform::DiskFiles disk;
  Device.DataFolder = testing::TempDir() + "velmora 存档 " + std::to_string(getpid());
  Open(1, &disk);
  // Shared memory, because after fork() an ordinary variable would be the child's own copy and the
  // parent would not see it change.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& saved = *new (shared) std::atomic<int>(0);

  engine::Random dice(7);
  for (int round = 0; round < Rounds(20, 1000); ++round) {
    const int before = saved = Data().ClickNum;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves until it is killed. It raises `saved` only after a save has returned, so the
    // file may be one ahead of `saved` but must not be behind.
    if (child == 0) {
      while (true) {
        ++Data().ClickNum;
        Game().RefreshData();
        saved = Data().ClickNum;
      }
    }
    while (saved == before) usleep(100);
    // Up to 5 milliseconds, so that the kill lands at different points of a save. SIGKILL can't be
    // caught, which gives the child no chance to finish or clean up.
    usleep(dice.Range(0, 5000));
    kill(child, SIGKILL);
    // Waits until the child is really gone before its files are read.
    waitpid(child, nullptr, 0);
    Open(1, &disk);
    ASSERT_THAT(Data().ClickNum - saved, testing::AnyOf(0, 1));
  }
  // The game goes first, as it was opened on this folder and on a disk object local to this test.
  Drop();
  munmap(shared, sizeof(int));
  std::filesystem::remove_all(Device.DataFolder);
}

// In batches, so that the long form's 100,000 can be shared between processors.
class DamagedSaves : public RulesTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedSaves, EitherPlayOnOrAreKeptWhileTheBackupTakesOver) {
  ASSERT_TRUE((testing_support::RulesVoyager{*this}.PlayTo(3965)));
  Game().RefreshData();
  const std::string current = PathOf(SaveFiles::kCurrent), kept = current + ".unreadable-1";
  const std::string sound = Disk.Read(current);
  const testing_support::SaveDamage damage(sound);
  // Set after the sound save was taken. It halts the fixture's own game, whose CurChatIndex is the
  // reference for every refused save below.
  Data().IsStart = false;

  int refused = 0;
  const int rounds = Rounds(600, 1000);
  // Each batch has seeds of its own: with 1000 rounds, batch 2 takes 2000 to 2999. The traced seed
  // is enough to repeat a failure.
  for (int seed = GetParam() * rounds; seed < (GetParam() + 1) * rounds; ++seed) {
    SCOPED_TRACE(seed);
    const std::string damaged = damage.Make(seed);
    Disk.Write(current, damaged);
    Disk.Write(PathOf(SaveFiles::kBackup), sound);
    // Removed each round, so that a refused save is given the name ending in -1 again.
    Disk.Remove(kept);
    // Damage may or may not make a save unreadable, so these errors are allowed but not required.
    // The count then tells which of the two happened.
    const AllowedError unreadable("读取存档失败"), unknown_key("不存在文本键值");

    // A game state of its own in the same engine, which saves loading the tables each time.
    DataManager game;
    game.Init();
    if (unreadable.Count() > 0) {
      ++refused;
      ASSERT_EQ(Disk.Read(kept), damaged);
      ASSERT_EQ(Disk.Read(PathOf(SaveFiles::kBackup)), sound);
      ASSERT_EQ(game.CurData->CurChatIndex, Data().CurChatIndex);
    }
    // The damage may have switched this off, and the seconds below should really be played.
    game.CurData->IsStart = true;
    for (int second = 0; second < 3; ++second) {
      Step(1);
      game.ClickAdd();
      game.OnUpdata();
    }
    ASSERT_TRUE(std::isfinite(game.CurPower));
    game.ChangeLanguage(0, false);
    game.RefreshData();
    // TimerManager outlives this round's game, so timers are cleared before that game is
    // destroyed.
    TimerManager::Instance().ResetTimer();
  }
  // Between a fifth and four fifths must be refused, 120 to 480 of 600. Otherwise the damage would
  // be too mild or too crude to test both outcomes well.
  EXPECT_GT(refused, rounds / 5);
  EXPECT_LT(refused, rounds * 4 / 5);
}

INSTANTIATE_TEST_SUITE_P(SaveFailure, DamagedSaves, testing::Range(0, Rounds(1, 100)));

}  // namespace
}  // namespace velmora
