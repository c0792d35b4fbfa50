#include "engine/core/log.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

// The log belongs to the process, not to an engine: it is heard before one starts and after it ends.
struct Audience {
  std::mutex Lock;
  std::vector<const LogListener::Sink*> Sinks;
};

Audience& TheAudience() {
  static Audience audience;
  return audience;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(TheAudience().Lock);
  for (const auto* sink : TheAudience().Sinks) (*sink)(level, text);
}

LogListener::LogListener(Sink sink) : sink_(std::move(sink)) {
  const std::scoped_lock lock(TheAudience().Lock);
  TheAudience().Sinks.push_back(&sink_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheAudience().Lock);
  std::erase(TheAudience().Sinks, &sink_);
}

}  // namespace engine
