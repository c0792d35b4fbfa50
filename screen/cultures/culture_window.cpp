/*
 * Shows one civilisation, remembered by its ID in CurDeterIndex and looked up afresh through Shown
 * for each use, so that changes of the list cannot leave an old pointer behind. SetCultureWin
 * draws everything, on opening and on each refresh, while Update moves only the countdowns and the
 * strike button from frame to frame. CurDeterIndex also tells whether the window is open, and
 * ShowDeterWin must therefore run before it changes. A strike takes two clicks, ArmStrike and then
 * FireStrike, which pays for it and closes the window through the menu.
 */
#include "screen/cultures/culture_window.h"

#include <algorithm>

#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

// The pages of Ctr_AttackState.
constexpr int kSafe = 0;
constexpr int kArmed = 1;

constexpr int kTagLabels = 8;
constexpr const char* kStrikeReadyIcon = "ui://ths6oaoo9n2wjeb7";
constexpr const char* kStrikeDisabledIcon = "ui://ths6oaoo9n2wjeb5";
constexpr const char* kNoCountdown = "--:--:--";
constexpr float kQuietAlpha = 0.55f;

constexpr const char* kTitleFormat = "[color=#25dafd,#3ab6fa]{0}[/color]";
constexpr const char* kOurFormat = "[color=#25dafd,#a1ecf1]{0}[/color]";
constexpr const char* kEnemyStatusFormat = "[color=#9b41ee,#e71578]{0}[/color]";
constexpr const char* kEnemyValueFormat = "[color=#e71578,#9b41ee]{0}[/color]";

std::string Coloured(const char* format, std::string_view key) {
  return engine::Format(format, Util::ToLanguageText(key));
}

// An arrival that is overdue keeps its last text until the game state has dealt with it.
void CountDown(ui::Text& label, const char* format, int flight_seconds, const std::string& since) {
  // With a flight of 3700 seconds, of which 95 have passed, 3605 remain and the label reads
  // 01:00:05.
  const auto remaining = static_cast<float>(flight_seconds - SecondsSince(since));
  if (remaining >= 0) label.SetText(engine::Format(format, ClockText(remaining)));
}

bool IsComplete(const Item_Project& facility) { return facility.CurCount >= facility.NeedValue; }

// "Overtakers 0 of 6", or nothing when there are enough of them.
std::string Shortfall(std::string_view key, const Item_Project& facility) {
  return IsComplete(facility) ? "" : Phrase(key, facility.CurCount, facility.NeedValue);
}

// The rule of a strike, or, while the ring is short of it, which of its parts are short and by how many.
std::string StrikeNote(const Item_Project& frames, const Item_Project& overtakers) {
  const std::string short_frames = Shortfall("tx_UIDeter_ShortFrames", frames);
  const std::string short_overtakers = Shortfall("tx_UIDeter_ShortOvertakers", overtakers);
  if (short_frames.empty() && short_overtakers.empty()) return Util::ToLanguageText("tx_UIDeter_AttackTip");
  // Shortfall gives an empty text for a part that is complete, so with one part short the sum of
  // the two texts is just the text of that part. With frames at 10 of 10 and overtakers at 2 of 6,
  // only the overtakers are named. When both are short, a phrase of its own joins them.
  return Phrase("tx_UIDeter_AttackShort",
                short_frames.empty() || short_overtakers.empty()
                    ? short_frames + short_overtakers
                    : Phrase("tx_UIDeter_ShortBoth", short_frames, short_overtakers));
}

}  // namespace

CultureWindow::CultureWindow(MainViews& views) : View(views) {
  views.Captions.Bind(Win_Deterrence,
                      {{"btn_Close", "tx_UIAdvertising_Close"}, {"tx_TipThreat", "tx_UIDeter_Threat"}});
  for (int i = 0; i < kTagLabels; ++i)
    views.Captions.Bind(TagLabel(i).Child("caption"), "tx_UIDeter_Unknown");
  // Most words here depend on the civilisation, so they are redrawn as a whole. With the window
  // closed this ends in CloseDeterWin, where ShowDeterWin finds nothing to change and plays no
  // transition.
  views.Captions.Bind([this] { RefreshCultureWin(); });
  OnClick(Btn_DeterClose, [this] { CloseDeterClick(); });
  OnClick(Btn_DeterUnlock, [this] { ArmStrike(); });
  OnClick(Btn_DeterConfirm, [this] { FireStrike(); });
  Trs_DeterGuide.SetHook(kBack, [this] { DeterGuideBack(); });
  DataInstance.SetCloseDeterWin([this] { CloseDeterWin(); });
}

ui::Button& CultureWindow::TagLabel(int index) const {
  return Win_Deterrence.Child<ui::Button>("tx_Label_" + std::to_string(index));
}

