// The game state: the live record, the lists built from it and the tables, and every rule that changes them.
// Each group of operations is implemented in the file named above it.
//
// After Init, CurData is one object for the whole run and has an entry for every table row, and a record of
// an All... list never moves. The exceptions are the civilisations and the chat lines added during play: they
// live in CurData and are replaced by a new round or a revert, so keep their ids, not their addresses.
//
// Nothing here draws. A change raises a NeedRefresh_ flag; the next frame brings the visible list up to date
// and asks the panel to redraw it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "foundation/singleton.h"
#include "state/action_table.h"
#include "state/analytics_link.h"
#include "state/bulletins.h"
#include "state/player_data.h"
#include "state/scene_link.h"
#include "state/screen_callbacks.h"

namespace velmora {

class PanelBase;
class SaveFiles;
class WeaponPlatformBase;

class DataManager : public T_SingleTonBase<DataManager>, public ScreenCallbacks {
 public:
  DataManager();
  ~DataManager();

  // ---- state/data_manager.cpp

  void SetScene(std::unique_ptr<SceneLink> scene) { scene_ = std::move(scene); }
  void SetAnalytics(std::unique_ptr<AnalyticsLink> analytics) { analytics_ = std::move(analytics); }
  SceneLink& Scene() const { return *scene_; }
  AnalyticsLink& Analytics() const { return *analytics_; }

  // Loads the save or starts a new game.
  void Init();
  // The frame step. Does nothing until the screen sets CurData->IsStart.
  void OnUpdata();

  // ---- state/saving.cpp

  // Saves, unless the ship is between stars. A failure is logged and leaves the old save whole.
  void RefreshData();
  // Begins a new round in the record. The caller goes on with the Reset... operations and RstCulture.
  void RstData();
  // Take the checkpoint, and return to it. Without one, returning only undoes the loss of the planet.
  void SaveRevertData();
  void ReadRevertData();

  // ---- state/read_xml.cpp

  // The XML text resource at that asset path, without its layout. Throws when it is missing or malformed.
  static std::string ReadXML(const std::string& path);

  // ---- state/voyage.cpp

  // A new day of the ship's calendar; saves.
  void RefreshTime(int year, int month, int day);
  void RefreshName(const std::string& name);
  // The arrival at a star.
  void RefreshCurStarIndex(int index);
  // The last star has no civilisations and no advert offers.
  void CloseMenus();
  // Recounts KillNum.
  void GetPlayerChoice();

  // ---- state/economy.cpp

  // Energy exists twice, here and in the record. These write both.
  void SetPower(double energy);
  void AddPower(double energy);
  // Adds energy that also counts as produced.
  void EarnPower(double energy);
  // Never refuses, and never leaves less than 0.
  void Pay(std::int64_t cost);
  // One tap.
  void ClickAdd();
  void UpdataRate();
  // Credits the time since CurData->LastTime.
  void OfflineEarnings();
  // The game goes to the background: the offline line and its offer are withdrawn.
  void ChoseOutLine();

  // ---- state/facilities.cpp

  // The facility in that row, which must not be a heading.
  Item_Project& FacilityAt(int row);
  const Item_Project& FacilityAt(int row) const;
  // Writes the count to the list and the record.
  void SetFacilityCount(int row, int count);
  // Prices the next unit and takes this star's limits.
  void RefreshBuildItemCostAndMax(Item_Project& facility, int row);
  void GetCurAndMaxCount(int row, int& count, int& max) const;
  void GetCurAndNeedCount(int row, int& count, int& need) const;
  // Radiation destroys one more robot in 40 seconds.
  void DoomRobot();

  // ---- state/purchases.cpp. The caller has made sure that the player can afford it.

  // Marks it owned, pays, withdraws the advert project if it stood beside this one, and runs its action.
  void BuyPlan(int id);
  // Marks it owned, pays and runs its action.
  void BuyUpgrade(int id);
  // Pays for one unit, counts it, grants the two achievements for building and, below the limit, prices the
  // next. The caller then runs its entry of BuildItemActions.
  void AddFacilityUnit(int row);
  // The advert project's video was watched: pays it out, withdraws it and runs its action.
  void ClaimAdvertPlan();

