// The log may be written from any thread. Lines go to every LogListener alive at that moment.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Hears the log for as long as it lives, one line at a time. The sink itself must not log.
class LogListener {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  explicit LogListener(Sink sink);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Sink sink_;
};

// Runs a step or a callback. An exception that leaves it is logged, and the game goes on.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

}  // namespace engine
