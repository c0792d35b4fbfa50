// Everything the main panel is made of. The members are built from top to bottom, and a constructor uses only
// the members above its own.
#pragma once

#include "screen/archive/achievement_view.h"
#include "screen/archive/archive_view.h"
#include "screen/captions.h"
#include "screen/chat_view.h"
#include "screen/crank_view.h"
#include "screen/cultures/culture_menu.h"
#include "screen/cultures/culture_window.h"
#include "screen/ending_view.h"
#include "screen/guides.h"
#include "screen/hud_view.h"
#include "screen/interlude_view.h"
#include "screen/navigation_view.h"
#include "screen/news_view.h"
#include "screen/offers/boost_window.h"
#include "screen/offers/instant_offer.h"
#include "screen/offers/offline_window.h"
#include "screen/offers/unlock_window.h"
#include "screen/panel_game_main.h"
#include "screen/pop_event_window.h"
#include "screen/settings/dialog_view.h"
#include "screen/settings/options_view.h"
#include "screen/settings/settings_view.h"
#include "screen/shop/shop_view.h"

namespace velmora {

// Each view is handed *this while the members below it are still unbuilt, and reaches the others
// through it later. The object must therefore stay at one address for as long as its views live.
struct MainViews {
  explicit MainViews(Panel_GameMain& panel) : Panel(panel) {}

  Panel_GameMain& Panel;
  // Dereferences the panel's CMP, which must be set before this object is made.
  Pages Frame{*Panel.CMP};
  // Stands above the views because their constructors bind captions here.
  CaptionBook Captions;
  GuideView Guides{*this};
  HudView Hud{*this};
  CrankView Crank{*this};
  NewsView News{*this};
  ChatView Chat{*this};
  ShopView Shop{*this};
  ArchiveView Archive{*this};
  AchievementView Achievements{*this};
  // Its lists fill pages through Chat, Hud, Shop and Archive, so it stands below them. Boost,
  // further down, is not touched by its constructor.
  NavigationView Navigation{*this};
  DialogView Dialogs{*this};
  SettingsView Settings{*this};
  OptionsView Options{*this};
  BoostWindow Boost{*this};
  UnlockWindow Unlock{*this};
  OfflineWindow Offline{*this};
  InstantOffer Instant{*this};
  PopEventWindow PopEvent{*this};
  CultureWindow CultureWin{*this};
  CultureMenu Cultures{*this};
  EndingView Ending{*this};
  // The New Year greeting uses Dialogs, which exists by now even if the time is answered at once.
  InterludeView Interludes{*this};
};

}  // namespace velmora
