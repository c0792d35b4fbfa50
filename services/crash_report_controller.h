// Starts the platform's crash reporter.
#pragma once

#include "foundation/singleton.h"

namespace velmora {

class CrashReportController : public SingletonMono<CrashReportController> {
 public:
  void Init();

  // Crashes on purpose, to try the reporter: no guard further up gets to catch the error.
  void Test() noexcept;
};

}  // namespace velmora
