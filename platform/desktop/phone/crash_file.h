// Crash reports that never leave the machine: "crash_report.txt" holds the cause and the backtrace
// of the latest crash. The process then dies as it would have without the report.
#pragma once

#include <string>

#include "engine/phone/crash_reporter.h"

namespace platform {

class CrashFile final : public engine::CrashReporter {
 public:
  explicit CrashFile(const std::string& folder);
  // Gives the fatal signals back to whoever handled them before.
  ~CrashFile() override;

  void SetDebugMode(bool on) override { debug_ = on; }
  void Start(const std::string& application_id) override;
  void HandleUncaughtErrors() override;

 private:
  std::string path_;
  std::string heading_;
  bool debug_ = false;
  bool installed_ = false;
};

}  // namespace platform
