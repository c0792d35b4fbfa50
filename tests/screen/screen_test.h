// The whole game, worked with a finger. A test may arrange the game state, but only presses act on the
// screen.
#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/widgets.h"
#include "state/data_manager.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/finger.h"

namespace velmora {

namespace ui = engine::ui;

class ScreenTest : public GameTest {
 protected:
  enum Page { kChat, kShip, kShop, kCentre };
  // A row at which the story waits for the first robot.
  static constexpr int kQuietRow = 123;

  static DataManager& State() { return DataManager::Instance(); }
  static PlayerData& Save() { return *State().CurData; }
  static std::string Say(std::string_view key);

  // Opens the game and waits for the opening to end.
  void Begin();
  // Closes it once it has saved, and begins again.
  void Reopen();
  // A launched ship at the first star: four pages, no guide, no income, and a story that waits.
  void BeginVoyage();
  // The same at the seventh star, with the checkpoint taken and the first civilisation about to appear.
  void BeginWarVoyage();
  void GiveEnergy(double energy);

  void TurnTo(Page page);
  void OpenSettings();
  void OpenOptions();
  // Scrolls to a record of the list, expands its row, and returns its buy button.
  template <class Record>
  ui::Widget& Expand(const char* list, const std::vector<Record*>& records, int id) {
    const auto index = std::ranges::find(records, id, &Record::ID) - records.begin();
    return ExpandRow(list, static_cast<int>(index));
  }
  // Presses it and lets whatever it opens or closes finish moving.
  void Press(std::string_view path);
  // Taps twice quickly where a control lies over another, shown or not, which the second tap is not meant
  // for; then lets things settle.
  void DoubleTapOver(ui::Widget& upper, ui::Widget& lower);

  // The words of a text, or the title of a component.
  std::string Read(std::string_view path) const;
  // The name of the overlay that dims the screen; empty when none does.
  std::string Guide() const;
  bool Heard(std::string_view clip) const;

  Finger finger{[this] { Frame(); }};

 private:
  ui::Widget& ExpandRow(const char* list, int index);
};

}  // namespace velmora
