#include "services/analytics/guest_id.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/preferences.h"

namespace velmora {

std::string GetGuestId() {
  auto& preferences = engine::Current().Use<engine::Preferences>();
  // From the machine's entropy, not the game's dice: a seed would give every installation the same id.
  if (preferences.Get("openid").empty())
    preferences.Set("openid", NewGuid(engine::Machine().Chance).substr(0, 16));
  return preferences.Get("openid");
}

std::string NewGuid(engine::Entropy& entropy) {
  std::uint64_t high = entropy.Draw(), low = entropy.Draw();
  high = (high & ~std::uint64_t{0xf000}) | 0x4000;                   // Version 4: random.
  low = (low & ~(std::uint64_t{3} << 62)) | std::uint64_t{1} << 63;  // The standard variant.
  std::string text;
  for (const std::uint64_t half : {high, low}) {
    for (int shift = 60; shift >= 0; shift -= 4) text += "0123456789abcdef"[(half >> shift) & 0xf];
  }
  for (const std::size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace velmora
