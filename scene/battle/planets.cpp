/*
 * Takes damage off the planet's shield in the record and handles its breaking: the event is shown,
 * the shield and fortresses are restored, and a siege star also reports the failure.
 */
#include "scene/battle/planets.h"

#include "foundation/panel_base.h"
#include "foundation/tables/item_tables.h"
#include "scene/surroundings.h"
#include "state/table_rows.h"

namespace velmora {
namespace {

constexpr int kShieldBrokenEvent = 17;
constexpr int kShieldBrokenAchievement = 5;

void ReportFailure(int star) {
  AnalyticsLink& analytics = Data().Analytics();
  analytics.SendStat("MissionFailed_" + std::to_string(star));
  analytics.Track("missionFailed", {{"curMission", std::to_string(star) + "号星球"}});
  analytics.SendEvent("brakka_game_scenemap",
                      {{"sceneid", Record().SceneId()}, {"sceneresult", "结束"}, {"score", "失败"}});
}

}  // namespace

void Planets::UnderAttack(float value) {
  PlayerData& record = Record();
  if (!record.StarEngaged || record.StarDefence <= 0) return;
  record.StarDefence -= value;
  if (record.StarDefence > 0) return;

  // The pop event is raised while the record reads 0, not a negative rest. The excess is then
  // lost: a hit of 25 on a shield of 10 leaves the full maximum, not 15 less.
  record.StarDefence = 0;
  Data().ShowPopEvent(kShieldBrokenEvent);
  record.IsChoiceModeOne = true;
  record.StarDefence = record.MaxStarDefence;

  Data().SetFacilityCount(Facility::Fortress,
                          RowAt<BuildItemMaxNumData>(record.CurStarIndex).Max[FacilityKind::Fortress]);
  Data().Panel().RefreshBuildList();

  // On other stars the shield is restored without achievement or report.
  if (!IsSiegeStar(Data().CurStarIndex)) return;
  Data().GrantAchieve(kShieldBrokenAchievement);
  ReportFailure(Data().CurStarIndex);
}

}  // namespace velmora
