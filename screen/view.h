// What every view of the main screen stands on: the pages, the game state and its fellow views.
// A view finds its widgets once, when it is built; a name that the layout lacks throws then.
#pragma once

#include "engine/ui/widgets.h"
#include "state/data_manager.h"

namespace velmora {

namespace ui = engine::ui;

struct MainViews;

// The pages of the four controllers that say where the player is.
struct PanelState {
  enum : int { Main, Settings, Archive };
};
struct MainPage {
  enum : int { Chat, Ship, Shop, Centre };
};
struct SubPage {
  enum : int { Collection, Log, StarMap };
};
struct ShopTab {
  enum : int { Facilities, Projects, Upgrades };
};

// Values of PlayerData::Language.
inline constexpr int kTraditionalChinese = 1;
inline constexpr int kEnglish = 2;

// The pagers show these very pages, so they must be taken before the pagers are first drawn.
struct Pages {
  ui::Container& CMP;

  ui::Pager& List_Page = CMP.Child<ui::Pager>("list_Page");
  ui::Container& Page_Title = List_Page.ChildAt<ui::Container>(MainPage::Chat);
  ui::Container& Page_View = List_Page.ChildAt<ui::Container>(MainPage::Ship);
  ui::Container& Page_Build = List_Page.ChildAt<ui::Container>(MainPage::Shop);
  ui::Container& Page_Centre = List_Page.ChildAt<ui::Container>(MainPage::Centre);

  ui::Pager& List_SubPage = CMP.Child<ui::Pager>("list_SubPage");
  ui::Container& Page_Collect = List_SubPage.ChildAt<ui::Container>(SubPage::Collection);
  ui::Container& Page_Logger = List_SubPage.ChildAt<ui::Container>(SubPage::Log);
  ui::Container& Page_StarMap = List_SubPage.ChildAt<ui::Container>(SubPage::StarMap);

  ui::Container& Page_Setting = CMP.Child<ui::Container>("page_Setting");
  ui::Widget& BGMask = CMP.Child("BGMask");  // Veils the scene behind every page but the ship's.

  ui::Controller& Ctr_PanelState = CMP.GetController("ctr_PanelState");
  ui::Controller& Ctr_SelectPage = CMP.GetController("ctr_SelectPage");
  ui::Controller& Ctr_SubSelectPage = CMP.GetController("ctr_SubSelectPage");
  ui::Controller& Ctr_ProjectType = Page_Build.GetController("ctr_ProjectType");
};

class View : protected Pages {
 public:
  // Handlers keep a view's address.
  View(const View&) = delete;
  View& operator=(const View&) = delete;

 protected:
  explicit View(MainViews& views);
  ~View() = default;

  MainViews& views_;
  DataManager& DataInstance = DataManager::Instance();
  PlayerData& CurData = *DataInstance.CurData;
};

}  // namespace velmora
