// The real program, in a process of its own with no screen or sound card, on awkward data folders.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "platform/posix/disk_files.h"
#include "state/save_files.h"
#include "tests/support/scratch_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

// Tries the condition up to 12,000 times, 10 ms apart, so it gives up after about two minutes. A
// condition that already holds costs no sleep.
bool Eventually(const std::function<bool()>& condition) {
  for (int hundredths = 0; hundredths < 12'000; ++hundredths) {
    if (condition()) return true;
    usleep(10'000);
  }
  return false;
}

// Runs the program as a child that writes its errors to a log file, and kills it if it still runs
// at destruction. log_ is built from scratch_.Path, so scratch_ must be declared first.
class Process {
 public:
  explicit Process(const std::string& data_folder) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velmora");
    // The child opens the log without O_CREAT, so the file must exist before the fork.
    platform::DiskFiles().Write(log_, "");
    id_ = fork();
    // Past this line only the child goes on. A failed fork, -1, returns here too, and End then
    // answers -1.
    if (id_ != 0) return;
    dup2(open(log_.c_str(), O_WRONLY), STDERR_FILENO);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("XDG_CACHE_HOME", scratch_.Path.c_str(), 1);
    // Permissions then bind even root.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    execl(program.c_str(), "velmora", "--size", "180x320", "--data-dir", data_folder.c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { End(SIGKILL); }

  std::string Log() const { return platform::DiskFiles().Read(log_); }

  // Sends the signal, unless it is 0, and answers the exit code; -1 when there is none.
  int End(int signal) {
    int status = 0;
    // kill takes 0 for the whole process group and -1 for every process it may signal, so such ids
    // stop here.
    if (id_ <= 0 || kill(id_, signal) != 0) return -1;
    // waitpid answers 0 while the child still runs. A child that has already exited can still be
    // signalled until it is collected here, so its exit code is not lost.
    if (!Eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) return -1;
    // Once the child is collected, its number may go to another process, which the destructor must
    // not kill.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  ScratchFolder scratch_;
  std::string log_ = scratch_.Path + "/log";
  pid_t id_ = 0;
};

class Program : public testing::Test {
 protected:
  nlohmann::json Save() { return nlohmann::json::parse(disk.Read(save_file)); }
  // A day of the ship's calendar is a second, and each is saved.
  bool ADayPasses() {
    // No save yet counts as day 0. The day before is read once, when the wait begins; today is
    // read again at each try.
    const auto today = [&] { return disk.Exists(save_file) ? Save()["CurDay"].get<int>() : 0; };
    return Eventually([&, before = today()] { return today() != before; });
  }
  void PlayADay() {
    Process game(folder);
    EXPECT_TRUE(ADayPasses());
    EXPECT_EQ(game.End(SIGTERM), 0) << game.Log();
    EXPECT_THAT(game.Log(), Not(HasSubstr("error")));
  }

  platform::DiskFiles disk;
  ScratchFolder scratch;
  std::string folder = scratch.Path + "/my 游戏 saves/存 档";
  std::string save_file = folder + SaveFiles::kCurrent;
};

TEST_F(Program, ASecondCopySaysSoAndLeavesTheFirstToPlayOn) {
  Process first(folder);
  ASSERT_TRUE(ADayPasses()) << first.Log();
  Process second(folder);
  EXPECT_EQ(second.End(0), 1);
  EXPECT_THAT(second.Log(), HasSubstr("already running"));
  EXPECT_FALSE(disk.Exists(folder + SaveFiles::kBackup)) << "it got as far as loading";
  EXPECT_TRUE(ADayPasses());

  // A killed game leaves no lock behind.
  first.End(SIGKILL);
  PlayADay();
}

TEST_F(Program, PlaysOnInAReadOnlyFolderAndSavesOnceItCan) {
  using std::filesystem::perms;
  PlayADay();
  const std::string before = disk.Read(save_file);
  // Without the write permission nothing in the folder can be created, renamed or removed, but the
  // save can still be read.
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
  Process game(folder);
  EXPECT_TRUE(Eventually([&] { return game.Log().find(save_file) != std::string::npos; })) << game.Log();
  EXPECT_EQ(disk.Read(save_file), before);

  std::filesystem::permissions(folder, perms::owner_all);
  EXPECT_TRUE(ADayPasses());
  EXPECT_EQ(game.End(SIGTERM), 0) << game.Log();
}

TEST_F(Program, OpensASaveFromNextYearOrFromTenYearsAgo) {
  constexpr double kYear = 365.0 * engine::DateTime::kSecondsPerDay;
  PlayADay();
  const auto saved_at = [&] {
    return engine::DateTime::Parse(Save()["LastTime"].get<std::string>()).value();
  };
  const engine::DateTime today = saved_at();
  // Both offsets count from the same today, not from the save that the pass before left. A
  // ClickNum of 77 afterwards shows that the edited save was loaded and not replaced by a fresh
  // one.
  for (const double offset : {kYear, -10 * kYear}) {
    nlohmann::json save = Save();
    save["LastTime"] = (today + offset).ToString();
    save["ClickNum"] = 77;
    disk.Replace(save_file, save.dump());
    PlayADay();
    EXPECT_NEAR(saved_at().Seconds, today.Seconds, engine::DateTime::kSecondsPerDay);
    EXPECT_EQ(Save()["ClickNum"], 77);
  }
}

}  // namespace
}  // namespace velmora
