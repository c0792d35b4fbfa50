// The whole game without drawing. "x_real_time" is the seconds of play that one second of work buys.
#include <benchmark/benchmark.h>

#include <optional>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/staging.h"

namespace {

using namespace staging;

// Measures one second of play at a time; `tend` comes before each.
void Play(benchmark::State& state, int star, const std::function<void()>& tend) {
  platform::HeadlessPlatform machine;
  std::optional<velmora::Game> game(std::in_place, machine.Services(), 1);
  SaveAtStar(star);
  game.emplace(machine.Services(), 1);
  BeginPlay();
  tend();
  machine.Run(40);
  for (auto _ : state) {
    tend();
    machine.Run(1);
  }
  state.counters["x_real_time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

void BusiestBattleWithoutDrawing(benchmark::State& state) {
  Play(state, 5, [] {
    RaiseShield(155'000);
    BuildAllDefences();
    SendWaves(kFullWaves);
  });
}
BENCHMARK(BusiestBattleWithoutDrawing)->Unit(benchmark::kMillisecond)->MinTime(2);

void FinishedRingsWithoutDrawing(benchmark::State& state) {
  Play(state, 3, [] {
    for (int facility = Facility::Robotcluster; facility <= Facility::StarRingFrame; ++facility)
      BuildAll(facility);
  });
}
BENCHMARK(FinishedRingsWithoutDrawing)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
