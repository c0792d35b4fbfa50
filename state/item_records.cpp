/*
 * Turns the kind names found in the tables into ItemType values by looking them up in a list that
 * runs in the order of the enum.
 */
#include "state/item_records.h"

#include <algorithm>
#include <array>

namespace velmora {

std::optional<ItemType> ParseItemType(std::string_view name) {
  // The position becomes the enum value, so the order must match the numbers 0 to 12: Item_Collect
  // stands at 10 and gives ItemType 10.
  static constexpr std::array<std::string_view, 13> kNames = {"None",
                                                              "Item_Title",
                                                              "Item_Project",
                                                              "Item_LineFeed",
                                                              "Item_NewMassage",
                                                              "Item_SystemImport",
                                                              "Item_NpcImport",
                                                              "Item_TxtContent",
                                                              "Item_PlayerImport",
                                                              "Item_PlayerChoose",
                                                              "Item_Collect",
                                                              "Item_Logger",
                                                              "Item_StarMap"};
  // The match is exact, so an empty, misspelt or differently cased name gives nullopt.
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<ItemType>(found - kNames.begin());
}

}  // namespace velmora
