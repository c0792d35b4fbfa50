/*
 * Appends analytics records to a file and rolls it over by size. Track gathers an event's
 * properties from three sources and hands them to Write, while the user calls reach Write
 * directly, without common or dynamic properties.
 */
#include "platform/desktop/phone/event_file.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

namespace platform {

EventFile::EventFile(std::string folder) : folder_(std::move(folder)) {}

// Ending while in front counts as leaving, so this may still track app_end and call the dynamic
// provider.
EventFile::~EventFile() { SetInFront(false); }

void EventFile::SetInFront(bool in_front) {
  if (std::exchange(in_front_, in_front) == in_front) return;
  if (auto_events_ & (in_front ? kAppStart : kAppEnd)) Track(in_front ? "app_start" : "app_end", {});
}

void EventFile::EnableAutoEvents(int mask) {
  auto_events_ = mask;
  // in_front_ starts as true, so a first SetInFront(true) is no change and writes no app_start.
  if (mask & kAppStart) Track("app_start", {});
}

void EventFile::SetCommonProperties(const engine::Properties& properties) {
  for (const auto& [key, value] : properties) common_[key] = value;
}

void EventFile::SetDynamicProperties(std::function<engine::Properties()> provider) {
  dynamic_ = std::move(provider);
}

void EventFile::Track(const std::string& event, const engine::Properties& properties) {
  // Merging keeps what is already there, so the event's own properties win.
  engine::Properties all = properties;
  if (dynamic_) all.merge(dynamic_());
  // Keys already there stay, so dynamic properties win over common ones.
  all.insert(common_.begin(), common_.end());
  Write("track", event, all);
}

// A record that cannot be written is dropped: analytics are never worth troubling the player.
void EventFile::Write(const std::string& type, const std::string& event,
                      const engine::Properties& properties) {
  const std::filesystem::path file = folder_ + "/analytics.jsonl";
  std::error_code error;
  // Checked before writing, so a file of 524,287 bytes still takes a whole record. A missing file
  // sets error and is made by the write below.
  if (const auto size = std::filesystem::file_size(file, error); !error && size >= kMaxBytes) {
    std::filesystem::rename(file, folder_ + "/analytics.old.jsonl", error);
    if (error) return;
  }

  engine::Properties head{{"time", std::int64_t{std::time(nullptr)}}, {"type", type}, {"id", distinct_id_}};
  if (!event.empty()) head["event"] = event;
  std::string line = engine::ToJson(head);
  // Goes in before the closing brace: {"id":"a"} becomes {"id":"a","properties":{}}.
  line.insert(line.size() - 1, ",\"properties\":" + engine::ToJson(properties));
  std::ofstream(file, std::ios::app) << line << '\n';
}

}  // namespace platform
