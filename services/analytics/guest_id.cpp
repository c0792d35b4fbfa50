#include "services/analytics/guest_id.h"

#include "engine/core/engine.h"
#include "engine/core/preferences.h"

namespace velmora {

std::string GetGuestId() {
  auto& preferences = engine::Current().Use<engine::Preferences>();
  if (preferences.Get("openid").empty()) {
    // A copy, so that a first start rolls the same dice as any other.
    engine::Random dice = engine::Dice();
    std::string id = "xxxxxxxx-xxxx-4x";
    for (char& place : id) {
      if (place == 'x') place = "0123456789abcdef"[dice.Range(0, 16)];
    }
    preferences.Set("openid", id);
  }
  return preferences.Get("openid");
}

}  // namespace velmora
