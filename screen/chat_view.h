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
  // Both run the story's action for this line: a choice, or the unfolding of the text below it.
  void ChatBtnClick(int index);
  void OnUnfoldContext(int index);

  ui::List& List_DialogBox = Page_Title.Child<ui::List>("list_Dialogbox");
  ui::Button& Btn_Bottom = CMP.Child<ui::Button>("btn_Bottom");
  ui::Transition& Trs_TitlePop = CMP.GetTransition("trs_TitlePop");

  bool IsBottom = true;
  bool was_at_end_ = false;       // Before this frame's new lines.
  bool unfolding_ = false;        // The next change of the list is the reader's own doing.
  std::size_t LastChatIndex = 0;  // The number of lines when the player left the page.
};

}  // namespace velmora
