/*
 * Deeds are done by reading the game's state from DataManager to learn where an entry stands, then
 * working the widgets by name through the finger. The state is never written here; it changes
 * through the presses. Deeds that belong to a page begin with TurnTo, and steps that may have to
 * wait for a window or an animation go through PressOnceReachable. ClearTheWay is for the caller
 * to use between deeds.
 */
#include "tools/autoplay/hands.h"

#include <algorithm>
#include <array>

#include "state/data_manager.h"

namespace velmora::autoplay {
namespace {

namespace ui = engine::ui;

// Real failures cost this long at each step that waits, since the wait runs out before the press
// throws.
constexpr float kPatienceSeconds = 2;
constexpr float kSwipeLength = 400;  // Design units: well over half a page.

struct ShelfNames {
  const char *Tab, *List;
};
// Indexed by the value of Shelf, so the order must stay that of the enum. The names are compared
// letter for letter with those of the widgets.
constexpr std::array<ShelfNames, 3> kShelves{
    {{"btn_Build", "list_Bulids"}, {"btn_Plan", "list_Plans"}, {"btn_Upgrade", "list_Upgrade"}}};

// The ways out of everything that can cover the pages.
constexpr std::array kWaysOut{"win_Warning/btn_Close",
                              "win_Advertising/btn_Close",
                              "win_AdvOffLine/btn_Close",
                              "win_AdvRT/btn_Close",
                              "win_Deterrence/btn_Close",
                              "page_Setting/btn_Return",
                              "btn_ReturnCentreII",
                              "btn_ReturnCentre",
                              "win_AdvUnlock/btn_Close",
                              "win_Tip/btn_Close",
                              "win_Ex/btn_Close",
                              "win_AppComment/btn_Close",
                              "win_UserInfo/btn_Close",
                              "win_PersonData/btn_Close",
                              "win_LoggerData/btn_Close",
                              "btn_CancelRename",
                              "btn_CancelRst"};

template <class Records>
int PlaceIn(const Records& visible, int id) {
  const auto found = std::ranges::find_if(visible, [&](const auto* record) { return record->ID == id; });
  if (found == visible.end()) throw OutOfReach("entry " + std::to_string(id) + " is not in its list");
  return static_cast<int>(found - visible.begin());
}

int PlaceOn(Shelf shelf, int id) {
  const DataManager& game = DataManager::Instance();
  if (shelf == Shelf::Facilities) return PlaceIn(game.CurBuildItemInfo, id);
  return PlaceIn(shelf == Shelf::Projects ? game.CurPlanItemInfo : game.CurUpgradeItemInfo, id);
}

}  // namespace

bool Hands::ClearTheWay() {
  // Deals with one thing a call, the guide first, so the caller repeats it until it returns false.
  // The guide must have at least one target.
  if (ui::Spotlight* guide = finger_.ActiveGuide()) {
    // A guide that only explains has nothing to press, and moves on by itself.
    ui::Widget& target = *guide->Targets().front();
    finger_.CanPress(target) ? finger_.Press(target) : finger_.Wait(1);
    return true;
  }
  if (finger_.Sees("win_Info")) {
    // It has no button; a press beside it closes it.
    finger_.PressAt({1, 1});
    return true;
  }
  // Tried in the order of the table; the first that can be pressed is taken and the others wait
  // for a later call.
  for (const char* way_out : kWaysOut) {
    if (!finger_.CanPress(way_out)) continue;
    finger_.Press(way_out);
    return true;
  }
  return false;
}

// Counts from 0, the widgets from 1: button 2 presses btn_3.
void Hands::AnswerEvent(int button) { PressOnceReachable("win_PopEvent/btn_" + std::to_string(button + 1)); }

void Hands::Crank(int turns) {
  ui::Widget& crank = finger_.Get("btn_Main");
  // Each press aims again, so if something covers the crank midway this throws with the earlier
  // turns already made.
  for (int turn = 0; turn < turns; ++turn) finger_.Press(crank);
}

void Hands::PressChatRow(int row) {
  TurnTo(kChat);
  if (finger_.CanPress("btn_Bottom")) finger_.Press("btn_Bottom");
  // Looked up after the presses above, whose frames may have changed the list.
  const DataManager& game = DataManager::Instance();
  ui::Container& line =
      finger_.ScrollToRow(finger_.Get<ui::List>("list_Dialogbox"), PlaceIn(game.CurChatItemInfo, row));
  // Here the row is an index into all the chat items, while the list above needed its place among
  // the visible ones.
  const bool is_option = game.AllChatItemInfo[row]->CurType == ItemType::Item_PlayerChoose;
  finger_.Press(is_option ? line : line.Child("btn_OpenContent"));
}

void Hands::Buy(Shelf shelf, int id) {
  TurnTo(kShop);
  const ShelfNames& names = kShelves[static_cast<int>(shelf)];
  if (!finger_.Sees(names.List)) finger_.Press(names.Tab);
  // Remembered so that buy_button can tell a list that has shifted from the one scrolled through.
  const int place = PlaceOn(shelf, id);
  auto& list = finger_.Get<ui::List>(names.List);
  const auto buy_button = [&]() -> ui::Widget& {
    // The list is drawn anew whenever it changes, and the row may then be another's.
    if (PlaceOn(shelf, id) != place || !list.RowAt(place)) throw OutOfReach("the list moved");
    return list.RowAt(place)->Child("btn_Expense");
  };
  ui::Container& row = finger_.ScrollToRow(list, place);
  // With the buy button out of reach, the row's own button is pressed first, and the wait below
  // gives the row time to respond.
  if (!finger_.CanPress(buy_button())) finger_.Press(row.Child("btn_Project"));
  // The result is not needed: if the button is still out of reach, the press below throws and says
  // what is in the way.
  finger_.WaitUntil([&] { return finger_.CanPress(buy_button()); }, kPatienceSeconds);
  finger_.Press(buy_button());
}

void Hands::Strike(int civilisation) {
  TurnTo(kShip);
  // The entry is numbered by the civilisation's place in CurCulture, not by its ID.
  const std::string entry =
      "btn_Deter_" + std::to_string(PlaceIn(DataManager::Instance().CurCulture, civilisation));
  if (!finger_.CanPress(entry)) finger_.Press("btn_DeterMenu");
  PressOnceReachable(entry);
  PressOnceReachable("win_Deterrence/btn_Unlock");
  PressOnceReachable("win_Deterrence/btn_Confirm");
}

void Hands::ChooseLanguage(int language) {
  OpenOptions();
  // Stops at the wanted language, and after two presses in any case; the player compares again on
  // a later turn.
  for (int press = 0; press < 2 && DataManager::Instance().CurData->Language != language; ++press) {
    PressOnceReachable("btn_Language");
  }
}

// The catch covers all the steps, so a false may leave the settings open; ClearTheWay knows the
// way out of them.
bool Hands::Restart() try {
  OpenOptions();
  finger_.ScrollIntoView(finger_.Get("btn_Reset"));
  PressOnceReachable("btn_Reset");
  PressOnceReachable("btn_ConfirmRst");
  return true;
} catch (const OutOfReach&) {
  return false;
}

bool Hands::BeginNewRound() {
  // Does not wait, so that it can be polled while the credits run.
  if (!finger_.CanPress("btn_EndRestart")) return false;
  finger_.Press("btn_EndRestart");
  return true;
}

void Hands::TurnTo(Page page) {
  // A reference, so each look at it sees the page as the last frames left it.
  const int& shown = DataManager::Instance().CurPageIndex;
  while (shown != page) {
    const int before = shown;
    // Every other turn is a swipe, where the pages may be swiped.
    if (++turns_ % 2 == 0 && finger_.CanPress("list_Page")) {
      // Dragging to the left brings the page with the higher index.
      finger_.Swipe(finger_.Get("list_Page"), {shown < page ? -kSwipeLength : kSwipeLength, 0});
      // A swipe that turned nothing falls through to the button, so it cannot stall the loop.
      if (shown != before) continue;
    }
    finger_.Press(shown < page ? "btn_Right" : "btn_Left");
    if (!finger_.WaitUntil([&] { return shown != before; }, kPatienceSeconds))
      throw OutOfReach("the page does not turn");
    finger_.Wait(0.3f);
  }
}

void Hands::OpenOptions() {
  finger_.Press("btn_Setting");
  finger_.Wait(0.5f);
  // The language button serves as the sign that the right options are open; if it is missing, the
  // second entry of list_Btn is pressed.
  if (!finger_.Sees("btn_Language")) finger_.Press(finger_.Get<ui::Container>("list_Btn").ChildAt(1));
}

void Hands::PressOnceReachable(std::string_view path) {
  finger_.WaitUntil([&] { return finger_.CanPress(path); }, kPatienceSeconds);
  finger_.Press(path);
}

}  // namespace velmora::autoplay