  // ---- state/adverts.cpp

  // The rewards: doubled production, an unlock point, half the offline gain, `seconds` of production.
  void AdvPlaySuc();
  void AdvUnlockSuc();
  void AddExOfflineEarn();
  void AddExRTEarn(int seconds);
  void AdvPlayFai();
  // Offers the multiplier, at most once in five minutes.
  void ShowAdvMul();
  void AdvDailyUpdate(std::string_view time_of_day);

  // ---- state/item_lists.cpp, state/item_texts.cpp

  // After RstData: build one list again and have it redrawn.
  void ResetPlanList();
  void ResetUpgradeList();
  void ResetBuildItem();
  void ResetChatItem();
  void ResetCollectList();
  void ResetLoggerList();
  void ResetStarMap();
  void RefreshAllList();
  // Storing the language in the record is the caller's.
  void ChangeLanguage(int index, bool is_init);

  // ---- state/unlocks.cpp

  void ShowPlanItem(int index, bool show);
  void ShowUpgradeItem(int index, bool show);
  void ShowBuildItem(int index, bool show);
  void ShowCollectItem(int index, bool show);
  void ShowloggerItem(int index, bool show);
  void ShowStarMap(int index, bool show);
  void ShowTip(int index, bool show);
  void ShowAchieve(int index);
  // ShowAchieve, unless it is already earned.
  void GrantAchieve(int index);
  void RefreshAchieve() { OnAchieveNew(); }

  // ---- state/bulletins.cpp

  void GetBulletinData(MailLink& mail);
  void GetBulletinSuc(const std::string& mails_json);
  static void GetBulletinFail(int /*code*/, const std::string& /*message*/) {}
  // Takes the notices of the build's "test.json", when there is one, without telling the screen.
  void TestData();

  // ---- story/chat_list.cpp, story/story_step.cpp, story/choices.cpp, story/endings.cpp

  // Showing a row makes it the story's current one and runs its script.
  void ShowChatItem(int index, bool show);
  // Adds a player line after row `insert_index`, or a system line at the end. The texts are keys.
  void AddChatImport(const std::string& info, ItemType type, int insert_index = 0,
                     const std::string& culture = {}, const std::string& tag = {},
                     const std::string& tag_info = {}, const std::string& obit = {});
  // The text that the button of a crew line opens and closes now. For some lines it depends on the reverts.
  int UnfoldedRow(int crew_line) const;
  // Arms and disarms the default answer of the open choice.
  void SetDelayAction(int default_choice, int default_answer, int delay);
  void ClearDelayAction();
  // The ending reached, or null before there is one. Reports it to analytics.
  const Info_EndCredits* GetCurEndCreditsInfo();
  void UpLoadChoiceEvent(bool is_reaping);

  // ---- story/pop_events.cpp

  // Offers an event: it shows by its odds, and only when no other waits.
  void ShowPopEvent(int index);

  // ---- story/civilisations.cpp

  void ShowCulture(int index, bool show);
  // Closes the civilisation window and hides them all.
  void DismissCultures();
  // Its attack sets off.
  void AttackStart(Info_Culture& culture);
  // Our strike sets off. The caller pays for it.
  void UnderAttackStart(Info_Culture& culture);
  // The war ring lost a cover.
  void DistoryACover();
  void RstCulture();
  // Reveals the trait that a civilisation shows after `tags_held` others, if there is one.
  void ShowTagEvent(int culture_id, int tags_held);

  // The panel on show. Before there is one, a panel that ignores every request.
  PanelBase& Panel() const;

  std::unique_ptr<PlayerData> CurData;     // Null until Init.
  std::unique_ptr<PlayerData> RevertData;  // The checkpoint, when there is one.

