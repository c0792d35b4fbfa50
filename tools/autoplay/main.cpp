// Plays the real game without a window, from the save in a folder, and leaves a save there as of the moment
// it stops, which the game opens as a save just left.
#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/version.h"
#include "engine/core/log.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/gl/frame_renderer.h"
#include "platform/desktop/system_clock.h"
#include "state/data_manager.h"
#include "tools/autoplay/player.h"

namespace velmora::autoplay {
namespace {

// What the command line can set. The values here hold for options that are not given.
struct Options {
  std::string DataFolder, Screenshot, Chart;
  int Route = 0;
  std::uint64_t Seed = 1;
  Plan Until;
};

// Binds the options by reference; they are filled in when the command line is parsed, so `options`
// must live until then.
void Describe(CLI::App& command_line, Options& options) {
  std::map<std::string, int> routes;
  // Maps a name to its ending. Run later uses that number as an index into Routes(), so each route
  // has to stand at the place of its ending.
  for (const Route& route : Routes()) routes.emplace(route.Name, route.Ending);
  command_line
      .add_option(
          "--data-dir", options.DataFolder,
          "The save to go on from; it is left there as of the moment of stopping, to open in the game")
      ->required();
  command_line.add_option("--route", options.Route, "The ending to play for")
      ->transform(CLI::CheckedTransformer(routes))
      ->option_text("ending-0..ending-4");
  command_line.add_option("--seed", options.Seed);
  command_line.add_option("--until-row", options.Until.UntilRow,
                          "Stop at the first shown row at or past this");
  command_line.add_option("--seconds", options.Until.Seconds, "Stop after this many seconds of play");
  command_line.add_flag("--idle", options.Until.Idle, "Press nothing");
  command_line
      .add_option("--reopen-every", options.Until.ReopenEvery, "Drop and restart the game about this often")
      ->check(CLI::PositiveNumber);
  // Left out, the value stays at its default; the code takes a negative one as no wish.
  command_line.add_option("--language", options.Until.Language)->check(CLI::Range(0, 2));
  command_line.add_option("--screenshot", options.Screenshot, "Draw the last frame into this PNG");
  command_line.add_option("--chart", options.Chart, "Draw the course of the voyage into this SVG");
}

void WriteFile(const std::string& path, const std::string& bytes) {
  platform::DiskFiles().Write(std::filesystem::absolute(path), bytes);
}

// A new game takes its language from the device.
engine::SystemLanguage DeviceLanguage(int language) {
  return language < 0 ? engine::SystemLanguage::Other : static_cast<engine::SystemLanguage>(language);
}

int Run(const Options& options) {
  // All errors are counted, but the first 20 are printed: 23 errors give 20 lines and a count of
  // 23.
  int errors = 0;
  const engine::LogListener listener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error && ++errors <= 20) std::cerr << "error: " << text << '\n';
  });
  const std::string folder = std::filesystem::absolute(options.DataFolder);
  // Taken before the game touches the folder. Declared ahead of the machine and the sitting, it is
  // released after both are gone.
  const platform::FolderLock lock(folder);
  platform::HeadlessPlatform machine;
  // Filled by position, so the order must follow the fields of the device.
  machine.Device = {platform::AssetFolder(), folder, folder + "/cache", Version(),
                    DeviceLanguage(options.Until.Language)};
  // The game's clock starts at the present local time, in whole seconds.
  machine.Time.Set({std::floor(platform::SystemClock().LocalNow().Seconds)});

  // Works on the machine, which therefore has to be set up first and outlive it.
  Sitting sitting(machine, options.Seed);
  // Stays -1 in the report when play stops before an ending.
  int ending = -1;
  bool stalled = false;
  try {
    ending = Player(sitting, Routes().at(options.Route), options.Seed).Play(options.Until);
  } catch (const Stalled& stall) {
    std::cerr << "stalled: " << stall.what() << '\n';
    stalled = true;
  }
  const int row = DataManager::Instance().CurData->CurChatIndex, star = DataManager::Instance().CurStarIndex;

  // Drawn before the save is dealt with, so it shows the screen as play left it.
  if (!options.Screenshot.empty()) {
    const platform::Window window(machine.Screen.Pixels, platform::Window::Kind::Offscreen);
    WriteFile(options.Screenshot, platform::FrameRenderer(window).Capture().ToPng());
  }
  // The order matters: the pending save is finished first, then brought to the present time, and
  // only then committed. Otherwise the folder could get a save that is incomplete or dated by the
  // game's clock.
  sitting.AwaitSave();
  sitting.BringSavesTo({std::floor(platform::SystemClock().LocalNow().Seconds)});
  machine.Disk.CommitToDisk();
  // After the commit, so that a chart that cannot be written does not cost the save.
  if (!options.Chart.empty()) WriteFile(options.Chart, sitting.Log.Chart());
  // The text for people comes first and the JSON object last, on one line, where a script can pick
  // it up.
  std::cout << sitting.Log.Summary()
            << nlohmann::ordered_json{{"row", row},
                                      {"star", star},
                                      {"ending", ending},
                                      {"play_seconds", std::llround(sitting.Log.PlaySeconds)},
                                      {"away_seconds", std::llround(sitting.Log.AwaySeconds)},
                                      {"errors", errors}}
            << '\n';
  // Lets a calling script tell a stall from a finished run; a full stop by row or time gives 0.
  return stalled ? 1 : 0;
}

}  // namespace
}  // namespace velmora::autoplay

// The try covers the whole body, so a folder that cannot be locked or a file that cannot be
// written ends in one line of text and exit code 1.
int main(int argc, char** argv) try {
  velmora::autoplay::Options options;
  CLI::App command_line("Plays Velmora as a person would", "autoplay");
  velmora::autoplay::Describe(command_line, options);
  // The macro returns from main by itself, with CLI11's exit code, on bad arguments and after
  // --help.
  CLI11_PARSE(command_line, argc, argv);
  return velmora::autoplay::Run(options);
} catch (const std::exception& error) {
  std::cerr << "autoplay: " << error.what() << '\n';
  return 1;
}
