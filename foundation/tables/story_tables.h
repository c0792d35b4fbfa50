// The tables of the story: the chat and what it reveals. Every text a player reads is a language key.
#pragma once

#include "foundation/tables/models.h"

namespace velmora {

struct ChatItemData : AbstractEntity {
  static constexpr const char* kFileName = "ChatItemData.data";
  std::string CurType = Text("CurType");
  std::string ResURL = Text("ResURL");
  std::string IconURL = Text("IconURL");  // The speaker's portrait.
  std::string BarURL = Text("BarURL");    // The speech bar behind the line.
  std::string CurChatInfo = Text("CurChatInfo");
  bool IsShow = Truth("IsShow");
  bool IsFirst = Truth("IsFirst");            // The first line of a speaker's run.
  bool IsExpandable = Truth("IsExpandable");  // Its button unfolds the row after it.
  int NextID = Int("NextID");
};

struct StarInfo : AbstractEntity {
  static constexpr const char* kFileName = "StarInfo.data";
  std::string StarInfoString = Text("StarInfoString");
};

struct TipInfo : AbstractEntity {
  static constexpr const char* kFileName = "TipInfo.data";
  std::string Info = Text("Info");  // A format for the two inserts.
  std::string Insert_0 = Text("Insert_0");
  std::string Insert_1 = Text("Insert_1");
};

// A pop-up event.
struct PopWin : AbstractEntity {
  static constexpr const char* kFileName = "PopWin.data";
  std::string Title = Text("Title");
  std::string IconURL = Text("IconURL");
  std::string Content = Text("Content");
  std::string Info_Btn1 = Text("Info_Btn1");
  std::string Info_Btn2 = Text("Info_Btn2");
  std::string Info_Btn3 = Text("Info_Btn3");
  float Odds = Float("Odds");     // That it shows when it is offered.
  bool IsCont = Truth("IsCont");  // It belongs to a chain.
};

// A step of the planet-unlock chain.
struct ChapUnlock : AbstractEntity {
  static constexpr const char* kFileName = "ChapUnlock.data";
  std::string Title = Text("Title");
  int UnlockValue = Int("UnlockValue");
};

// An alien civilisation.
struct Culture : AbstractEntity {
  static constexpr const char* kFileName = "Culture.data";
  std::string Name = Text("Name");
  std::string IconURL = Text("IconURL");
  bool IsShow = Truth("IsShow");
  int Time_Attack = Int("Time_Attack");            // Seconds that its attack takes to arrive.
  int Time_UnderAttack = Int("Time_UnderAttack");  // Seconds that our strike takes.
  int HitCount = Int("HitCount");                  // Strikes that destroy it.
  // The prices of our first to fifth strike.
  std::array<int, 5> HitCost = Each(&Culture::Int, "HitCost_", std::array{"1", "2", "3", "4", "5"});
  std::string Obit = Text("Obit");
};

// A civilisation's trait.
struct CultureTag : AbstractEntity {
  static constexpr const char* kFileName = "CultureTag.data";
  std::string Title = Text("Title");
  int ThreatIndex = Int("ThreatIndex");
  int AttackIndex = Int("AttackIndex");
  std::string Info = Text("Info");
};

struct EndCredits : AbstractEntity {
  static constexpr const char* kFileName = "EndCredits.data";
  std::string Title = Text("Title");
  std::array<std::string, 5> Content =
      Each(&EndCredits::Text, "Content_", std::array{"0", "1", "2", "3", "4"});
};

using ChatItemDataDBModel = DBModelOf<ChatItemData>;
using StarInfoDBModel = DBModelOf<StarInfo>;
using TipInfoDBModel = DBModelOf<TipInfo>;
using PopWinDBModel = DBModelOf<PopWin>;
using ChapUnlockDBModel = DBModelOf<ChapUnlock>;
using CultureDBModel = DBModelOf<Culture>;
using CultureTagDBModel = DBModelOf<CultureTag>;
using EndCreditsDBModel = DBModelOf<EndCredits>;

}  // namespace velmora