  // Copies of the record's fields. The date is the one loaded or reverted to.
  int CurStarIndex = 1;
  double CurPower = 0;
  std::string CurShipName;
  int CurYear = 0;
  int CurMonth = 0;
  int CurDay = 0;

  // Production per second.
  std::vector<float> CurRatas;       // Per facility row: of one unit.
  std::vector<float> FacilityRates;  // Per facility row: of all its units.
  float BuildRates = 0;              // Of all facilities.
  float TotalRates = 0;              // With boosts and multipliers.
  float ClickMultiple = 0;           // Raised by a tap; sinks back to 1.
  std::int64_t CurOffEaring = 0;     // The last offline gain.
  float Value_Power = 0;             // The energy from which the last 42 units are counted.

  bool IsAllowClick = false;
  bool IsReceiveNews = false;  // The chat is not the page on show.
  std::string NewInfo;         // Key of the newest line, for the news ticker.
  int KillNum = 0;             // The big choices decided for reaping.
  int CurEndCreditIndex = -1;  // The ending reached.

  // The current notices, as delivered and as shown, in the same order.
  std::vector<BulletinData> AllBulletinData;
  std::vector<BulletinInfo> AllBulletinInfo;

  // Kept by the screen for analytics.
  int TotalCheckLog = 0;
  int CurPageIndex = 0;
  std::array<int, 3> PageDurations{};

  // The full lists, by row id, and the visible ones in the order shown.
  std::vector<Item_Project> AllPlanItemInfo;
  std::vector<Item_Project*> CurPlanItemInfo;
  std::vector<Item_Project> AllUpgradeItemInfo;
  std::vector<Item_Project*> CurUpgradeItemInfo;
  std::vector<std::unique_ptr<ItemInfoBase>> AllBuildItemInfo;
  std::vector<ItemInfoBase*> CurBuildItemInfo;
  std::vector<std::unique_ptr<ItemInfoBase>> AllChatItemInfo;
  std::vector<ItemInfoBase*> CurChatItemInfo;
  std::vector<Item_Collect> AllCollectItemInfo;
  std::vector<Item_Collect*> CurCollectItemInfo;
  std::vector<Item_Logger> AllLoggerItemInfo;
  std::vector<Item_Logger*> CurLoggerItemInfo;
  std::vector<Info_Culture*> AllCulture;
  std::vector<Info_Culture*> CurCulture;  // At most kMostCulturesShown.
  std::vector<Item_StarMap> AllStarMapItemInfo;
  std::vector<Item_PopEvent> AllPopEventInfo;
  std::vector<Item_Achievement> AllAchieve;
  std::vector<Info_Unlock> AllUnlockInfo;
  std::vector<Info_EndCredits> AllEndCredits;
  std::map<int, Info_Tag> AllTags;
  std::vector<std::string> AllStarInfos;
  std::vector<std::string> AllTipInfos;

  bool NeedRefresh_Plan = true;
  bool NeedRefresh_Upgrade = true;
  bool NeedRefresh_Build = true;
  bool NeedRefresh_Chat = true;
  bool NeedRefresh_Collect = true;
  bool NeedRefresh_Logger = true;
  bool NeedRefresh_Culture = true;
  bool NeedRefresh_CulturePanel = false;  // Cleared by the screen.

  // What a purchase, a chat option, an unfold button or an event's button does, and what a chat row waits
  // for.
  ActionTable PlanItemActions;
  ActionTable UpgradeItemActions;
  ActionTable BuildItemActions;
  ActionTable ChatItemActions;
  ActionTable AllPopBtnClick_1, AllPopBtnClick_2, AllPopBtnClick_3;
  std::map<int, std::function<bool()>> ChatItemStateBack;

  // The live weapon platforms of each side, by threat level. They add and remove themselves.
  using PlatformLists = std::array<std::vector<engine::Handle<WeaponPlatformBase>>, 4>;
  PlatformLists AttackPlatform;
  PlatformLists DefencePlatform;

 private:
  // state/data_manager.cpp
  void AdoptRecord();
  void UpgradeOldSave();

