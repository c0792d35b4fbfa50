// What the autoplayer may know of the running game. It is all read-only.
#pragma once

#include <algorithm>

#include "state/data_manager.h"
#include "state/time_text.h"
#include "story/chat_link.h"

namespace velmora::autoplay {

inline const DataManager& State() { return DataManager::Instance(); }
inline const PlayerData& Record() { return *State().CurData; }

inline int CurrentLink() { return State().AllChatItemInfo[Record().CurChatIndex]->NextID; }
inline bool StoryWaits() { return CurrentLink() == chat_link::kStop || chat_link::IsGate(CurrentLink()); }

// Only an ending stops both the story and production.
inline bool IsEnding() { return CurrentLink() == chat_link::kStop && !Record().IsWarp; }

// The seconds left of the reaping, symbiosis or story wait that holds the story up; 0 when none does.
inline double FixedWaitLeft() {
  if (!chat_link::IsGate(CurrentLink())) return 0;
  const auto left = [](float length, const std::string& start) {
    return length > 0 ? length - SecondsSince(start) : 0;
  };
  return std::max({0.0, left(Record().FinishTime, Record().CompletionTimes),
                   left(Record().DelayTime, Record().StartDelayTime)});
}

}  // namespace velmora::autoplay
