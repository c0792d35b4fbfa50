// Starts the platform's crash reporter.
#pragma once

#include "foundation/singleton.h"

namespace velmora {

class CrashReportController : public SingletonMono<CrashReportController> {
 public:
  void Init();

  // Crashes on purpose, to try the reporter.
  void Test();
};

}  // namespace velmora
