// The rules on their own, on the real tables: no screen, no 3D scene and no services, but stand-ins that note
// what they are asked. The scene's stand-in also keeps the promises that the story waits for.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "foundation/audio_manager.h"
#include "foundation/game_manager.h"
#include "foundation/timer_manager.h"
#include "foundation/ui_manager.h"
#include "platform/headless/headless_platform.h"
#include "state/data_manager.h"

namespace testing_support {

using velmora::DataManager;
using velmora::PlayerData;
using Notes = std::vector<std::string>;

struct NotingPanel : velmora::PanelBase {
  explicit NotingPanel(Notes& notes) : Asked(notes) {}
  void Init() override {}
  // Only stores the number of pages, without a note, so tests read it from PageCount.
  void RefreshPageList(int pages, bool /*now*/) override {
    DataManager::Instance().CurData->PageCount = pages;
  }
  void RefreshPlanList() override { Asked.emplace_back("redraw projects"); }
  void RefreshBuildList() override { Asked.emplace_back("redraw facilities"); }
  void RefreshChatList() override { Asked.emplace_back("redraw chat"); }
  Notes& Asked;
};

struct NotingScene : velmora::SceneLink {
  explicit NotingScene(Notes& notes) : Asked(notes) {}
  static PlayerData& Data() { return *DataManager::Instance().CurData; }

  void Reaping() override { BeginSequence("reaping"); }
  void Symbiosis() override { BeginSequence("symbiosis"); }
  // CompletionTimes receives the moment of the start. The sequence is complete once more than
  // FinishTime seconds have passed since: with 600, not yet at 600 exactly.
  void BeginSequence(const char* name) {
    Asked.emplace_back(name);
    Data().CompletionTimes = velmora::NowText();
  }
  bool IsSequenceComplete() const override {
    return velmora::SecondsSince(Data().CompletionTimes) > Data().FinishTime;
  }
  // The next star is worked out when the 12 seconds are over, not when the jump begins. It becomes
  // current before IsWarp turns true, so whoever waits for the flag finds the new star in place.
  void WarpJump() override {
    Data().IsWarp = false;
    velmora::After(12, [] {
      DataManager::Instance().RefreshCurStarIndex(Data().CurStarIndex + 1);
      Data().IsWarp = true;
    });
  }
  void LaunchMissile(const std::string& path, glm::vec3 /*position*/) override {
    Asked.push_back(path);
    // While a target is shown, a launch counts as a hit at once; there is no flight time.
    if (Data().IsShowTar) ++Data().CurHitNum;
  }
  void SetWaves(const velmora::AvangerNum& w) override {
    Asked.push_back(
        engine::Format("waves {0} {1} {2} {3}", w.OpenNum_A0, w.OpenNum_A1, w.OpenNum_A2, w.OpenNum_A3));
  }
  void FireMainDefence() override { Asked.emplace_back("fire"); }
  void WarRingUnderAttack(std::function<void()> /*on_dead*/) override { Asked.emplace_back("hit"); }
  void ResetForRevert() override { Asked.emplace_back("reset scene"); }
  Notes& Asked;
};

struct NotingAnalytics : velmora::AnalyticsLink {
  explicit NotingAnalytics(Notes& notes) : Asked(notes) {}
  // The values follow the name as JSON with no space between, as in `end{"curEnd":...}`. Tests
  // have to match the whole string.
  void Track(const std::string& event, const engine::Properties& values) override {
    Asked.push_back(event + engine::ToJson(values));
  }
  void SendEvent(const std::string& label, const engine::Properties& values) override {
    Track(label, values);
  }
  void SendStat(const std::string& id) override { Asked.push_back(id); }
  Notes& Asked;
};

class RulesRig : public platform::HeadlessPlatform {
 public:
  static DataManager& Game() { return DataManager::Instance(); }
  static PlayerData& Data() { return *Game().CurData; }

