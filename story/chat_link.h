// What a chat row's NextID means. A value of 0 or more is the row to show after the chat delay; a value below
// kStop is a gate that leads to the row -NextID.
#pragma once

namespace velmora::chat_link {

inline constexpr int kNext = -1;        // The next row, after the chat delay.
inline constexpr int kNextAtOnce = -2;  // The next row, in the same frame.
inline constexpr int kChoice = -3;      // The last option of a choice: the answer moves the story on.
inline constexpr int kGate = -4;        // The next row, once this row's gate holds.
inline constexpr int kStop = -5;        // A purchase moves the story on, or it is over.

constexpr bool IsGate(int link) { return link == kGate || link < kStop; }
constexpr int GateTarget(int row, int link) { return link == kGate ? row + 1 : -link; }

// The rows before this one are the introduction, which loops by rules of its own until the player taps.
inline constexpr int kFirstStoryRow = 9;

}  // namespace velmora::chat_link