Info_Culture* CultureWindow::Shown() const {
  // The list holds pointers, and the projection reads the ID through each of them. An ID still
  // fits after others have joined or left, where a place in the list would not.
  const auto found = std::ranges::find(DataInstance.CurCulture, CurDeterIndex, &Info_Culture::ID);
  return found != DataInstance.CurCulture.end() ? *found : nullptr;
}

void CultureWindow::OpenCultureWin(int index) {
  const Info_Culture* culture = RecordAt(DataInstance.CurCulture, index);
  if (!culture) return;
  // Comes before CurDeterIndex is set, because ShowDeterWin takes that field as the present state.
  // If another civilisation is already shown, no transition plays and only the contents change.
  ShowDeterWin(true);
  if (!CurData.DeterTipComplete) {
    views_.Guides.Hide(Guide::CultureButton);
    views_.Guides.Teach(Guide::CultureWindow);
    Trs_DeterGuide.Play();
  }
  CurDeterIndex = culture->ID;
  SetCultureWin(*culture);
}

void CultureWindow::CloseDeterWin() {
  ShowDeterWin(false);
  HideWin(Win_Info);
  views_.Guides.Hide(Guide::CultureWindow);
  // Disarms the strike, so that the next opening starts with the unarmed button, whichever
  // civilisation it shows.
  Ctr_AttackState.SetPage(kSafe);
  // Last, since ShowDeterWin above would otherwise take the window for closed already and play no
  // closing transition.
  CurDeterIndex = kNone;
}

void CultureWindow::StepAside() {
  if (CurDeterIndex != kNone) CloseDeterWin();
}

void CultureWindow::ShowDeterWin(bool is_show) {
  // Asking for the state the window is already in does nothing, so repeated calls of CloseDeterWin
  // do not replay the closing.
  if (is_show == (CurDeterIndex != kNone)) return;
  PlayTrs(is_show ? Trs_DeterPop : Trs_DeterPush, is_show ? Trs_DeterPush : Trs_DeterPop);
}

void CultureWindow::RefreshCultureWin() {
  if (const Info_Culture* culture = Shown()) {
    SetCultureWin(*culture);
  } else {
    CloseDeterWin();
  }
}

void CultureWindow::Update() {
  const Info_Culture* culture = Shown();
  if (!culture) return;
  // Reads the flag and clears it in one step, so one request causes one redraw. A request made
  // while the window is closed stays set, because the return above comes first, and is met on the
  // first frame after opening.
  if (std::exchange(DataInstance.NeedRefresh_CulturePanel, false)) SetCultureWin(*culture);
  if (culture->IsAttacking && !culture->IsDead) {
    CountDown(Txt_InfoBlue, kEnemyValueFormat, culture->ETA_Attack, culture->Timer_Attack);
  }
  if (culture->IsUnderAttack && !culture->IsDead) {
    CountDown(Txt_InfoRed, kOurFormat, culture->Time_UnderAttack, culture->Timer_UnderAttack);
  }
  // Drawn on every frame, because energy and the ring's parts can change while the window is open.
  // ArmStrike also relies on it: it turns only the page, and the new caption comes from here.
  DrawStrikeButton(*culture);
}

void CultureWindow::SetCultureWin(const Info_Culture& culture) {
  Win_Deterrence.Child<ui::Image>("lod_Icon").SetSource(culture.IconURL);
  Win_Deterrence.Child<ui::Text>("tx_Title").SetText(Coloured(kTitleFormat, culture.Name));
  Win_Deterrence.Child<ui::Text>("tx_InfoThreat").SetText(std::to_string(culture.CurThreatIndex) + "%");
  DrawTags(culture);
  DrawStatus(culture);
  DrawStrikeButton(culture);
}

void CultureWindow::DrawTags(const Info_Culture& culture) {
  for (int i = 0; i < kTagLabels; ++i) {
    ui::Button& label = TagLabel(i);
    const bool found = i < std::ssize(culture.CurTags);
    // A place for a finding not yet made is sealed, so that it reads as unknown rather than as missing.
    label.Child("found").SetVisible(found);
    label.Child("sealed").SetVisible(!found);
    if (found) {
      const Info_Tag& tag = culture.CurTags[i];
      label.SetTitle(Coloured(kOurFormat, tag.Title));
      // The handler owns the translated text, so a later click does not depend on the tag still
      // being there.
      OnClick(label, [this, info = Util::ToLanguageText(tag.Info)] { TagClick(info); });
    } else {
      label.SetTitle("");
      // The eight labels serve every civilisation in turn. Without this, a sealed label would
      // still open the finding of the one shown before.
      label.OnClick = nullptr;
    }
  }
}

