// Any error that is logged during a test fails it, unless the test said that it expects that error.
#pragma once

#include <string>

namespace testing_support {

// While it lives, logged errors that contain `text` are expected. The test fails if none comes.
class ExpectedError {
 public:
  explicit ExpectedError(std::string text);
  ExpectedError(const ExpectedError&) = delete;
  ExpectedError& operator=(const ExpectedError&) = delete;
  ~ExpectedError();

  int Count() const;

 protected:
  bool required_ = true;

 private:
  friend void WatchLog();
  std::string text_;
  int count_ = 0;
};

// The same, where the error may or may not come.
class AllowedError : public ExpectedError {
 public:
  explicit AllowedError(std::string text) : ExpectedError(std::move(text)) { required_ = false; }
};

// Called once, by the tests' main().
void WatchLog();

}  // namespace testing_support

using testing_support::AllowedError;
using testing_support::ExpectedError;
