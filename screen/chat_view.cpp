/*
 * Draws the story's lines in a virtual list and decides, as lines arrive, whether to scroll along
 * or to offer the button that goes to the end. Update has to run before a frame's new lines,
 * because it notes whether the reader was at the end; RefreshChatList then sets the lines, and
 * SetListBottom weighs that note against the new height of the content. Clicks go back to the
 * story through ChatItemActions, by the record's ID.
 */
#include "screen/chat_view.h"

#include <utf8/unchecked.h>

#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

constexpr const char* kBlankLine = "ui://chat/gap";
constexpr float kFollowWithin = 0.35f;  // Of the view's height.
constexpr float kFollowSteps = 10;
constexpr int kOptionPrefixLength = 2;

std::string SystemText(const Item_SystemImport& line) {
  // An untagged line takes its second part from Obit, a tagged one from TagInfo; a line with
  // earnings shows neither.
  const std::string& detail = line.Tag.empty() ? line.Obit : line.TagInfo;
  if (line.Earing > 0 || detail.empty()) return SystemHeadline(line);
  return SystemHeadline(line) + "\n\n" + Util::ToLanguageText(detail);
}

// An option is marked by a prefix, which the player's answer leaves out.
std::string_view WithoutPrefix(std::string_view text) {
  auto rest = text.begin();
  // Steps over characters, not bytes: "A.Run" gives "Run", and two characters of three bytes each
  // take off six bytes.
  for (int i = 0; i < kOptionPrefixLength && rest < text.end(); ++i) utf8::unchecked::next(rest);
  // unchecked::next does not look for the end, so a sequence cut short could carry rest past it.
  return {std::min(rest, text.end()), text.end()};
}

void DrawPortrait(ui::Image& portrait, ui::Widget& outline, const std::string& url, bool is_first) {
  // A line that is not the speaker's first clears the picture, since a reused item may still hold
  // another line's.
  portrait.SetSource(is_first ? std::string_view(url) : "");
  portrait.SetVisible(is_first);
  outline.SetVisible(is_first);
}

void DrawPlayerLine(const Item_PlayerImport& line, ui::Container& item) {
  DrawPortrait(item.Child<ui::Image>("lod_PlayerIcon"), item.Child("Img_PlayerIcon"), line.IconURL,
               line.IsFirst);
  item.Child<ui::Image>("lod_PlayerBar").SetSource(line.BarURL);
  item.Child<ui::Text>("txt_PlayerImport").SetText(WithoutPrefix(Util::ToLanguageText(line.CurChatInfo)));
}

// A portrait's id ends in the speaker's.
std::string SpeakerKey(const std::string& portrait) {
  // "crew/ann" gives "tx_Speaker_ann". Without a slash rfind returns npos, which plus one wraps to
  // 0, so the whole id is used.
  return "tx_Speaker_" + portrait.substr(portrait.rfind('/') + 1);
}

}  // namespace

std::string SystemHeadline(const Item_SystemImport& line) {
  const std::string& text = Util::ToLanguageText(line.CurChatInfo);
  if (line.Earing > 0) return text + engine::FormatNumber(line.Earing, "N0");
  // Only a text with a culture to fill in goes through Format; any other is shown exactly as it
  // stands.
  if (line.Culture.empty()) return text;
  const std::string& culture = Util::ToLanguageText(line.Culture);
  if (line.Tag.empty()) return engine::Format(text, culture);
  return engine::Format(text, culture, Util::ToLanguageText(line.Tag));
}

ChatView::ChatView(MainViews& views) : View(views) {
  views.Captions.Bind(Page_Title.Child("title"), "tx_UIPageTitle_txLable");
  views.Captions.Bind(Btn_Bottom, "url_NewMes");
  OnClick(Btn_Bottom, [this] { BottomBtnClick(); });
  InitVirtualList(
      List_DialogBox, std::ssize(DataInstance.CurChatItemInfo),
      [this](int index) { return GetListChatItemRes(index); },
      [this](int index, ui::Container& item) { SetListChatItemRes(index, item); });
  List_DialogBox.ScrollToEnd();
  Trs_LinesAway.SetHook(kBack, [this] {
    clearing_ = false;
    RefreshVirtualList(List_DialogBox, DataInstance.CurChatItemInfo);
  });
}

void ChatView::Update() {
  was_at_end_ = false;
  if (!DataInstance.IsReceiveNews) {
    was_at_end_ = List_DialogBox.IsAtEnd();
    if (was_at_end_) ShowBottomBtn(false);
  } else if (LastChatIndex != DataInstance.CurChatItemInfo.size() && !List_DialogBox.IsAtEnd()) {
    ShowBottomBtn(true);
  }
}

void ChatView::ShowBottomBtn(bool is_show) {
  Btn_Bottom.SetVisible(is_show);
  // Starts from the list's original padding each time, so repeated calls do not add up.
  ui::Rect padding = list_padding_;
  if (is_show) padding.Max.y -= bottom_btn_height_;
  List_DialogBox.SetPadding(padding);
}

