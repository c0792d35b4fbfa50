/*
 * Reads the system's time and runs each ticker as a loop on a thread of its own, which sleeps
 * until a due time on the steady clock, calls the tick and works out the next due time. The
 * threads read the clock's dozing flag by reference, so the clock must outlive its tickers.
 */
#include "platform/desktop/system_clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <thread>

namespace platform {
namespace {

constexpr int kTicksPerDoze = 12;

class ThreadTicker : public engine::Ticker {
 public:
  ThreadTicker(std::chrono::milliseconds interval, std::function<void()> tick,
               const std::atomic<bool>& dozing)
      : thread_([interval, &dozing, tick = std::move(tick)](const std::stop_token& stop) {
          std::mutex mutex;
          std::condition_variable_any sleeper;
          std::unique_lock lock(mutex);
          for (auto due = std::chrono::steady_clock::now() + interval;;) {
            if (sleeper.wait_until(lock, stop, due, [&] { return stop.stop_requested(); })) return;
            tick();
            // The division counts whole intervals already missed, so a late tick is not followed
            // by a burst. At 100 ms, a tick that ends 250 ms after its due time moves it by 100 *
            // (1 + 2) = 300 ms, or by 1400 while dozing.
            due += interval *
                   ((dozing ? kTicksPerDoze : 1) + (std::chrono::steady_clock::now() - due) / interval);
          }
        }) {}

 private:
  std::jthread thread_;
};

}  // namespace

double SystemClock::UtcSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

engine::DateTime SystemClock::LocalNow() const {
  const double now = UtcSeconds();
  const auto whole_seconds = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&whole_seconds, &local);
  return {now + static_cast<double>(local.tm_gmtoff)};
}

std::unique_ptr<engine::Ticker> SystemClock::StartTicker(int milliseconds, std::function<void()> tick) {
  return std::make_unique<ThreadTicker>(std::chrono::milliseconds(milliseconds), std::move(tick), dozing_);
}

}  // namespace platform