  // state/saving.cpp
  void Load();
  void SetInitDate();
  void ReInit(const PlayerData& data);
  void LeaveTimeline();
  void SparePlanet();
  void RestoreView();

  // state/voyage.cpp
  void ClearOutBuildCounts();
  void ReachLastStar();

  // state/economy.cpp
  void Produce();
  void RunDownBoosts();
  void PostOfflineLine();
  void OpenOfflineAdvOffer();

  // state/facilities.cpp
  void OnRobotLossTimer();
  void OnLoadRobotLossTimer();
  void RearmRobotLosses();

  // state/purchases.cpp
  void InitActions();
  void WithdrawAdvertPlan();

  // state/item_lists.cpp: fill a full list from its table and the record, and list what it shows.
  void InitAllPlanItem();
  void InitAllUpgradeItem();
  void InitAllBuildItem();
  void InitAllCollectItem();
  void InitAllLoggerItem();
  void InitAllStarMap();
  void InitAchieve();
  void InitUnlockInfo();
  // All of the lists that change with the timeline.
  void InitTimelineLists();

  // state/item_texts.cpp
  void ResetAllList();
  void RefreshPlanItemTextInfo();
  void RefreshUpgradeItemTextInfo();
  void RefreshBuildItemTextInfo();
  void RefreshChatItemTextInfo();
  void RefreshCollectItemTextInfo();
  void RefreshLoggerItemTextInfo();
  void InitStarInfos();
  void InitTipInfos();

  // state/unlocks.cpp
  void InitTipShow();
  void JoinTips();
  void ReportTask(const char* type, int id, const std::string& name);

  // state/visible_lists.cpp: derive a list's flags and, when its refresh flag is set, its visible list.
  void UpdataPlanItemInfo();
  void UpdataUpgradeItemInfo();
  void UpdataBuildItemInfo();
  void UpdataCollectItemInfo(bool is_init);
  void UpdataCLoggerItemInfo();
  void RefreshCurPlanItem();
  void RefreshCurUpgradeItem();
  void RefreshCurBuildItem();
  void RefreshCurCollectItem(bool is_init);
  void RefreshCurLoggerItem();

  // story/chat_list.cpp
  void InitAllChatItem();
  void UpdataChatItemInfo();
  void RefreshCurChatItem();
  bool InsertChatItem();
  void SetChatRowShown(int index, bool show);

  // story/story_step.cpp
  void InitGates();
  void UpdataActions();
  void StepRow(int row);
  void StepIntro(int row);
  void RestartIntro();
  void ScheduleStep(std::function<void()> step);

  // story/choices.cpp
  void InitChatActions();
  void Answer(int option, int last_option, int branch);
  void Unfold(int crew_line);

  // story/pop_events.cpp, story/endings.cpp
  void InitAllPopBtnEvent();
  void InitAllPopEvent();
  void SetPop();
  void InitEndCredits();

  // story/civilisations.cpp
  void InitTag();
  void InitCulture(bool is_rst);
  void RefreshCulture();
  void UpdataCulture();
  void ShowTag(int culture_id, int tag_id);
  void AttackArrive(Info_Culture& culture);
  void OnWarRingAttackEnd();
  void UnderAttackArrive(Info_Culture& culture);

  static constexpr float kIntroPause = 5;

  std::unique_ptr<SceneLink> scene_;
  std::unique_ptr<AnalyticsLink> analytics_;
  std::unique_ptr<SaveFiles> files_;

  // A timer's callback may already be on its way when it is called off. So each carries the serial number it
  // was armed under, and does nothing once that has moved on.
  unsigned step_serial_ = 0;
  unsigned answer_serial_ = 0;
  bool is_reg_ = false;              // A delayed story step is pending.
  float intro_timer_ = kIntroPause;  // Seconds left of the introduction's pause.

  std::optional<double> org_open_time_;                         // The play time of the last multiplier offer.
  std::array<float, kMostCulturesShown> culture_tag_timers_{};  // By position in CurCulture.
};

}  // namespace velmora
