/*
 * Supplies the shared steps of the screen tests: opening the game, bringing it to a known point,
 * and working its controls. Begin opens and waits, Reopen lets the game save and calls Begin,
 * BeginVoyage edits the game and ends in Reopen, and BeginWarVoyage builds on BeginVoyage. The
 * press helpers run frames after the touch, so that their callers meet a settled screen.
 */
#include "tests/screen/screen_test.h"

#include <algorithm>

#include "foundation/panel_base.h"
#include "foundation/timer_manager.h"
#include "foundation/util.h"

namespace velmora {

std::string ScreenTest::Say(std::string_view key) { return Util::ToLanguageText(key); }

void ScreenTest::Begin() {
  Open();
  ASSERT_TRUE(finger.WaitUntil([] { return Save().IsStart; }, 15));
  Run(1);
}

void ScreenTest::Reopen() {
  Run(1.1);
  Begin();
}

void ScreenTest::BeginVoyage() {
  Begin();
  TimerManager::Instance().ResetTimer();  // The intro's next line.
  State().ShowChatItem(3, true);
  State().ShowChatItem(kQuietRow, true);
  State().BuyPlan(kFirstProject);
  State().SetFacilityCount(Facility::SolarArray, 1);
  // With no income, tests can compare CurPower with exact numbers.
  State().CurRatas[Facility::SolarArray] = 0;
  State().Panel().RefreshPageList(4, false);
  Save().AllPower = 1000;
  Save().ClickNum = 1;
  Save().PreStarIndex = 1;
  Save().IsFirstClickAdvMult = false;
  Save().IsShowAdvMul = true;
  Reopen();
}

void ScreenTest::BeginWarVoyage() {
  BeginVoyage();
  State().RefreshCurStarIndex(kFirstWarStar);
  Save().IsWarp = true;
  State().ShowChatItem(2574, true);
  Run(0.1);
  State().SaveRevertData();
  Reopen();
}

void ScreenTest::GiveEnergy(double energy) {
  State().SetPower(energy);
  Run(0.1);
}

void ScreenTest::TurnTo(Page page) {
  // Three turns are the most that lie between two of the four pages, so an arrow that does nothing
  // ends in the assertion, not in an endless loop.
  for (int turn = 0; turn < kCentre && State().CurPageIndex != page; ++turn) {
    Press(State().CurPageIndex < page ? "btn_Right" : "btn_Left");
  }
  ASSERT_EQ(State().CurPageIndex, page);
}

void ScreenTest::OpenSettings() { Press("btn_Setting"); }

void ScreenTest::OpenOptions() {
  OpenSettings();
  finger.Press(finger.Get<ui::Container>("list_Btn").ChildAt(1));
  Run(0.5);
}

ui::Widget& ScreenTest::ExpandRow(const char* list, int index) {
  ui::Container& row = finger.ScrollToRow(finger.Get<ui::List>(list), index);
  finger.Press(row.Child("btn_Project"));
  Run(0.5);
  return row.Child("btn_Expense");
}

void ScreenTest::Press(std::string_view path) {
  finger.Press(path);
  Run(0.6);
}

void ScreenTest::DoubleTapOver(ui::Widget& upper, ui::Widget& lower) {
  const ui::Rect both = upper.BoundsInView().Within(lower.Bounds());
  ASSERT_FALSE(both.IsEmpty()) << upper.Path() << " does not lie over " << lower.Path();
  // The overlap is in view units and the tap in pixels, hence the scale. The hit test below rules
  // out a third widget lying on top there.
  const engine::Vec2 pixel = both.Centre() * upper.GetStage().Scale();
  ASSERT_TRUE(finger.CanPress(upper));
  ASSERT_TRUE(upper.GetStage().WidgetAt(pixel)->IsWithin(upper));
  finger.DoubleTapAt(pixel);
  Run(0.6);
}

std::string ScreenTest::Read(std::string_view path) const {
  // This reads hidden widgets too, so pair it with Sees where visibility matters.
  ui::Widget& widget = finger.Get(path);
  if (const auto* text = dynamic_cast<ui::Text*>(&widget)) return text->GetText();
  return widget.As<ui::Container>().Title();
}

std::string ScreenTest::Guide() const {
  const ui::Spotlight* guide = finger.ActiveGuide();
  return guide ? guide->Name() : "";
}

bool ScreenTest::Heard(std::string_view clip) const {
  return std::ranges::any_of(Audio.Played, [&](const auto& sound) { return sound.Name == clip; });
}

}  // namespace velmora
