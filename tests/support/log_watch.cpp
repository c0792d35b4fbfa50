/*
 * Turns each logged error into a test failure unless a living ExpectedError matches its text.
 * Expectations enter a shared list when constructed and leave it when destroyed; the listener
 * searches that list, and one lock guards both the list and the counts.
 */
#include "tests/support/log_watch.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {
namespace {

std::mutex expectations_lock;
std::vector<ExpectedError*> expectations;

}  // namespace

ExpectedError::ExpectedError(std::string text) : text_(std::move(text)) {
  const std::scoped_lock lock(expectations_lock);
  expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
  const std::scoped_lock lock(expectations_lock);
  std::erase(expectations, this);
  if (required_ && count_ == 0) ADD_FAILURE() << "no error was logged with: " << text_;
}

int ExpectedError::Count() const {
  const std::scoped_lock lock(expectations_lock);
  return count_;
}

void WatchLog() {
  // Static, so the listener stays in place after this function returns.
  static const engine::LogListener listener([](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Error) return;
    const std::scoped_lock lock(expectations_lock);
    bool expected = false;
    for (ExpectedError* expectation : expectations) {
      if (text.find(expectation->text_) == text.npos) continue;
      // The search goes on after a match, so one error counts for every expectation it fits.
      ++expectation->count_;
      expected = true;
    }
    if (!expected) ADD_FAILURE() << "an error was logged: " << text;
  });
}

}  // namespace testing_support
