// What buying each project does.
#include <cstdint>
#include <string>

#include "engine/core/format.h"
#include "foundation/game_manager.h"
#include "state/conditions.h"
#include "state/data_manager.h"
#include "state/effects.h"

namespace velmora::script {
namespace {

using Game = DataManager&;

// The text is kept as a bare pointer until the effect runs, so it must be a literal or live as
// long as the script table.
Effect ReportStep(const char* step) {
  return Effect([=](Game game) { game.Analytics().Track("step", {{"curStep", step}}); });
}

// A project that was bought is left alone, and one still unbought is withdrawn. The test is made
// when the effect runs, not when the table is built.
Effect WithdrawUnbought(int project) { return If(!Bought(project), WithdrawProject(project)); }

// The upgrades of the first three stars; only the longer absences (2, 5 and 10) stay on sale.
Effect WithdrawRingUpgrades() {
  Effect all;
  for (int id = 0; id <= 20; ++id) {
    // The effect is nested one row at a time: each pass joins what there is so far with one more
    // withdrawal. Of the 21 rows from 0 to 20, three are passed over and 18 are withdrawn.
    if (id != 2 && id != 5 && id != 10) all = {all, WithdrawUpgrade(id)};
  }
  return all;
}

Effect FireMainDefence() {
  return Effect([](Game game) { game.Scene().FireMainDefence(); });
}

Effect Provoke(int civilisation) {
  // The state is tested when the effect runs, so a civilisation that is dead by then, or has an
  // attack under way, is left alone. The number is a position in AllCulture.
  return If(!Dead(civilisation) && !Attacking(civilisation),
            Effect([=](Game game) { game.AttackStart(*game.AllCulture[civilisation]); }));
}

struct Side {
  bool IsReaping;
  const char* Result;
};
constexpr Side kReaping{true, "收割"};
constexpr Side kSymbiosis{false, "共生"};
// The third way counts as not reaping, so Decide runs the symbiosis sequence and sends the
// symbiosis notice for it. Within these scripts the score sent to analytics is what tells the two
// apart.
constexpr Side kThirdWay{false, "嬗变"};

// The bigChoice event is limited to stars up to 5, while the other two reports go out for every
// star. The scene number comes from the record and not from the star argument: star 3 in round 2
// is 203. The time spent is counted from RoundStartTime.
void ReportChoice(Game game, int star, Side side) {
  constexpr int kLastReportedChoice = 5;
  game.UpLoadChoiceEvent(side.IsReaping);
  if (star <= kLastReportedChoice)
    game.Analytics().Track("bigChoice", {{"curChoice", engine::Format("开始抉择{0}", star)}});
  game.Analytics().SendEvent(
      "brakka_game_scenemap",
      {{"sceneid", game.CurData->SceneId()},
       {"sceneresult", "结束"},
       {"score", side.Result},
       {"costtime", static_cast<std::int64_t>(SecondsSince(game.CurData->RoundStartTime))}});
}

// The big choice of a star: the planet's sequence runs for `seconds`, and the story goes on at `chat_row`.
Effect Decide(int star, Side side, int seconds, int chat_row) {
  // FinishTime is set before the scene starts its sequence, and the notice below is given the same
  // number of seconds, so the two agree. Project 7, for example, sets 600, adds one to KillNum,
  // starts the reaping, moves the story to chat row 346, then reports the choice and requests the
  // notice with 600.
  const Effect begin([=](Game game) {
    game.CurData->FinishTime = static_cast<float>(seconds);
    if (side.IsReaping) {
      ++game.KillNum;
      game.Scene().Reaping();
    } else {
      game.Scene().Symbiosis();
    }
  });
  const Effect announce([=](Game game) {
    ReportChoice(game, star, side);
    GameManager::Instance().PushInfo(side.IsReaping ? PushType::Reaping : PushType::Symbiosis, seconds);
  });
  return {begin, Goto(chat_row), announce};
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, which InitActions relies
// on: its actions hold references to these effects. The keys are project rows. Row 67, the advert
// project, is absent because InitActions gives it an action of its own. The options of a choice
// withdraw one another, so a new option has to be added to its rivals too: of 36, 37 and 38, each
// withdraws the other two.
const ScriptTable& ProjectScripts() {
  // clang-format off
  static const ScriptTable kScripts = {
      {0, {TipOff(1), ReportStep("解锁首次扫描")}},
      {1, {TipOff(3), ReportStep("解锁防辐射遮罩")}},
      {2, {TipOff(5), ReportStep("解锁标准侦战模块I")}},
      {3, {TipOff(6)}},
      {4, {TipOff(7)}},
      {5, {TipOff(9), ReportStep("解锁星环启动器")}},
      {6, {StarChild(0), TipOff(11)}},
      {7, {TipOff(10), TipOff(11), WithdrawUnbought(6), WithdrawProject(8), Decide(1, kReaping, 600, 346)}},
      {8, {TipOff(10), TipOff(11), WithdrawUnbought(6), WithdrawProject(7), Decide(1, kSymbiosis, 3600, 363)}},
      {9, {TipOff(13), TipOff(15), ReportStep("解锁一号曲速航行")}},

      {10, {TipOff(17)}},
      {11, {TipOff(18)}},
      {12, {TipOff(20)}},
      {13, {WithdrawProject(14), TipOff(22), Decide(2, kReaping, 1080, 517)}},
      {14, {WithdrawProject(13), TipOff(22), Decide(2, kSymbiosis, 4800, 536)}},
      {15, {TipOff(24), TipOff(26)}},

      {16, {TipOff(28)}},
      {17, {TipOff(33)}},
      {18, {StarChild(1), TipOff(34)}},
      {19, {WithdrawUnbought(18), WithdrawProject(20), TipOff(34), TipOff(35), Decide(3, kReaping, 1500, 884)}},
      {20, {WithdrawUnbought(18), WithdrawProject(19), TipOff(34), TipOff(35), Decide(3, kSymbiosis, 6000, 911)}},
      {21, {TipOff(37), TipOff(39), TipOff(41), WithdrawRingUpgrades()}},

      {22, {TipOff(43)}},
      {23, {TipOff(45)}},
      {24, {TipOff(46)}},
      {25, {TipOff(49), Wait(60), Fleet({.A1 = 0, .A2 = 0, .A3 = 0, .Wings = false}), FireMainDefence()}},
      {26, {TipOff(50), Camera(1, 3)}},
      {27, {WithdrawProject(28), TipOff(51), Decide(4, kReaping, 3300, 1253)}},
      {28, {WithdrawProject(27), TipOff(51), Decide(4, kSymbiosis, 11400, 1275)}},
      {29, {TipOff(55)}},

      {30, {TipOff(60)}},
      {31, {TipOff(61)}},
      {32, {TipOff(63)}},
      {33, {TipOff(66), Wait(120), Fleet({.A0 = 0, .A1 = 0, .A2 = 0, .A3 = 0, .Wings = false}), FireMainDefence()}},
      {34, {TipOff(67)}},
      {35, {TipOff(68), StarChild(4)}},
      {36, {WithdrawUnbought(35), WithdrawProject(37), WithdrawProject(38), TipOff(68), TipOff(69), Decide(5, kReaping, 4800, 1781)}},
      {37, {WithdrawUnbought(35), WithdrawProject(36), WithdrawProject(38), TipOff(68), TipOff(69), Decide(5, kSymbiosis, 13200, 1804)}},
      {38, {WithdrawUnbought(35), WithdrawProject(36), WithdrawProject(37), TipOff(68), TipOff(69), Decide(5, kThirdWay, 15900, 1804)}},
      {39, {TipOff(74)}},

      {40, {TipOff(75)}},
      {41, {TipOff(79), Wait(120), Fleet({.A0 = 0, .A1 = 0, .A2 = 0, .A3 = 0, .Wings = false}), FireMainDefence()}},
      {42, {TipOff(80), Camera(1, 3)}},
      {43, {WithdrawProject(44), TipOff(81), Decide(6, kReaping, 2700, 2422)}},
      {44, {WithdrawProject(43), TipOff(81), Decide(6, kSymbiosis, 4800, 2453)}},
      {45, {TipOff(86)}},

      {46, {TipOff(87)}},
      {47, {TipOff(89)}},
      {48, {TipOff(90)}},
      {49, {TipOff(94), Upgrade(47)}},
      {50, {StarChild(7), TipOff(96)}},
      {51, {WithdrawProject(50), WithdrawProject(52), Decide(7, kReaping, 3600, 3066), TipOff(95), TipOff(96)}},
      {52, {WithdrawProject(50), WithdrawProject(51), Decide(7, kSymbiosis, 9600, 3086), TipOff(95), TipOff(96)}},
      {53, {TipOff(99), DismissCivilisations()}},

      {54, {TipOff(102)}},
      {55, {TipOff(104)}},
      {56, {TipOff(107)}},
      {57, {WithdrawProject(58), Decide(8, kReaping, 4800, 3541), TipOff(108)}},
      {58, {WithdrawProject(57), Decide(8, kSymbiosis, 9000, 3568), TipOff(108)}},
      {59, {DismissCivilisations()}},

      {60, {TipOff(113)}},
      {61, {TipOff(117)}},
      {62, {WithdrawProject(63), TipOff(118), Decide(9, kReaping, 7200, 4245)}},
      {63, {WithdrawProject(62), TipOff(118), Decide(9, kSymbiosis, 9900, 4271), Provoke(kGreatEnemy)}},
      {64, {TipOff(121)}},

      {65, {TipOff(123), WithdrawProject(66), Goto(4498)}},
      {66, {TipOff(123), WithdrawProject(65), Goto(4507)}},
  };
  // clang-format on
  return kScripts;
}

}  // namespace velmora::script
