/*
 * Runs the tests with unexpected logged errors counted as failures.
 */
#include <gmock/gmock.h>

#include "tests/support/log_watch.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing_support::WatchLog();
  return RUN_ALL_TESTS();
}
