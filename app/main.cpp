/*
 * Turns the command line into a window with a game in it. main fills Options through Describe,
 * then Play sets up logging, the desktop platform and the game, and stays in the platform's loop
 * until that returns. A standard exception on the way ends as a line on stderr and exit code 1.
 */
#include <malloc.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/game.h"
#include "app/version.h"
#include "app/window_size.h"
#include "engine/core/log.h"
#include "foundation/util.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/device.h"

namespace {

struct Options {
  std::string DataFolder;
  std::string Scene;
  std::pair<int, int> WindowSize{540, 960};
};

// The options are bound by reference, so they must outlive the parse. A field whose option is not
// given keeps its default.
void Describe(CLI::App& command_line, Options& options) {
  command_line.set_version_flag("--version", std::string("Velmora ") + velmora::Version());
  command_line.add_option("--data-dir", options.DataFolder, "Where saves are kept [$XDG_DATA_HOME/velmora]")
      ->option_text("DIR");
  const glm::ivec2 least = velmora::LeastWindowSize();
  // The range is only a coarse check on each side. A size such as 200x300 passes it, and Play
  // raises it to 382x678.
  command_line
      .add_option("--size", options.WindowSize,
                  fmt::format("The window's size, at least {}x{} [540x960]", least.x, least.y))
      ->delimiter('x')
      ->check(CLI::Range(180, 8192))
      ->option_text("WxH");
  command_line
      .add_option("--scene", options.Scene, "Open a debug screen instead of the game: effects or services")
      ->check(CLI::IsMember({"effects", "services"}))
      ->option_text("NAME");
}

void Play(const Options& options) {
  // Large buffers, such as a picture on its way to the graphics driver, go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Locals are destroyed in reverse order: the game goes before the platform whose services it was
  // given, and this listener goes last.
  const engine::LogListener listener(
      [log = spdlog::stderr_color_st("velmora")](engine::LogLevel level, std::string_view text) {
        // Indexed by the number of the LogLevel, so the order must match that enum; at() throws
        // for a number above 2.
        constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        log->log(kLevels.at(static_cast<std::size_t>(level)), text);
      });
  const glm::ivec2 requested(options.WindowSize.first, options.WindowSize.second);
  const glm::ivec2 size = velmora::FitWindowSize(requested), least = velmora::LeastWindowSize();
  if (size != requested) {
    engine::LogWarning(
        fmt::format("the window opens at {}x{}, because below {}x{} its text could not be read", size.x,
                    size.y, least.x, least.y));
  }
  platform::DesktopPlatform desktop(platform::DesktopDevice(options.DataFolder, velmora::Version()), size,
                                    least, velmora::Util::ToLanguageText);
  const velmora::Game game(desktop.Services(), std::random_device()(), options.Scene);
  desktop.Run();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App command_line("Velmora: a voyage through ten stars", "velmora");
  Describe(command_line, options);
  // The macro itself returns from main after --help, --version or a bad argument, so Play is not
  // reached then.
  CLI11_PARSE(command_line, argc, argv);
  Play(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "velmora: " << error.what() << '\n';
  return 1;
}
