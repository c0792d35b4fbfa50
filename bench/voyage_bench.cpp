// The whole game under the autoplayer, with its screen, scene and saves.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "platform/desktop/gl/frame_renderer.h"
#include "tools/autoplay/player.h"

namespace {

using namespace velmora::autoplay;

// At most 60 seconds.
void WholeVoyage(benchmark::State& state) {
  for (auto _ : state) {
    platform::HeadlessPlatform machine;
    Sitting sitting(machine, 1);
    Player(sitting, Routes().at(state.range(0)), 1).Play({});
  }
}
BENCHMARK(WholeVoyage)->ArgName("ending")->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kSecond);

// Outside battles, at 45 frames a second: "real_time_x" is at least 200.
void QuietPlay(benchmark::State& state) {
  constexpr double kSeconds = 60;
  platform::HeadlessPlatform machine;
  Sitting sitting(machine, 1);
  Player(sitting, Routes()[1], 1).Play({.UntilRow = static_cast<int>(state.range(0))});
  for (auto _ : state) machine.Run(kSeconds);
  state.counters["real_time_x"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(QuietPlay)->ArgName("row")->Arg(300)->Arg(4100)->Iterations(5)->Unit(benchmark::kMillisecond);

double ResidentMebibytes() {
  malloc_trim(0);
  double pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A frame is drawn for every minute of play, so that the renderer meets all the art. At most 1.05.
void TwoRounds(benchmark::State& state) {
  platform::HeadlessPlatform machine;
  const platform::Window window(machine.Screen.Pixels, platform::Window::Kind::Offscreen);
  Sitting sitting(machine, 1);
  platform::FrameRenderer renderer(window);
  const auto play_a_round = [&] {
    Player player(sitting, Routes()[2], 1);
    while (player.Play({.Seconds = 60}) < 0) {
      renderer.Draw();
      glFinish();
    }
    // What the headless platform has recorded is no part of the game.
    machine.Audio.Played = decltype(machine.Audio.Played)();
    machine.Phone.Tracker().Events = decltype(machine.Phone.Tracker().Events)();
    return ResidentMebibytes();
  };
  for (auto _ : state) {
    const double first = play_a_round(), second = play_a_round();
    state.counters["first_mib"] = first;
    state.counters["second_to_first"] = second / first;
  }
}
BENCHMARK(TwoRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
