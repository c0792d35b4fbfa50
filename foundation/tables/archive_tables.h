// The tables of what a player collects. Every text a player reads is a language key.
#pragma once

#include "foundation/tables/models.h"

namespace velmora {

// A star child.
struct CollectItemData : AbstractEntity {
  static constexpr const char* kFileName = "CollectItemData.data";
  std::string CurType = Text("CurType");
  std::string ResURL = Text("ResURL");
  std::string IconURL = Text("IconURL");
  std::string Title = Text("Title");
  std::string ProjectLabel = Text("ProjectLabel");
  std::string ProjectContent = Text("ProjectContent");
  bool IsShow = Truth("IsShow");
  bool IsActive = Truth("IsActive");
};

// An entry of the voyage log.
struct LogItemData : AbstractEntity {
  static constexpr const char* kFileName = "LogItemData.data";
  std::string CurType = Text("CurType");
  std::string ResURL = Text("ResURL");
  std::string Title = Text("Title");
  std::string ProjectContent = Text("ProjectContent");
  bool IsShow = Truth("IsShow");
  bool IsActive = Truth("IsActive");
  bool IsUnlock = Truth("IsUnlock");
};

struct StarMap : AbstractEntity {
  static constexpr const char* kFileName = "StarMap.data";
  std::string IconURL = Text("IconURL");
  std::string Title = Text("Title");
  std::string LogOut = Text("LogOut");  // Shown once the entry has been reached.
  bool IsShow = Truth("IsShow");
};

struct AchievementData : AbstractEntity {
  static constexpr const char* kFileName = "AchievementData.data";
  std::string ResURL = Text("ResURL");
  std::string IconURL = Text("IconURL");
  std::string Title = Text("Title");
  std::string Content = Text("Content");
  bool IsTitle = Truth("IsTitle");  // A heading of the list.
};

using CollectItemDataDBModel = DBModelOf<CollectItemData>;
using LogItemDataDBModel = DBModelOf<LogItemData>;
using StarMapDBModel = DBModelOf<StarMap>;
using AchievementDataDBModel = DBModelOf<AchievementData>;

}  // namespace velmora
