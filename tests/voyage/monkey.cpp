/*
 * Plays the game at random: presses, swipes, typing, window sizes, absences and awkward adverts.
 * Romp repeats DoSomething until enough play time has passed, and DoSomething picks one deed from
 * a weighted table. Pointer and key deeds post events and then let a frame pass; buying and
 * striking go through Try and the sitting's own hand. Counts of the videos and shares already
 * dealt with are kept, so that only new ones get a reaction.
 */
#include "tests/voyage/monkey.h"

#include "engine/ui/main_stage.h"
#include "tools/autoplay/hands.h"
#include "tools/autoplay/reading.h"

namespace velmora::autoplay {
namespace {

namespace ui = engine::ui;
using engine::Key;
using engine::Vec2;
using engine::VideoEvent;

constexpr const char* kRestartButton = "btn_ConfirmRst";

// A deed of several presses, which is given up when something gets in the way.
bool Try(Finger& finger, const std::function<void(Hands&)>& deed) try {
  Hands hands(finger);
  // Clears up to four covers, with 0.3 s after each. The handler belongs to the whole function, so
  // OutOfReach from here or from the deed gives false; other exceptions pass through.
  for (int covers = 0; covers < 4 && hands.ClearTheWay(); ++covers) finger.Wait(0.3f);
  deed(hands);
  return true;
} catch (const OutOfReach&) {
  return false;
}

}  // namespace

void Monkey::Romp(double seconds) {
  const glm::ivec2 size = machine_.Screen.Pixels;
  platform::ScriptedSdk& sdk = machine_.Phone.Sdk();
  videos_ended_ = sdk.VideosShown;
  for (const double end = sitting_.Log.PlaySeconds + seconds; sitting_.Log.PlaySeconds < end;) {
    DoSomething();
    // The share sheet sends the game to the background, and a game that has quit is started again.
    const std::size_t shares = machine_.Phone.Sharing().Opened.size();
    if (std::exchange(shares_ended_, shares) != shares) sitting_.StayAway(dice_.Range(0.f, 20.f));
    if (engine::Current().IsQuitting()) sitting_.Reopen();
  }
  // Must come before ShowReports is put back, since it looks at the last report to tell whether a
  // video is still open.
  EndTheVideo();
  sdk.LoadError.reset();
  sdk.ShowReports = platform::ScriptedSdk().ShowReports;
  machine_.Screen.Pixels = size;
  Frame();
}

void Monkey::DoSomething() {
  struct Habit {
    int PerThousand;
    void (Monkey::*Do)();
  };
  static constexpr Habit kHabits[] = {
      {520, &Monkey::PressAButton},  {20, &Monkey::BuyAnything},
      {20, &Monkey::StrikeAnyone},   {100, &Monkey::PressAnywhere},
      {50, &Monkey::PressTwoAtOnce}, {20, &Monkey::Hold},
      {70, &Monkey::Swipe},          {40, &Monkey::Wheel},
      {30, &Monkey::Type},           {15, &Monkey::Resize},
      {40, &Monkey::Wait},           {10, &Monkey::StayAway},
      {2, &Monkey::Reopen},          {13, &Monkey::UpsetTheAdverts},
      {30, &Monkey::EndTheVideo},    {20, &Monkey::Draw},
  };
  // With a text field in focus it types six times in ten; otherwise the table decides as usual.
  if (ui::TheStage().Focus() && dice_.Value() < 0.6f) return Type();
  int roll = dice_.Range(0, 1000);
  for (const Habit& habit : kHabits) {
    // The shares add up to 1000, so some habit takes the roll. A roll of 545 falls to 25, then 5,
    // then -15, which makes it StrikeAnyone.
    if ((roll -= habit.PerThousand) < 0) return (this->*habit.Do)();
  }
}

void Monkey::PressAButton() {
  const Vec2 pixel = AnyButton();
  // Now and then a double or triple tap.
  do {
    Post(Event::PointerDown, pixel);
    Frame();
    Post(Event::PointerUp, pixel);
    Frame();
  } while (dice_.Value() < 0.15f);
}

// Whether or not it can pay, or the crew has had its say.
void Monkey::BuyAnything() {
  const auto shelf = static_cast<Shelf>(dice_.Range(0, 3));
  const auto buy_one_of = [&](const auto& rows) {
    if (rows.empty()) return;
    const ItemInfoBase* row = OneOf(rows);
    // Rows of another type are passed over. The ID is copied, as Try may let time pass before the
    // deed runs, and the row is then no longer needed.
    if (row->As<Item_Project>())
      Try(sitting_.Hand, [&, id = row->ID](Hands& hands) { hands.Buy(shelf, id); });
  };
  if (shelf == Shelf::Facilities) return buy_one_of(State().CurBuildItemInfo);
  buy_one_of(shelf == Shelf::Projects ? State().CurPlanItemInfo : State().CurUpgradeItemInfo);
}

void Monkey::StrikeAnyone() {
  if (State().CurCulture.empty()) return;
  // Counts a strike only when the deed ran to its end.
  if (Try(sitting_.Hand, [id = OneOf(State().CurCulture)->ID](Hands& hands) { hands.Strike(id); })) ++Strikes;
}

void Monkey::PressAnywhere() {
  Tap(AnyPixel());
  Frame();
}

// No frame passes between the taps, so all four events are posted before the game moves on.
void Monkey::PressTwoAtOnce() {
  Tap(AnyButton());
  Tap(AnyButton());
  Frame();
}

// The game may go to the background, or the window change, under the finger.
void Monkey::Hold() {
  const Vec2 pixel = AnyButton();
  Post(Event::PointerDown, pixel);
  Wait();
  if (dice_.Value() < 0.2f) StayAway();
  if (dice_.Value() < 0.2f) Resize();
  // The pixel dates from before the hold, so after a resize it may lie outside the screen.
  Post(Event::PointerUp, pixel);
  Frame();
}

void Monkey::Swipe() {
  const Vec2 from = dice_.Value() < 0.5f ? AnyButton() : AnyPixel();
  // Stretches the target to a fifth beyond each edge: on a width of 1000 it runs from -200 to
  // 1200.
  const Vec2 to = AnyPixel() * 1.4f - Vec2(machine_.Screen.Pixels) * 0.2f;
  Post(Event::PointerDown, from);
  for (int move = 1, moves = dice_.Range(1, 6); move <= moves; ++move) {
    Post(Event::PointerMove, glm::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    Frame();
  }
  Post(Event::PointerUp, to);
  Frame();
}

void Monkey::Wheel() {
  engine::Current().Post(
      {.Kind = Event::Wheel, .Position = AnyPixel(), .WheelNotches = {0, dice_.Range(-30.f, 30.f)}});
  Frame();
}

void Monkey::Type() {
  // Among them are markup, stray placeholders, a combining accent and bytes that are not UTF-8:
  // 0xFF occurs nowhere in it, and 0xE4 0xB8 is a character cut short.
  static constexpr const char* kTexts[] = {"Ark",
                                           " ",
                                           "远航者",
                                           "🚀",
                                           "{0}{1}{",
                                           "[color=#f00]<b>",
                                           "%s%n",
                                           "\"\\\n",
                                           "e\u0301\u200D",
                                           "سفينة",
                                           "\xFF\xE4\xB8",
                                           "",
                                           "a name that is far longer than any ship could wear on its side"};
  const int roll = dice_.Range(0, 5);
  if (roll < 2) {
    // Range leaves out its upper end, so the + 1 lets Key::End come up.
    const auto key =
        static_cast<Key>(dice_.Range(static_cast<int>(Key::Escape), static_cast<int>(Key::End) + 1));
    engine::Current().Post({.Kind = Event::KeyDown, .Pressed = key});
  } else {
    engine::Current().Post({.Kind = roll == 2 ? Event::Composition : Event::Text, .Text = OneOf(kTexts)});
  }
  Frame();
}

void Monkey::Resize() {
  static constexpr glm::ivec2 kSizes[] = {{540, 960}, {540, 960},  {1080, 2400}, {1920, 1080}, {768, 1024},
                                          {180, 180}, {3840, 200}, {180, 2000},  {1, 1}};
  machine_.Screen.Pixels = OneOf(kSizes);
  Frame();
}

void Monkey::Wait() {
  for (int frames = dice_.Range(1, 25); frames > 0; --frames) Frame();
}

void Monkey::StayAway() {
  static constexpr double kSeconds[] = {0, 1, 5, 30, 130, 700, 4 * 3600};
  sitting_.StayAway(OneOf(kSeconds));
}

void Monkey::Reopen() {
  if (!MayReopen) return;
  // The video dies with the game.
  videos_ended_ = machine_.Phone.Sdk().VideosShown;
  sitting_.Reopen();
}

// From now on videos do not load, are over at once, or run until EndTheVideo.
void Monkey::UpsetTheAdverts() {
  // Ends a video left open under the old mood, while ShowReports can still tell that it is open.
  EndTheVideo();
  platform::ScriptedSdk& sdk = machine_.Phone.Sdk();
  const int mood = dice_.Range(0, 4);
  sdk.LoadError = mood == 0 ? std::optional(engine::SdkError{}) : std::nullopt;
  sdk.ShowReports = platform::ScriptedSdk().ShowReports;
  // Moods 2 and 3 send no close, which leaves the video running; mood 1 keeps the default reports.
  if (mood > 1) sdk.ShowReports = {VideoEvent::Show, VideoEvent::PlayStart};
}

void Monkey::EndTheVideo() {
  const platform::ScriptedSdk& sdk = machine_.Phone.Sdk();
  // Nothing to do unless a video was shown since the count was last brought up to date; the
  // exchange does that either way.
  if (std::exchange(videos_ended_, sdk.VideosShown) == sdk.VideosShown) return;
  // The video has already closed by itself, and a second close must not follow.
  if (sdk.ShowReports.back() == VideoEvent::PlayClose) return;
  static constexpr VideoEvent kOutcomes[] = {VideoEvent::Reward, VideoEvent::Reward, VideoEvent::PlaySkip,
                                             VideoEvent::PlayError};
  sdk.Report(OneOf(kOutcomes));
  sdk.Report(VideoEvent::PlayClose);
  Frame();
}

void Monkey::Draw() { ui::TheStage().Paint(); }

Vec2 Monkey::AnyPixel() { return Vec2{dice_.Value(), dice_.Value()} * Vec2(machine_.Screen.Pixels); }

Vec2 Monkey::AnyButton() {
  ui::Widget* chosen = nullptr;
  float weights = 0;
  for (ui::Widget* button : sitting_.Hand.Pressable()) {
    // A button not yet chosen weighs 1, and one chosen three times 1/4, which steers the presses
    // towards the neglected ones. Buttons that share a name share the count.
    const float weight = 1 / static_cast<float>(1 + PressesOn(button->Name()));
    // Picks by weight in one pass: with weights 1 and 1/4 the second button replaces the first
    // when the draw times 1.25 is at most 0.25, one time in five. The first button is taken for
    // certain, so null means that there was none.
    if (dice_.Value() * (weights += weight) <= weight) chosen = button;
  }
  if (!chosen) return AnyPixel();
  ++presses_[chosen->Name()];
  return ui::TheStage().ScreenCentre(*chosen);
}

void Monkey::Post(Event kind, Vec2 pixel) {
  if (kind == Event::PointerDown && !MayRestart) {
    const ui::Widget* target = ui::TheStage().WidgetAt(pixel);
    // Only the press is dropped; the release that follows is still posted.
    if (target && target->Name() == kRestartButton) return;
  }
  engine::Current().Post({.Kind = kind, .Position = pixel});
}

void Monkey::Tap(Vec2 pixel) {
  Post(Event::PointerDown, pixel);
  Post(Event::PointerUp, pixel);
}

// From a frame at the full rate to the longest that the desktop lets one be.
void Monkey::Frame() { sitting_.Pass(dice_.Range(platform::HeadlessPlatform::kFrameSeconds, 1.f / 3)); }

}  // namespace velmora::autoplay