void ChatView::RefreshChatList() {
  // Nothing is lost by returning here: the hook set in the constructor draws the records as they
  // are when it runs.
  if (clearing_) return;
  // Back to its first line, as when the ship's first call starts over: a choice or a fold takes back only a
  // few.
  const auto count = std::ssize(DataInstance.CurChatItemInfo);
  // The list still counts the lines it drew last. Going from 40 to 1 starts over; from 3 to 2 is
  // redrawn at once, and 1 to 1 is no new start.
  const bool starts_over = count <= 1 && count < List_DialogBox.Count();
  if (starts_over && List_DialogBox.IsShown()) {
    clearing_ = true;
    Trs_LinesAway.Play();
    return;
  }
  RefreshVirtualList(List_DialogBox, DataInstance.CurChatItemInfo);
}

void ChatView::SetListBottom(bool is_right_now) {
  const float view = List_DialogBox.ViewHeight();
  // With a view of 1000 and 5000 of content, a scroll position of 3700 leaves 300 below, under the
  // limit of 350, and counts as near; 3600 leaves 400 and does not.
  IsBottom = List_DialogBox.ContentHeight() - (view + List_DialogBox.ScrollPosition()) < kFollowWithin * view;
  if (is_right_now) {
    List_DialogBox.ScrollToEnd();
    return;
  }
  // Taken before the page is looked at, so that an unfolding does not affect a later change of the
  // list.
  const bool unfolded = std::exchange(unfolding_, false);
  if (Ctr_SelectPage.Page() != MainPage::Chat) return;
  // Three options arrive at once, and may be taller than the distance that counts as near.
  if (IsBottom || (was_at_end_ && !unfolded)) {
    List_DialogBox.ScrollSteps(kFollowSteps);
  } else if (!unfolded) {
    ShowBottomBtn(true);
  }
}

void ChatView::Leave() {
  Trs_TitlePop.Play();
  LastChatIndex = DataInstance.CurChatItemInfo.size();
}

std::string ChatView::GetListChatItemRes(int index) const {
  const ItemInfoBase* record = RecordAt(DataInstance.CurChatItemInfo, index);
  return record ? record->ResUrl : kBlankLine;
}

void ChatView::SetListChatItemRes(int index, ui::Container& item) {
  item.Data = index;
  const ItemInfoBase* record = RecordAt(DataInstance.CurChatItemInfo, index);
  if (!record) return;
  if (const auto* crew = record->As<Item_NpcImport>()) {
    DrawCrewLine(*crew, item);
  } else if (const auto* player = record->As<Item_PlayerImport>()) {
    DrawPlayerLine(*player, item);
  } else if (const auto* system = record->As<Item_SystemImport>()) {
    item.Child<ui::Text>("txt_SystemImport").SetText(SystemText(*system));
  } else if (const auto* folded = record->As<Item_TxtContent>()) {
    // These words are shown as stored, while the other kinds of line hold keys to translate.
    item.Child<ui::Text>("txt_Content").SetText(folded->CurChatInfo);
  } else if (const auto* option = record->As<Item_PlayerChoose>()) {
    item.SetTitle(Util::ToLanguageText(option->CurChatInfo));
    // The index is read at the click, as the list may have given the item another line by then.
    OnClick(item, [this, &item] { ChatBtnClick(item.Data); });
  }
}

void ChatView::DrawCrewLine(const Item_NpcImport& line, ui::Container& item) {
  DrawPortrait(item.Child<ui::Image>("lod_NPCIcon"), item.Child("img_NpcIconOutline"), line.IconURL,
               line.IsFirst);
  auto& speaker = item.Child<ui::Text>("txt_Speaker");
  speaker.SetVisible(line.IsFirst);
  if (line.IsFirst) speaker.SetText(Util::ToLanguageText(SpeakerKey(line.IconURL)));
  item.Child<ui::Image>("lod_NPCBar").SetSource(line.BarURL);
  item.Child<ui::Text>("txt_NPCImport").SetText(Util::ToLanguageText(line.CurChatInfo));

  auto& unfold = item.Child<ui::Button>("btn_OpenContent");
  unfold.SetVisible(line.IsExpandable);
  if (!line.IsExpandable) return;
  // Not simply the row below: after a revert the watch log unfolds a later page.
  const bool is_open = DataInstance.AllChatItemInfo.at(DataInstance.UnfoldedRow(line.ID))->IsShow;
  unfold.GetController("button").SetPage(is_open ? 1 : 0);
  unfold.SetTitle(Util::ToLanguageText(is_open ? "tx_UICommon_HideContent" : "tx_UICommon_OpenContent"));
  OnClick(unfold, [this, &item] { OnUnfoldContext(item.Data); });
}

void ChatView::OnUnfoldContext(int index) {
  // Set before the action runs, so that it is already in place if the action leads to
  // SetListBottom.
  unfolding_ = true;
  ChatBtnClick(index);
}

void ChatView::ChatBtnClick(int index) {
  // An answered choice stays drawn until the next frame, but its options are no longer shown.
  const ItemInfoBase* record = RecordAt(DataInstance.CurChatItemInfo, index);
  if (record && record->IsShow) DataInstance.ChatItemActions.Run(record->ID);
}

}  // namespace velmora
