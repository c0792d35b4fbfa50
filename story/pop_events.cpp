// The pop-up events: when one shows, and what its buttons do.
#include "foundation/tables/story_tables.h"
#include "state/data_manager.h"
#include "state/effects.h"
#include "state/table_rows.h"
#include "story/scripts.h"

namespace velmora {
namespace script {
namespace {

using Game = DataManager&;

// An empty effect tests as false, so InitAllPopBtnEvent registers no handler for such a button.
Effect Nothing() { return {}; }
// Raises the flag that ShowPopEvent lowers whenever an event with IsCont is tried, so the player's
// answer decides whether it is up again afterwards.
Effect Unlock() { return Set(&PlayerData::NextPopUnlocked, true); }

// Takes what there is when the energy is short.
Effect Pay(std::int64_t energy) {
  return Effect([=](Game game) { game.Pay(energy); });
}

Effect Gain(double energy) {
  return Effect([=](Game game) { game.AddPower(energy); });
}

Effect Wipe() {
  return Effect([](Game game) { game.SetPower(0); });
}

// Each replaces the one of its kind that is running.
Effect Multiplier(float factor, float seconds) {
  return Effect([=](Game game) {
    game.CurData->ExtraMultiple = factor;
    game.CurData->Timer_ExtraMultiple = seconds;
  });
}

Effect ExtraRate(float rate, float seconds) {
  return Effect([=](Game game) {
    game.CurData->ExtraRate = rate;
    game.CurData->Timer_ExtraRate = seconds;
  });
}

Effect Both(const Effect& first, const Effect& second) { return {first, second}; }

}  // namespace

// The three effects stand in button order. In event 13 the first button pays 130,000 and bears the
// 0.85 multiplier for 120 seconds, while the other two pay nothing and bear it for 180. Ids 0 and
// 17 have no entry and so get no handlers. The table is static because the handlers keep
// references into it.
const std::map<int, std::array<Effect, 3>>& EventButtons() {
  // clang-format off
  static const std::map<int, std::array<Effect, 3>> kButtons = {
      {1, {Unlock(), Gain(80'000), Nothing()}},
      {2, {Both(Unlock(), Pay(200'000)), Nothing(), Both(Unlock(), Pay(300'000))}},
      {3, {Multiplier(1.5F, 180), Nothing(), Multiplier(1.5F, 120)}},
      {4, {Unlock(), Nothing(), Nothing()}},
      {5, {Both(Unlock(), Multiplier(0.8F, 180)), Nothing(), Nothing()}},
      {6, {Gain(40'000), Nothing(), Nothing()}},
      {7, {Both(Unlock(), Pay(98'000)), Nothing(), Nothing()}},
      {8, {Both(Unlock(), Pay(192'000)), Nothing(), Nothing()}},
      {9, {Multiplier(1.8F, 300), Nothing(), Nothing()}},
      {10, {Both(Unlock(), Pay(400'000)), Nothing(), Nothing()}},
      {11, {Both(Unlock(), ExtraRate(-900, 300)), Nothing(), Nothing()}},
      {12, {StarChild(2), Nothing(), StarChild(2)}},
      {13, {Both(Pay(130'000), Multiplier(0.85F, 120)), Multiplier(0.85F, 180), Multiplier(0.85F, 180)}},
      {14, {Both(Pay(790'000), Multiplier(0.9F, 180)), Multiplier(0.9F, 300), Multiplier(0.9F, 300)}},
      {15, {Both(Pay(240'000), ExtraRate(1280, 240)), Nothing(), Nothing()}},
      {16, {Wipe(), Wipe(), Wipe()}},
      {18, {Both(Unlock(), Pay(8000)), Nothing(), Nothing()}},
      {19, {Nothing(), Unlock(), Nothing()}},
      {20, {Multiplier(1.5F, 180), Nothing(), Nothing()}},
      {21, {Unlock(), Nothing(), Unlock()}},
      {22, {Unlock(), Multiplier(0.8F, 180), Unlock()}},
      {23, {Multiplier(1.35F, 240), Nothing(), Multiplier(1.35F, 240)}},
      {24, {Multiplier(0.8F, 300), Nothing(), Multiplier(0.9F, 300)}},
      {25, {Pay(1'000'000), Multiplier(0.8F, 300), Multiplier(0.8F, 300)}},
      {26, {Both(Unlock(), Multiplier(0.85F, 180)), Nothing(), Nothing()}},
  };
  // clang-format on
  return kButtons;
}

}  // namespace script

void DataManager::InitAllPopBtnEvent() {
  const std::array tables = {&AllPopBtnClick_1, &AllPopBtnClick_2, &AllPopBtnClick_3};
  for (const auto& [id, effects] : script::EventButtons()) {
    for (std::size_t button = 0; button < tables.size(); ++button) {
      // The handler captures the effect by reference, which holds because EventButtons returns a
      // table that lives as long as the program. A temporary copy of the table would leave the
      // handlers dangling.
      if (const script::Effect& effect = effects[button])
        (*tables[button])[id] = [this, &effect] { effect(*this); };
    }
  }
}

void DataManager::InitAllPopEvent() {
  // Must come first: the rows below take their click handlers from the three button tables, which
  // are still to be filled until this has run.
  InitAllPopBtnEvent();
  for (int id = 0; id < RowCount<PopWin>(); ++id) {
    const auto& row = RowAt<PopWin>(id);
    // Events are appended in row order, so an event's position equals its id, which is how
    // ShowPopEvent finds it.
    Item_PopEvent& event = AllPopEventInfo.emplace_back();
    event.ID = id;
    event.ResUrl = row.IconURL;
    event.Title = row.Title;
    event.Content = row.Content;
    event.BtnTitle_1 = row.Info_Btn1;
    event.BtnTitle_2 = row.Info_Btn2;
    event.BtnTitle_3 = row.Info_Btn3;
    event.ClickEvent_1 = AllPopBtnClick_1.Of(id);
    event.ClickEvent_2 = AllPopBtnClick_2.Of(id);
    event.ClickEvent_3 = AllPopBtnClick_3.Of(id);
    event.Odds = row.Odds;
    event.IsCont = row.IsCont;
  }
}

void DataManager::SetPop() {
  if (CurData->CurPopEventIdnex != kNoEvent) ShowPopEvent(CurData->CurPopEventIdnex);
}

// Makes the event current if it wins its roll: with Odds of 0.3, a roll of 0.3 or less passes. An
// event still unanswered blocks a new one, and the new one is not queued.
void DataManager::ShowPopEvent(int index) {
  constexpr int kWipeEvent = 16;  // Leaving another event unanswered does not ward this one off.
  const float roll = engine::Dice().Value();
  const Item_PopEvent& event = AllPopEventInfo.at(index);
  // Done before the roll is judged, so the flag goes down even if this event loses the roll or is
  // blocked by another.
  if (event.IsCont) CurData->NextPopUnlocked = false;
  // The wipe event may replace a waiting event, but it must still win its own roll.
  if (roll <= event.Odds && (CurData->CurPopEventIdnex == kNoEvent || index == kWipeEvent))
    CurData->CurPopEventIdnex = index;
}

}  // namespace velmora
