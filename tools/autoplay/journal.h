// What a voyage looked like from the player's chair: the figures that the economy is tuned by.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "state/ids.h"

namespace velmora::autoplay {

class Journal {
 public:
  struct Moment {
    double PlaySeconds = 0;
    int Star = 1, Row = 0;
    double Energy = 0;
  };
  struct Stay {
    double PlaySeconds = 0;  // In the game, outside the story's fixed waits.
    double WaitSeconds = 0;  // In those waits, in the game or away.
    double LongestLull = 0;  // Of play with nothing new to read or buy.
    int LullRow = 0;
    float BestRate = 0;
    bool LostShield = false;
  };

  // After every stretch of play, and every absence.
  void NotePlay(double seconds, bool in_fixed_wait);
  void NoteAbsence(double seconds);
  void NotePurchase() { lull_ = 0; }

  // One line for each star, and what was never bought or earned.
  std::string Summary() const;
  // Energy and story row over time, and minutes per star, as SVG.
  std::string Chart() const;

  double PlaySeconds = 0, AwaySeconds = 0;
  double FirstFacilityAt = -1, LaunchAt = -1;
  std::array<Stay, kLastStar + 1> Stays{};  // By star, from 1.
  std::vector<Moment> Moments;
  std::set<int> Facilities, Upgrades, Projects, Achievements;  // Those that were owned at some time.
  int Reverts = 0;

 private:
  void NoteBelongings();

  double lull_ = 0;
  int last_row_ = -1;
};

}  // namespace velmora::autoplay
