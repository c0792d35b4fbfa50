// The chat page. Only the lines in view exist, so its cost does not grow with the story.
#pragma once

#include "screen/view.h"

namespace velmora {

// A system line's sentence, without the finding or obituary that may follow it.
std::string SystemHeadline(const Item_SystemImport& line);

class ChatView : public View {
 public:
  explicit ChatView(MainViews& views);

  void Update();
  void RefreshChatList();
  // Goes to the end at once, or else follows new lines, but only for a reader who is near the end. One who
  // is further up is offered the button that goes there.
  void SetListBottom(bool is_right_now);
  // The player has turned to another page.
  void Leave();

 private:
  std::string GetListChatItemRes(int index) const;
  void SetListChatItemRes(int index, ui::Container& item);
  void DrawCrewLine(const Item_NpcImport& line, ui::Container& item);
  void BottomBtnClick() { List_DialogBox.ScrollToEnd(true); }
  // The button takes the foot of the list's view while it shows, and the end of the list comes up by as much.
  // So the list reaches no further than it would without it, and nothing moves when the button comes or goes.
  void ShowBottomBtn(bool is_show);
  // Both run the story's action for this line: a choice, or the unfolding of the text below it.
  void ChatBtnClick(int index);
  void OnUnfoldContext(int index);

  ui::List& List_DialogBox = Page_Title.Child<ui::List>("list_Dialogbox");
  ui::Button& Btn_Bottom = Page_Title.Child<ui::Button>("btn_Bottom");
  ui::Transition& Trs_TitlePop = CMP.GetTransition("trs_TitlePop");
  ui::Transition& Trs_LinesAway = Page_Title.GetTransition("trs_LinesAway");

  const ui::Rect list_padding_ = List_DialogBox.Padding();
  const float bottom_btn_height_ = Btn_Bottom.Size().y;

  bool IsBottom = true;
  bool was_at_end_ = false;       // Before this frame's new lines.
  bool unfolding_ = false;        // The next change of the list is the reader's own doing.
  bool clearing_ = false;         // Lines taken back are fading away, and the list is drawn anew after.
  std::size_t LastChatIndex = 0;  // The number of lines when the player left the page.
};

}  // namespace velmora
