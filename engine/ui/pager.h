// A list whose rows are pages side by side, each as large as the list. It always comes to rest on a page.
#pragma once

#include "engine/ui/list.h"

namespace engine::ui {

class Pager : public List {
 public:
  using List::List;

  // The page that fills most of the view.
  int FirstInView() override;
  void ScrollToRow(int index, bool animated = false) override;
  // Turns from the page it is on or heading for; to the right when positive. Stops at either end.
  void TurnPages(int by, bool animated = true);

 protected:
  void Configure(Attributes& attributes) override;
  Vec2 Arrange(const Room& room) override;
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): pages have no scroll thumb and no soft top edge.
  void Paint(Painter& painter) override { Container::Paint(painter); }
  bool BeginDrag(Axis axis) override;
  void Drag(Vec2 point, Vec2 moved) override;
  void EndDrag(Vec2 velocity) override;
  bool Wheel(float) override { return false; }

 private:
  void UpdateLimit();
  int NearestPage(double position) const;

  int grabbed_page_ = 0;
};

}  // namespace engine::ui
