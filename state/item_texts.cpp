// The texts that the records hold translated: set when a list is built, and again when the language changes.
#include "engine/core/format.h"
#include "foundation/language.h"
#include "foundation/tables/archive_tables.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/story_tables.h"
#include "foundation/ui_manager.h"
#include "foundation/util.h"
#include "state/data_manager.h"
#include "state/table_rows.h"

namespace velmora {
namespace {

using Util::ToLanguageText;

// The pattern and both inserts are keys. Each is translated before the inserts go into the
// pattern, so a language can place them where its grammar wants.
std::string WithInserts(const std::string& key, const auto& row) {
  return engine::Format(ToLanguageText(key), ToLanguageText(row.Insert_0), ToLanguageText(row.Insert_1));
}

}  // namespace

void DataManager::ChangeLanguage(int index, bool is_init) {
  MultiLanguageCtrl::Instance().ChangeLanguagePack(static_cast<PlatLanguage>(index));
  // At start-up only the language pack is switched, since the list builders fetch their texts
  // themselves.
  if (!is_init) ResetAllList();
}

void DataManager::ResetAllList() {
  // Without a panel nothing is refreshed, and the records keep their present texts until the next
  // call or build.
  if (!UIManager::Instance().CurPanel) return;
  RefreshPlanItemTextInfo();
  RefreshUpgradeItemTextInfo();
  RefreshBuildItemTextInfo();
  RefreshChatItemTextInfo();
  RefreshCollectItemTextInfo();
  RefreshLoggerItemTextInfo();
  // Star and tip texts are translated before the steps below use them: OnStarInfoChange is handed
  // an entry of AllStarInfos and would otherwise get the old language. The star map, the
  // achievements and the unlock steps are not refreshed above because their records hold keys.
  InitStarInfos();
  InitTipInfos();
  if (CurData->TipNewIndex >= 0) JoinTips();
  OnStarInfoChange(AllStarInfos[CurData->CurStarInfoIndex]);
  Panel().RefreshPageList(CurData->PageCount, false);
}

void DataManager::RefreshPlanItemTextInfo() {
  for (Item_Project& project : AllPlanItemInfo) {
    const auto& row = RowAt<PlanItemData>(project.ID);
    project.ProjectName = ToLanguageText(row.ProjectName);
    project.ProjectContent = ToLanguageText(row.ProjectContent);
  }
}

void DataManager::RefreshUpgradeItemTextInfo() {
  for (Item_Project& upgrade : AllUpgradeItemInfo) {
    const auto& row = RowAt<UpgradeItemData>(upgrade.ID);
    upgrade.ProjectName = ToLanguageText(row.ProjectName);
    upgrade.ProjectContent = WithInserts(row.ProjectContent, row);
  }
}

void DataManager::RefreshBuildItemTextInfo() {
  for (const auto& record : AllBuildItemInfo) {
    const auto& row = RowAt<BuildItemData>(record->ID);
    // The kind decides which texts there are: a heading has a title alone, a facility a name and a
    // description.
    if (auto* heading = record->As<Item_Title>()) {
      heading->TitleText = ToLanguageText(row.ProjectName);
    } else {
      FacilityAt(row.ID).ProjectName = ToLanguageText(row.ProjectName);
      FacilityAt(row.ID).ProjectContent = ToLanguageText(row.ProjectContent);
    }
  }
}

void DataManager::RefreshChatItemTextInfo() {
  for (const auto& record : AllChatItemInfo) {
    // The other chat lines hold keys that are translated when drawn. A folded text holds finished
    // words, so its row has to be read again.
    if (record->CurType != ItemType::Item_TxtContent) continue;
    record->As<Item_TxtContent>()->CurChatInfo = ToLanguageText(RowAt<ChatItemData>(record->ID).CurChatInfo);
  }
}

void DataManager::RefreshCollectItemTextInfo() {
  for (Item_Collect& child : AllCollectItemInfo) {
    const auto& row = RowAt<CollectItemData>(child.ID);
    child.Title = ToLanguageText(row.Title);
    child.ProjectLabel = ToLanguageText(row.ProjectLabel);
    child.ProjectContent = ToLanguageText(row.ProjectContent);
  }
}

void DataManager::RefreshLoggerItemTextInfo() {
  for (Item_Logger& entry : AllLoggerItemInfo) {
    const auto& row = RowAt<LogItemData>(entry.ID);
    entry.Title = ToLanguageText(row.Title);
    entry.ProjectContent = ToLanguageText(row.ProjectContent);
  }
}

void DataManager::InitStarInfos() {
  AllStarInfos.resize(RowCount<StarInfo>());
  // These texts carry no ID. The position in the list is the table row, and CurStarInfoIndex
  // counts on that order.
  for (int id = 0; std::string & text : AllStarInfos)
    text = ToLanguageText(RowAt<StarInfo>(id++).StarInfoString);
}

void DataManager::InitTipInfos() {
  AllTipInfos.resize(RowCount<TipInfo>());
  for (int id = 0; std::string & text : AllTipInfos) {
    const auto& row = RowAt<TipInfo>(id++);
    // The inserts are baked into the finished text, so a change of language has to build the whole
    // tip again.
    text = WithInserts(row.Info, row);
  }
}

}  // namespace velmora
