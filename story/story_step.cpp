// How the story moves on by itself, and what showing a row does.
#include "foundation/panel_base.h"
#include "foundation/timer_manager.h"
#include "state/data_manager.h"
#include "story/chat_link.h"
#include "story/scripts.h"

namespace velmora {

using chat_link::kFirstStoryRow;

void DataManager::InitGates() {
  for (const auto& [row, gate] : script::Gates())
    ChatItemStateBack[row] = [this, &gate = gate] { return gate(*this); };
}

void DataManager::ShowChatItem(int index, bool show) {
  PlayerData& data = *CurData;
  SetChatRowShown(index, show);
  if (show) {
    data.CurChatIndex = index;
    const script::ScriptTable& script = script::StoryScript();
    if (const auto effects = script.find(index); effects != script.end()) effects->second(*this);
    data.ListNews[Badge::Chat] = true;
  }
  // A new round's bonus lasts until the story is back where the old round was left.
  if (data.ADVRestartMultiple > 1 && index >= data.RestartMulRstIndex) {
    data.ADVRestartMultiple = 1;
    data.RestartMulRstIndex = 0;
  }
  NeedRefresh_Chat = true;
}

void DataManager::UpdataActions() {
  script::UpgradeChains()(*this);

  // A step that shows a later row is followed at once by that row's step. The last row has none.
  const auto last_row = std::ssize(AllChatItemInfo) - 1;
  for (int row = -1; CurData->CurChatIndex > row && CurData->CurChatIndex < last_row;) {
    row = CurData->CurChatIndex;
    if (row < kFirstStoryRow) {
      StepIntro(row);
    } else {
      StepRow(row);
    }
  }
}

void DataManager::StepRow(int row) {
  const int link = AllChatItemInfo[row]->NextID;
  const auto leads_to = [&](int next) {
    return AllChatItemInfo[row]->IsShow && !AllChatItemInfo.at(next)->IsShow;
  };
  if (link >= 0) {
    if (!is_reg_ && leads_to(link)) ScheduleStep([this, link] { ShowChatItem(link, true); });
  } else if (link == chat_link::kNext) {
    // A purchase may move the story meanwhile; the step then goes on from there.
    if (!is_reg_ && leads_to(row + 1))
      ScheduleStep([this] { ShowChatItem(CurData->CurChatIndex + 1, true); });
  } else if (link == chat_link::kNextAtOnce) {
    if (leads_to(row + 1)) ShowChatItem(row + 1, true);
  } else if (chat_link::IsGate(link)) {
    const auto gate = ChatItemStateBack.find(row);
    if (gate == ChatItemStateBack.end() || gate->second())
      ShowChatItem(chat_link::GateTarget(row, link), true);
  }
}

// Rows 0 to 3 follow each other. Rows 4 to 7 give way to the story as soon as the player has tapped, and two
// of them pause for that. Row 8 starts over.
void DataManager::StepIntro(int row) {
  const auto shown = [&](int id) { return AllChatItemInfo[id]->IsShow; };
  if (row == 0 && !shown(0)) ShowChatItem(0, true);
  const bool listens = row >= 4;
  const bool pauses = row == 5 || row == 7;
  if (!shown(row) || shown(row + 1) || (listens && shown(kFirstStoryRow)) || (is_reg_ && !pauses)) return;

  if (row + 1 == kFirstStoryRow) {
    SetPower(0);
    ScheduleStep([this] { RestartIntro(); });
  } else if (listens && CurPower > 0) {
    intro_timer_ = kIntroPause;
    ShowChatItem(kFirstStoryRow, true);
  } else if (pauses) {
    intro_timer_ -= engine::FrameSeconds();
    if (intro_timer_ > 0) return;
    intro_timer_ = kIntroPause;
    ShowChatItem(row + 1, true);
  } else {
    ScheduleStep([this, row] { ShowChatItem(row + 1, true); });
  }
}

void DataManager::RestartIntro() {
  for (int row = 0; row < kFirstStoryRow; ++row) SetChatRowShown(row, false);
  OnBtnPush();
  CurData->CurChatIndex = 0;
  Panel().SetListBottom(false);
}

void DataManager::ScheduleStep(std::function<void()> step) {
  is_reg_ = true;
  After(CurData->ChatPageDelay, [this, serial = step_serial_, step = std::move(step)] {
    if (serial != step_serial_) return;
    is_reg_ = false;
    step();
  });
}

}  // namespace velmora
