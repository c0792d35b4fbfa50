// The overlays that teach the game. Each dims the screen around the thing to press.
//
// None can trap the player: a shown overlay only acts while its target can be pressed, and otherwise waits
// unseen. None is saved either; those that matter follow from the record when the game is opened again.
#pragma once

#include <array>

#include "screen/view.h"

namespace velmora {

// The numbers are those of the layout's "tipmask_N".
enum class Guide {
  Crank = 1,
  OpenFacility,
  BuyFacility,
  CultureMenu,
  CultureButton,
  CultureWindow,
  UnlockButton,
  UnlockWindow,
  ProjectsTab,
  GoLeft,
  BoostButton,
  BoostWindow,
  FirstProject,
  GoRight,
  OpenCollection,
  LeaveCollection,
  OpenSettings,
  OpenAchievements,
};

class GuideView : public View {
 public:
  explicit GuideView(MainViews& views);

  ui::Spotlight& TipMask(Guide guide) const { return *masks_[static_cast<int>(guide) - 1]; }
  bool IsShown(Guide guide) const { return TipMask(guide).IsVisible(); }
  void Show(Guide guide) { TipMask(guide).SetVisible(true); }
  void Hide(Guide guide) { TipMask(guide).SetVisible(false); }
  // Tells analytics that the player has reached this step.
  static void Report(Guide guide);
  // Shows and reports it; the second only if it was hidden.
  void Teach(Guide guide);
  void TeachOnce(Guide guide);

  // Hides every overlay and gives back the swiping that they took away.
  void DismissAll();

 private:
  std::array<ui::Spotlight*, static_cast<int>(Guide::OpenAchievements)> masks_{};
};

}  // namespace velmora
