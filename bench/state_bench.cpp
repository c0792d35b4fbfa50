// The game state's frame step, early and late in the voyage, and a late-game save.
// Aims: no allocation in a frame without a change; row 4400 at most 1.5 times row 50; a save at most 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/allocations.h"
#include "platform/posix/disk_files.h"
#include "state/save_files.h"
#include "tests/support/rules_voyager.h"

namespace {

using testing_support::RulesRig;

// Leaves the story waiting for its next row, on a clock that stands still.
void PlayTo(RulesRig& rig, benchmark::State& state, int row) {
  rig.Open();
  if (!testing_support::RulesVoyager{rig}.PlayTo(row)) state.SkipWithError("the story stalled");
  rig.Step();
  rig.Step();
}

void StateFrameAtRow(benchmark::State& state) {
  RulesRig rig;
  PlayTo(rig, state, static_cast<int>(state.range(0)));
  rig.Frame(0);
  velmora::DataManager& game = rig.Game();
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) game.OnUpdata();
  const std::int64_t allocated = bench::Allocations() - before;
  state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(StateFrameAtRow)->Arg(50)->Arg(4100)->Arg(4400);

void Save(benchmark::State& state, RulesRig& rig) {
  for (auto _ : state) rig.Game().RefreshData();
  state.counters["bytes"] =
      static_cast<double>(engine::Machine().Disk.Read(rig.PathOf(velmora::SaveFiles::kCurrent)).size());
}

void LateSaveToMemory(benchmark::State& state) {
  RulesRig rig;
  PlayTo(rig, state, 4400);
  Save(state, rig);
}
BENCHMARK(LateSaveToMemory)->Unit(benchmark::kMillisecond);

// With the flush and the rename, in the temporary folder.
void LateSaveToDisk(benchmark::State& state) {
  platform::DiskFiles disk;
  RulesRig rig;
  rig.Device.DataFolder =
      std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
  PlayTo(rig, state, 4400);
  rig.Game().RefreshData();
  rig.Disk.CommitToDisk();
  rig.Open(1, &disk);
  Save(state, rig);
  std::filesystem::remove_all(rig.Device.DataFolder);
}
BENCHMARK(LateSaveToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
