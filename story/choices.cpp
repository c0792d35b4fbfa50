// The chat's buttons: the options of its choices with their timed default, and the folded texts.
#include <algorithm>

#include "foundation/timer_manager.h"
#include "state/data_manager.h"
#include "story/scripts.h"

namespace velmora {
namespace script {
namespace {

constexpr auto kModeOne = &PlayerData::IsChoiceModeOne;
constexpr auto kThirdChoice = &PlayerData::Is3rdChoice;

// The first option, the rows that the three lead to, the seconds until the default answer, and what each
// sets.
// clang-format off
constexpr Choice kChoices[] = {
    {13, {17, 17, 17}, 3},
    {46, {50, 54, 59}, 60},
    {87, {91, 95, 97}, 60},
    {148, {152, 154, 156}, 60},
    {180, {184, 186, 189}, 60},
    {202, {206, 207, 208}, 60},
    {276, {280, 287, 294}, 60, {kModeOne}},
    {592, {596, 599, 602}, 60},
    {667, {671, 676, 681}, 60},
    {747, {751, 761, 765}, 60, {kModeOne}},
    {794, {798, 800, 802}, 60},
    {836, {840, 845, 849}, 60, {kModeOne}},
    {1016, {1020, 1022, 1023}, 60},
    {1044, {1048, 1049, 1051}, 60},
    {1085, {1089, 1091, 1092}, 60},
    {1394, {1398, 1402, 1407}, 60},
    {1455, {1459, 1466, 1469}, 60},
    {1637, {1641, 1642, 1643}, 60},
    {1738, {1742, 1745, 1746}, 60, {kThirdChoice}},
    {2021, {2025, 2027, 2029}, 60, {kThirdChoice}},
    {2210, {2214, 2217, 2220}, 60, {kThirdChoice}},
    {2742, {2746, 2748, 2751}, 60},
    {2802, {2806, 2807, 2809}, 60},
    {2933, {2937, 2951, 2961}, 300, {kModeOne, nullptr, kModeOne}},
    {3135, {3139, 3140, 3141}, 60},
    {3285, {3289, 3290, 3292}, 60},
    {3644, {3648, 3650, 3652}, 60},
    {3923, {3927, 3930, 3933}, 60},
    {3963, {3967, 3970, 3972}, 60},
    {4346, {4350, 4352, 4359}, 60},
    {4389, {4393, 4395, 4400}, 60},
};
// clang-format on

constexpr Fold kFolds[] = {{140},  {237},  {321},  {494},  {696},  {730},     {871},  {1074}, {1079},
                           {1139}, {1477}, {1656}, {1941}, {2106}, {2580, 3}, {2685}, {3420}, {3682}};

}  // namespace

std::span<const Choice> Choices() { return kChoices; }
std::span<const Fold> Folds() { return kFolds; }

}  // namespace script

void DataManager::InitChatActions() {
  for (const script::Choice& choice : script::Choices()) {
    for (int option = 0; option < 3; ++option) {
      ChatItemActions[choice.FirstOption + option] = [this, &choice, option] {
        // An answered choice stays on screen until the next frame, so a second press can reach it.
        if (CurData->CurChatIndex > choice.LastOption()) return;
        ClearDelayAction();
        const auto flag = choice.Flags[option];
        if (flag == script::kThirdChoice) CurData->Is3rdChoice = true;
        Answer(choice.FirstOption + option, choice.LastOption(), choice.Branches[option]);
        // The branch row's effects still see IsChoiceModeOne as it was.
        if (flag == script::kModeOne) CurData->IsChoiceModeOne = true;
      };
    }
  }
  for (const script::Fold& fold : script::Folds()) {
    ChatItemActions[fold.CrewLine] = [this, line = fold.CrewLine] { Unfold(line); };
  }
}

void DataManager::Answer(int option, int last_option, int branch) {
  if (const auto* row = AllChatItemInfo.at(option)->As<Item_PlayerChoose>()) {
    AddChatImport(row->CurChatInfo, ItemType::Item_PlayerImport, option);
  }
  for (int row = last_option - 2; row <= last_option; ++row) ShowChatItem(row, false);
  ShowChatItem(branch, true);
}

int DataManager::UnfoldedRow(int crew_line) const {
  const auto folds = script::Folds();
  const auto fold = std::ranges::find(folds, crew_line, &script::Fold::CrewLine);
  const int texts = fold == folds.end() ? 1 : fold->Texts;
  return crew_line + 1 + std::min(CurData->RevertTime, texts - 1);
}

void DataManager::Unfold(int crew_line) {
  const int text = UnfoldedRow(crew_line);
  constexpr int kSecondRevertsText = 3;
  if (text == crew_line + kSecondRevertsText) GrantAchieve(Achieve::RevertedTwice);
  SetChatRowShown(text, !AllChatItemInfo[text]->IsShow);
  NeedRefresh_Chat = true;
}

void DataManager::SetDelayAction(int default_choice, int default_answer, int delay) {
  CurData->DelayInfo = {default_choice, default_answer, delay};
  After(delay, [this, default_choice, default_answer, serial = ++answer_serial_] {
    // Only the choice that armed it: a timer left by a choice answered by hand must not answer the next one.
    if (serial != answer_serial_) return;
    ClearDelayAction();
    if (CurData->IsAutoReply) Answer(default_choice, default_choice, default_answer);
  });
}

void DataManager::ClearDelayAction() {
  CurData->DelayInfo = {};
  ++answer_serial_;
}

}  // namespace velmora
