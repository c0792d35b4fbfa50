// What a player does on the main screen, one deed at a time, done with the finger alone. Any of these may
// throw OutOfReach when a window or a guide gets in the way; dealing with that and trying again is then all
// there is to do.
#pragma once

#include "tools/autoplay/finger.h"

namespace velmora::autoplay {

// In the order of the tabs.
enum class Shelf { Facilities, Projects, Upgrades };

class Hands {
 public:
  explicit Hands(Finger& finger) : finger_(finger) {}

  // Follows a guide, or closes whatever covers the pages. False when there was nothing to do.
  bool ClearTheWay();
  void AnswerEvent(int button);
  void Crank(int turns);
  // Presses an option, or the unfold button of a crew line.
  void PressChatRow(int row);
  void Buy(Shelf shelf, int id);
  void Strike(int civilisation);
  void ChooseLanguage(int language);
  // Gives the voyage up in the settings. False when they are out of reach.
  bool Restart();
  // False until the credits have run and offer it.
  bool BeginNewRound();

 private:
  enum Page { kChat, kShip, kShop };
  void TurnTo(Page page);
  void OpenOptions();
  void PressOnceReachable(std::string_view path);

  Finger& finger_;
  int turns_ = 0;  // Of the page.
};

}  // namespace velmora::autoplay
