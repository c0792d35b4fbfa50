/*
 * Applies each call to plain fields that can be read back: events go into a list, and the player's
 * properties into a map that follows the rules for set, set once and add.
 */
#include "platform/headless/phone/recording_tracker.h"

namespace platform {
namespace {

// Throws std::bad_variant_access for a value that is neither a whole number nor a double.
double NumberOf(const engine::PropertyValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  return std::get<double>(value);
}

}  // namespace

std::vector<engine::Properties> RecordingTracker::Named(const std::string& event) const {
  std::vector<engine::Properties> found;
  for (const auto& [name, properties] : Events) {
    if (name == event) found.push_back(properties);
  }
  return found;
}

void RecordingTracker::SetCommonProperties(const engine::Properties& properties) {
  for (const auto& [key, value] : properties) Common[key] = value;
}

void RecordingTracker::SetDynamicProperties(std::function<engine::Properties()> provider) {
  dynamic_ = std::move(provider);
}

void RecordingTracker::Track(const std::string& event, const engine::Properties& properties) {
  Events.emplace_back(event, properties);
  // The provider is asked anew for each event. Where both have a key, merge keeps the event's own
  // value.
  if (dynamic_) Events.back().second.merge(dynamic_());
}

void RecordingTracker::UserSet(const engine::Properties& properties) {
  for (const auto& [key, value] : properties) User[key] = value;
}

void RecordingTracker::UserSetOnce(const engine::Properties& properties) {
  // Insert skips the keys that are already there, so the first value stays.
  User.insert(properties.begin(), properties.end());
}

void RecordingTracker::UserAdd(const engine::Properties& amounts) {
  for (const auto& [key, amount] : amounts) {
    // A missing key starts at 0. Two whole numbers stay whole, as 2 + 3 = 5, but a double on
    // either side makes the total a double, as 2 + 0.5 = 2.5.
    engine::PropertyValue& total = User.try_emplace(key, 0).first->second;
    if (std::holds_alternative<std::int64_t>(total) && std::holds_alternative<std::int64_t>(amount)) {
      std::get<std::int64_t>(total) += std::get<std::int64_t>(amount);
    } else {
      total = NumberOf(total) + NumberOf(amount);
    }
  }
}

}  // namespace platform
