// Whole frames in a 540 x 960 window, swap and finish included. "floors" is the median frame as a
// multiple of the median floor: a frame of one blended, textured quad. The two take turns, so
// both meet the same conditions. These need a display. Without one, use
// xvfb-run -s '-noreset -screen 0 600x1000x24': a server that resets turns the next window away.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>

#include "app/game.h"
#include "foundation/panel_base.h"
#include "platform/desktop/gl/frame_renderer.h"
#include "platform/headless/headless_platform.h"
#include "scene/cam_manager.h"
#include "tests/support/staging.h"
#include "tools/autoplay/finger.h"

namespace {

using namespace staging;

constexpr glm::ivec2 kSize{540, 960};
constexpr int kFrames = 300;

enum class Page { Chat, Ship };

class Floor {
 public:
  Floor() {
    picture_.DrawInto(kSize);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void Draw() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    picture_.BindPicture();
    art_.UseShader("copy");
    art_.DrawScreen();
  }

 private:
  platform::SceneArt art_;
  platform::SceneTarget picture_;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// `tend` comes before every frame, and keeps the scene at its busiest.
void DrawFrames(benchmark::State& state, int star, int camera, Page page, const std::function<void()>& tend) {
  std::optional<platform::Window> window;
  try {
    window.emplace(kSize, platform::Window::Kind::OnScreen);
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  platform::HeadlessPlatform machine;
  std::optional<velmora::Game> game(std::in_place, machine.Services(), 1);
  Record().PostLevel = static_cast<int>(state.range(0));
  SaveAtStar(star);
  game.emplace(machine.Services(), 1);
  BeginPlay();

  velmora::CamManager::Instance().ChangeCamState(velmora::CamManager::kPlanetView, camera, 1);
  for (int second = 0; second < 30; ++second) {
    tend();
    machine.Run(1);
  }

  // By now the story's opening has put up its guide and turned the pages.
  velmora::Finger finger([&] { machine.Frame(); });
  finger.Press("btn_Main");
  Data().Panel().RefreshPageList(static_cast<int>(page) + 1, true);
  finger.Wait(2);

  platform::FrameRenderer renderer(*window);
  Floor floor;
  const auto seconds_of = [&](const auto& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    window->Present();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> frames, floors;
  renderer.Draw();  // Loads the art and compiles the shaders.
  glFinish();
  for (auto _ : state) {
    tend();
    frames.push_back(seconds_of([&] {
      machine.Frame();
      renderer.Draw();
    }));
    floors.push_back(seconds_of([&] { floor.Draw(); }));
    state.SetIterationTime(frames.back());
  }
  state.counters["median_ms"] = Median(frames) * 1000;
  state.counters["mean_floors"] = Mean(frames) / Mean(floors);
  state.counters["floor_ms"] = Median(floors) * 1000;
  state.counters["floors"] = Median(frames) / Median(floors);
}

void AtBothEndsOfQuality(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("quality")->Arg(0)->Arg(3)->Iterations(kFrames)->UseManualTime()->Unit(
      benchmark::kMillisecond);
}

// At most 6 floors at quality 0, and 14 at quality 3.
void BusiestBattleFrame(benchmark::State& state) {
  DrawFrames(state, 5, 3, Page::Ship, [] {
    RaiseShield(155'000);
    BuildAllDefences();
    SendWaves(kFullWaves);
  });
}
BENCHMARK(BusiestBattleFrame)->Apply(AtBothEndsOfQuality);

void FinishedRingsFrame(benchmark::State& state) {
  DrawFrames(state, 3, 1, Page::Ship, [] {
    for (int facility = Facility::Robotcluster; facility <= Facility::StarRingFrame; ++facility)
      BuildAll(facility);
  });
}
BENCHMARK(FinishedRingsFrame)->Apply(AtBothEndsOfQuality);

// A page full of chat: at most 4 floors at quality 0. Only some of these frames redraw the veiled scene, so
// the figure to go by is "mean_floors".
void ChatPageFrame(benchmark::State& state) {
  DrawFrames(state, 3, 1, Page::Chat, [] {
    constexpr int kFirstLine = 200, kLines = 50;
    if (Data().AllChatItemInfo[kFirstLine]->IsShow) return;
    for (int row = kFirstLine; row < kFirstLine + kLines; ++row) Data().AllChatItemInfo[row]->IsShow = true;
    Data().NeedRefresh_Chat = true;
  });
}
BENCHMARK(ChatPageFrame)->Apply(AtBothEndsOfQuality);

}  // namespace