void CultureWindow::DrawStatus(const Info_Culture& culture) {
  // Death outranks a strike on both sides: a dead civilisation gets the third text of each side
  // and no alarm, even if IsAttacking is still set.
  const bool they_strike = culture.IsAttacking && !culture.IsDead;
  const bool we_strike = culture.IsUnderAttack && !culture.IsDead;
  Txt_TipBlue.SetText(Coloured(kEnemyStatusFormat, culture.IsDead ? "tx_UIDeter_EnemyInfo3"
                                                   : they_strike  ? "tx_UIDeter_EnemyInfo2"
                                                                  : "tx_UIDeter_EnemyInfo1"));
  Txt_TipRed.SetText(Coloured(kOurFormat, culture.IsDead ? "tx_UIDeter_SelfInfo3"
                                          : we_strike    ? "tx_UIDeter_SelfInfo2"
                                                         : "tx_UIDeter_SelfInfo1"));
  // Their side is framed in their colour only while a strike of theirs is on its way; otherwise its words
  // sit back, so that a calm state does not read as an alarm.
  Win_Deterrence.Child<ui::Container>("their_strike").Child("alarm").SetVisible(they_strike);
  for (ui::Text* line : {&Txt_TipBlue, &Txt_InfoBlue}) line->SetAlpha(they_strike ? 1 : kQuietAlpha);
  // During their strike this text belongs to the countdown in Update, so it is left alone here.
  if (!they_strike) Txt_InfoBlue.SetText(engine::Format(kEnemyValueFormat, kNoCountdown));
  // Txt_InfoRed has two uses: the countdown of our strike while it flies, and the cost at other
  // times. Writing the cost during a flight would overwrite the countdown at each redraw.
  if (we_strike) return;
  const std::string cost =
      engine::Format("{0:N0} {1}", culture.AttackCost, Util::ToLanguageText("tx_UICommon_tipPower"));
  Txt_InfoRed.SetText(engine::Format(kOurFormat, culture.IsDead ? kNoCountdown : cost));
}

void CultureWindow::DrawStrikeButton(const Info_Culture& culture) {
  const Item_Project& frames = DataInstance.FacilityAt(Facility::StarCtrlFrame);
  const Item_Project& overtakers = DataInstance.FacilityAt(Facility::FTLEjector);
  const bool ring_is_ready = IsComplete(frames) && IsComplete(overtakers);
  Txt_TipAttack.SetText(StrikeNote(frames, overtakers));
  // All four conditions must hold. The cost may use up everything: energy of 500 pays for a strike
  // of 500, and of 499 does not.
  const bool can_strike = ring_is_ready && !culture.IsDead && !culture.IsUnderAttack && CanAfford(culture);
  Btn_DeterUnlock.SetTouchable(can_strike);
  Btn_DeterUnlock.SetIcon(can_strike ? kStrikeReadyIcon : kStrikeDisabledIcon);
  // The armed page decides first, so an armed button keeps its firing caption even if the energy
  // has since fallen below the cost.
  Txt_InfoAtkBtn.SetText(Util::ToLanguageText(Ctr_AttackState.Page() == kArmed ? "tx_UIDeter_InfoFire"
                                              : CanAfford(culture)             ? "tx_UIUnlock_Unlock"
                                                                               : "tx_UIDeter_UnableFire"));
}

void CultureWindow::TagClick(const std::string& info) {
  Win_Info.Child<ui::Container>("label_Info").SetTitle(info);
  const ui::Rect window = Win_Deterrence.Bounds();
  // Centred across the stage, and a fifth of the window's height off its middle: a window 1000
  // high with its middle at y 900 puts the note at y 700.
  PopWin(Win_Info, CMP.GetStage().Size().x * 0.5f, window.Centre().y - 0.2f * window.Size().y);
}

void CultureWindow::CloseDeterClick() {
  // The close button does nothing until the guide is complete, so the player cannot leave in the
  // middle of the tour.
  if (CurData.DeterTipComplete) CloseDeterWin();
}

void CultureWindow::ArmStrike() { Ctr_AttackState.SetPage(kArmed); }

void CultureWindow::FireStrike() {
  // Looked up and priced again, since the civilisation may have left or the energy been spent
  // between arming and firing.
  Info_Culture* culture = Shown();
  if (!culture || !CanAfford(*culture)) return;
  // Has to come before RstCulture, which closes the window and hides this guide; after that
  // IsShown could no longer tell that the tour was cut short.
  if (views_.Guides.IsShown(Guide::CultureWindow)) DeterGuideBack();
  DataInstance.UnderAttackStart(*culture);
  DataInstance.SetPower(CurData.CurPower - culture->AttackCost);
  // The menu comes back when the scene has played the strike.
  views_.Cultures.RstCulture(true);
}

void CultureWindow::DeterGuideBack() {
  // From now on the close button works, and openings of the menu and the window no longer start
  // the guide.
  CurData.DeterTipComplete = true;
  List_Page.SetSwipeEnabled(true);
}

}  // namespace velmora
