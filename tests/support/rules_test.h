// A fixture with the rules open on a new game, in English.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/log_watch.h"
#include "tests/support/rules_rig.h"

class RulesTest : public testing::Test, public testing_support::RulesRig {
 protected:
  RulesTest() { Open(); }

  // Parks the story at a row that waits for a purchase, so that it stays out of the way.
  void HoldStory() { Game().ShowChatItem(4244, true); }
};

using testing_support::Ids;
