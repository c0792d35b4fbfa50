// The chat must cost the same whether it holds 50 lines or the whole story. Each benchmark runs whole frames
// of the headless game with the chat page in view, drawing list included. Both chats end in the same lines.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game.h"
#include "engine/ui/main_stage.h"
#include "engine/ui/widgets.h"
#include "foundation/panel_base.h"
#include "platform/headless/headless_platform.h"
#include "state/data_manager.h"

namespace {

namespace ui = engine::ui;
using velmora::DataManager;

constexpr int kShortChat = 50;
constexpr int kWholeStory = 4500;
constexpr int kWaitingRow = 123;  // The story stays here, so that it adds no lines of its own.

class OpenChat {
 public:
  explicit OpenChat(int lines) {
    while (!State().CurData->IsStart) Frame();
    State().ShowChatItem(kWaitingRow, true);
    // Marking the rows, rather than showing them, leaves their scripts out.
    const int end = std::min<int>(kWholeStory, std::ssize(State().AllChatItemInfo));
    for (int row = end - lines; row < end; ++row) State().AllChatItemInfo[row]->IsShow = true;
    State().NeedRefresh_Chat = true;
    Frame();
    State().Panel().SetListBottom(true);
    for (int frame = 0; frame < 90; ++frame) Frame();
  }

  static DataManager& State() { return DataManager::Instance(); }

  void Frame() {
    machine_.Frame();
    benchmark::DoNotOptimize(&ui::TheStage().Paint());
  }

  ui::List& Lines() {
    const auto& pages = State().Panel().CMP->Child<ui::Pager>("list_Page");
    return pages.ChildAt<ui::Container>(0).Child<ui::List>("list_Dialogbox");
  }

 private:
  platform::HeadlessPlatform machine_;
  velmora::Game game_{machine_.Services(), 1};
};

void ChatFrame(benchmark::State& run) {
  OpenChat chat(static_cast<int>(run.range(0)));
  for (auto _ : run) chat.Frame();
}

void ChatScrollStep(benchmark::State& run) {
  OpenChat chat(static_cast<int>(run.range(0)));
  constexpr float kStep = 60;
  constexpr int kStepsPerSweep = 40;
  const float end = chat.Lines().ScrollPosition();
  int step = 0;
  for (auto _ : run) {
    chat.Lines().ScrollTo(
        end - kStep * static_cast<float>(std::abs(step++ % (2 * kStepsPerSweep) - kStepsPerSweep)));
    chat.Frame();
  }
}

// The last line goes and comes in turn, so that the length stays put.
void ChatNewLine(benchmark::State& run) {
  OpenChat chat(static_cast<int>(run.range(0)));
  velmora::ItemInfoBase& last = *OpenChat::State().CurChatItemInfo.back();
  for (auto _ : run) {
    last.IsShow = !last.IsShow;
    OpenChat::State().NeedRefresh_Chat = true;
    chat.Frame();
  }
}

BENCHMARK(ChatFrame)->Arg(kShortChat)->Arg(kWholeStory)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatScrollStep)->Arg(kShortChat)->Arg(kWholeStory)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatNewLine)->Arg(kShortChat)->Arg(kWholeStory)->Unit(benchmark::kMicrosecond);

}  // namespace