  // Starts the rules from the files, as far as the moment when play begins. A running game is dropped first.
  void Open(std::uint64_t seed = 1, engine::Files* files = nullptr) {
    // Asked is not cleared, so notes from before a reopening are still counted after it.
    Drop();
    engine_.emplace(engine::Platform{Time, files ? *files : Disk, Audio, Screen, Phone, Chance, Device},
                    seed);
    BuildFoundation();
    Game().SetScene(std::make_unique<NotingScene>(Asked));
    Game().SetAnalytics(std::make_unique<NotingAnalytics>(Asked));
    Game().Init();
    // PanelDic owns the panel, and CurPanel only points to it.
    auto& panel = velmora::UIManager::Instance().PanelDic["noting"] = std::make_unique<NotingPanel>(Asked);
    velmora::UIManager::Instance().CurPanel = panel.get();
    Game().SetStarInfo([](const std::string&) {});
    Data().IsStart = true;
  }
  void Drop() { engine_.reset(); }
  void SaveAndReopen(double seconds_away = 0) {
    Game().RefreshTime(Data().CurYear, Data().CurMonth, Data().CurDay);
    // No frame runs between the jump and the reopening, so the old game does not act on the time
    // away. Open() is called with its defaults: a game opened with another seed or other files
    // comes back with seed 1 on Disk.
    Time.Jump(seconds_away);
    Open();
  }

  void Step(float seconds = kFrameSeconds) {
    Frame(seconds);
    // The timers run after the clock has moved and before the rules update, so the update sees
    // what they changed in the same frame.
    velmora::TimerManager::Instance().TimerUpdata();
    Game().OnUpdata();
  }
  void Play(double seconds, float frame_seconds = 0.1F) {
    // Rounded, not cut off: 0.1F is slightly more than a tenth, so 2 seconds divide into just
    // under 20 frames, and truncation would lose one.
    for (auto frames = std::llround(seconds / frame_seconds); frames > 0; --frames) Step(frame_seconds);
  }

  // What the screen does for a new round.
  void NewRound() {
    DataManager& game = Game();
    // The player's data is reset before the lists, and IsStart is set at the end as in Open().
    game.RstData();
    game.ResetPlanList();
    game.ResetUpgradeList();
    game.ResetBuildItem();
    game.ResetChatItem();
    game.ResetCollectList();
    game.ResetLoggerList();
    game.ResetStarMap();
    game.RstCulture();
    Data().IsStart = true;
  }
  // Each unit takes both calls, first the count and then the row's action. Nothing happens for
  // zero or fewer units.
  static void Build(int facility, int units = 1) {
    for (; units > 0; --units) {
      Game().AddFacilityUnit(facility);
      Game().BuildItemActions.Run(facility);
    }
  }
  // Arrives at once, without the 12 seconds of WarpJump().
  static void ArriveAt(int star) {
    Game().RefreshCurStarIndex(star);
    Data().IsWarp = true;
  }

  std::string PathOf(const std::string& file) const { return Device.DataFolder + file; }
  std::ptrdiff_t TimesAsked(const std::string& note) const { return std::ranges::count(Asked, note); }

  Notes Asked;

 private:
  void BuildFoundation() {
    using namespace velmora;
    // The object starts inactive and is switched on below, once its children and audio sources are
    // in place.
    engine::Node& root = engine::SceneRoot().AddChild("GameManager", false);
    auto& manager = engine::GetOrAddComponent<GameManager>(root);
    root.AddChild("Spare");
    engine::GetOrAddComponent<engine::UiCamera>(root.AddChild("UiCamera"));
    AudioManager::Instance().Audio_BG =
        &engine::GetOrAddComponent<engine::AudioSource>(root.AddChild("Music"));
    AudioManager::Instance().Audio_Ending =
        &engine::GetOrAddComponent<engine::AudioSource>(root.AddChild("Ending"));
    root.SetActive(true);
    manager.BecomeInstance();
    manager.Volumes = {[] { return 1.0F; }, [] { return 1.0F; }};
    manager.SendNotification = [this](const LocalNotification& note) {
      // Notes the whole seconds left until delivery, with grouped digits: 15900 becomes "15,900".
      Asked.push_back(engine::Format("notify in {0:N0}", note.DeliveryTime - Time.LocalNow()));
    };
    TimerManager::Instance().Init(20);
  }

  std::optional<engine::Engine> engine_;
};

// The ids of a visible list.
std::vector<int> Ids(const auto& list) {
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const auto* record : list) ids.push_back(record->ID);
  return ids;
}

}  // namespace testing_support
