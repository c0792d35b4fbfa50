// The small operations on widgets that all views share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widgets.h"

namespace velmora {

namespace ui = engine::ui;

// The mark at which a transition hands over to the code.
inline constexpr const char* kBack = "Back";

// Replaces the widget's click handler.
void OnClick(ui::Widget& widget, std::function<void()> handler);
// A disabled button is grey and lets presses through.
void SetEnabled(ui::Widget& button, bool enabled);

// Shows a window as a pop-up with its middle at a point of the stage.
void PopWin(ui::Widget& window, float posx, float posy);
void HideWin(ui::Widget& window);

// Plays one of two opposite transitions, and stops the other.
void PlayTrs(ui::Transition& play, ui::Transition& stop);
// The click of a button that cycles: the controller's next page, and from the last back to the first.
void BtnClickEvent(ui::Controller& controller);
// Moves the alpha up or down by the frame's share of a one-second fade.
void Fade(ui::Widget& widget, bool in);

void InitVirtualList(ui::List& list, int num, ui::List::Provider provider, ui::List::Renderer renderer);
template <class Record>
void RefreshVirtualList(ui::List& list, const std::vector<Record>& records) {
  list.SetCount(static_cast<int>(records.size()));
}

// Null past the end: a list is drawn a little after the game state has changed it.
template <class Record>
Record* RecordAt(const std::vector<Record*>& records, int index) {
  return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

// The whole seconds as "01:02:05". Hours may have more digits.
std::string ClockText(float seconds);
// As "3/12".
std::string FractionText(int part, int whole);

}  // namespace velmora
