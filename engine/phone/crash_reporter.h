// Records what the program was doing when it died.
#pragma once

#include <string>

namespace engine {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // In debug mode the reporter says in the log what it does.
  virtual void SetDebugMode(bool on) = 0;
  virtual void Start(const std::string& application_id) = 0;
  // From here on an uncaught exception or a fatal signal leaves a report.
  virtual void HandleUncaughtErrors() = 0;
};

}  // namespace engine
