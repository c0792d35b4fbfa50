// What the crew has found: the star children, the voyage log and the star map, and the two reading windows.
#pragma once

#include "screen/view.h"

namespace velmora {

class ArchiveView : public View {
 public:
  explicit ArchiveView(MainViews& views);

  void RefreshCollectList();
  void RefreshLoggerList();
  void RefreshStarMap();
  // Of the archive's pages and of the collection, which a guide holds still.
  void SetSwipeEnabled(bool enabled);
  // Closes an entry open for reading.
  void CloseReading();

 private:
  std::string GetListCollectItemRes(int index) const;
  void SetListCollectItemRes(int index, ui::Container& slot);
  void DataBtnClick(int index);
  std::string GetListLoggerItemRes(int index) const;
  void SetListLoggerItemRes(int index, ui::Container& row);
  void LoggerBtnClick(int index);
  void SetStarMap();

  ui::List& List_Collect = Page_Collect.Child<ui::List>("list_Person");
  ui::List& List_Logger = Page_Logger.Child<ui::List>("list_Logger");
  ui::Container& Slider = Page_StarMap.Child<ui::Container>("cmp_Slider");
  ui::ProgressBar& Progress_StarMap = Page_StarMap.Child<ui::ProgressBar>("bar_Progress");
  ui::Container& Win_PersonData = CMP.Child<ui::Container>("win_PersonData");
  ui::Container& Win_LoggerData = CMP.Child<ui::Container>("win_LoggerData");
  ui::Button& Btn_ClosePersonWin = Win_PersonData.Child<ui::Button>("btn_Close");
  ui::Button& Btn_CloseLoggerWin = Win_LoggerData.Child<ui::Button>("btn_Close");
  std::vector<ui::Container*> List_StarMap;
};

}  // namespace velmora
