/*
 * Play repeats turns until an ending, a row or a time is reached, and each turn does the most
 * pressing thing: endings and events first, then windows and reading, then shopping. Presses go
 * through the hands, while time passes through the sitting, which keeps the journal that all the
 * limits here are measured by. A turn that fails with OutOfReach is counted and tried again later.
 * CheckProgress ends a run that gets nowhere by throwing Stalled, with doing_ and last_failure_ as
 * its explanation.
 */
#include "tools/autoplay/player.h"

#include <algorithm>

#include "engine/core/format.h"
#include "story/chat_link.h"
#include "story/scripts.h"
#include "tools/autoplay/reading.h"

namespace velmora::autoplay {
namespace {

constexpr float kReadingSeconds = 0.45f;  // Two of these to a chat line.
constexpr float kLongestFrame = 10;
constexpr double kLongWaitSeconds = 150;  // A player does not sit through more than this.
constexpr double kMissileSeconds = 16;
constexpr double kStallSeconds = 3 * 3600;
constexpr double kEndingSeconds = 900;
constexpr int kRowsReadBack = 30;
constexpr int kMostFailures = 200;

}  // namespace

int Player::Play(const Plan& plan) {
  const Journal& log = sitting_.Log;
  // Counted from now, so a second call with the same plan plays on for as long again.
  const double stop_at = log.PlaySeconds + plan.Seconds;
  // Varied around the wish: 600 seconds gives a reopening after 300 to 900.
  const auto next_reopening = [&] { return log.PlaySeconds + plan.ReopenEvery * whim_.Range(0.5f, 1.5f); };
  double reopen_at = next_reopening();
  ending_ = -1;
  while (ending_ < 0 && Record().CurChatIndex < plan.UntilRow && log.PlaySeconds < stop_at) {
    if (plan.Until && plan.Until()) break;
    if (log.PlaySeconds >= reopen_at) {
      sitting_.Reopen();
      reopen_at = next_reopening();
    }
    if (plan.Idle) {
      doing_ = "pressing nothing";
      sitting_.Pass(platform::HeadlessPlatform::kFrameSeconds);
    } else {
      TakeTurn(plan);
    }
    // An idle run with a time limit ends by itself and may stand still; one without a limit needs
    // the check to end.
    if (!plan.Idle || plan.Seconds == Plan::kNever) CheckProgress();
  }
  return ending_;
}

void Player::TakeTurn(const Plan& plan) try {
  if (IsEnding()) {
    WatchTheEnding();
  } else if (!Record().IsStart || !Record().IsWarp) {
    // Before both flags are set there is nothing to press, so time alone passes.
    sitting_.Pass(kReadingSeconds);
  } else if (Record().CurPopEventIdnex != kNoEvent) {
    // Windows are cleared first, as one may lie over the event; the answer then follows on a later
    // turn.
    if (!hands_.ClearTheWay()) hands_.AnswerEvent(whim_.Range(0, 3));
  } else if (hands_.ClearTheWay() || Read()) {
    // That was the turn.
  } else if (plan.Language >= 0 && plan.Language != Record().Language) {
    hands_.ChooseLanguage(plan.Language);
  } else if (const auto wish = Record().PageCount > 2 ? NextWish(route_) : std::nullopt) {
    Pursue(*wish);
  } else {
    doing_ = "there is nothing to buy";
    WaitFor(Plan::kNever);
  }
  // Reached by a turn that did not throw, so failures_ counts failures in a row.
  failures_ = 0;
} catch (const OutOfReach& failure) {
  ++failures_;
  last_failure_ = failure.what();
  sitting_.Pass(kReadingSeconds);
}

// Answers the open choice, or unfolds a text that has just arrived.
bool Player::Read() {
  const int row = Record().CurChatIndex;
  if (CurrentLink() == chat_link::kChoice) {
    doing_ = "answering";
    // The three options end at the current row: at row 120 they are 118 to 120, and option 1 is
    // row 119. Where the route has no preference, chance decides.
    const int first = row - 2, option = route_.OptionAt(first);
    hands_.PressChatRow(first + (option >= 0 ? option : whim_.Range(0, 3)));
    return true;
  }
  for (const script::Fold& fold : script::Folds()) {
    // The crew line and the texts behind it. If the line is shown and is the one shown row among
    // them, the texts are still folded.
    const auto rows = std::span(State().AllChatItemInfo).subspan(fold.CrewLine, 1 + fold.Texts);
    const bool is_still_folded =
        rows.front()->IsShow && std::ranges::count(rows, true, &ItemInfoBase::IsShow) == 1;
    // Folds far back are left alone, which spares long scrolling for old texts.
    if (!is_still_folded || row - fold.CrewLine > kRowsReadBack) continue;
    doing_ = "unfolding a text";
    hands_.PressChatRow(fold.CrewLine);
    return true;
  }
  return false;
}

void Player::Pursue(const Wish& wish) {
  doing_ = "saving up for " + wish.ToString();
  if (wish.Cost > State().CurPower) return WaitFor(wish.Cost);
  doing_ = "trying to get " + wish.ToString();
  if (wish.What == Wish::Kind::Missile) {
    // One missile at a time: until the last has had its 16 seconds, a second passes and the wish
    // stands.
    if (sitting_.Log.PlaySeconds < missile_lands_at_) return sitting_.Pass(1);
    missile_lands_at_ = sitting_.Log.PlaySeconds + kMissileSeconds;
  }
  if (wish.What == Wish::Kind::Strike) {
    hands_.Strike(wish.Id);
  } else {
    hands_.Buy(wish.On, wish.Id);
  }
  // Not reached when a press throws, so failed attempts do not end a lull.
  sitting_.Log.NotePurchase();
}

void Player::WaitFor(double energy) {
  const double fixed_wait = FixedWaitLeft();
  // A player who means to lose the shield has to stay and see it fall.
  const bool must_stay = Record().StarEngaged && route_.NeglectsShieldAt == State().CurStarIndex;
  // Leaving skips the wait without playing it through.
  if (fixed_wait > kLongWaitSeconds && !must_stay) return sitting_.StayAway(fixed_wait);
  if (IsCrankingWorthIt() && sitting_.Hand.CanPress("btn_Main")) {
    // Three turns and a glance at the screen: two turns a second, all told.
    hands_.Crank(3);
    return sitting_.Pass(kReadingSeconds);
  }

  // Sleeps until the energy should be there: 40 missing at 20 a second is 2 seconds, while 500
  // missing would be 25 and is cut to 10. If the story does not wait, the pause is the shortest
  // one, so new lines are met as they come.
  double seconds = StoryWaits() ? (energy - State().CurPower) / IncomePerSecond() : 0;
  if (fixed_wait > 0) seconds = std::min(seconds, fixed_wait);
  sitting_.Pass(static_cast<float>(std::clamp<double>(seconds, kReadingSeconds, kLongestFrame)));
}

void Player::WatchTheEnding() {
  // Read now, because the new round begun below may reset it.
  const int ending = State().CurEndCreditIndex;
  const double give_up_at = sitting_.Log.PlaySeconds + kEndingSeconds;
  while (!hands_.BeginNewRound()) {
    if (sitting_.Log.PlaySeconds > give_up_at) throw Stalled("the credits never offer a new round");
    sitting_.Pass(0.1f);
  }
  if (!sitting_.Hand.WaitUntil([] { return Record().IsStart && Record().CurChatIndex > 0; }, 60)) {
    throw Stalled("the new round does not begin");
  }
  // Set once the new round is under way, so Play stops with the story running again.
  ending_ = ending;
}

void Player::CheckProgress() {
  const double now = sitting_.Log.PlaySeconds;
  // The introduction goes round and round for a player who never cranks.
  const int row = std::max(Record().CurChatIndex, chat_link::kFirstStoryRow - 1);
  // Any change of row counts, a step back included.
  if (std::exchange(last_row_, row) != row) last_progress_at_ = now;
  if (now - last_progress_at_ < kStallSeconds && failures_ < kMostFailures) return;
  if (failures_ > 0) {
    last_failure_ += "; within reach:";
    // Names what could have been pressed, which shows whether a window was in the way.
    for (const auto* button : sitting_.Hand.Pressable()) last_failure_ += " " + button->Name();
  }
  throw Stalled(
      engine::Format("the story stands at row {0}, star {1}, with {2:N0} energy and {3:N1} a second: {4}{5}",
                     Record().CurChatIndex, State().CurStarIndex, State().CurPower, State().TotalRates,
                     doing_, failures_ > 0 ? "; " + last_failure_ : ""));
}

}  // namespace velmora::autoplay
