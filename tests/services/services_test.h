// The whole game, with what the tests of its services have in common.
#pragma once

#include <gmock/gmock.h>

#include "services/services.h"
#include "state/data_manager.h"
#include "tests/support/game_test.h"

namespace velmora {

class ServicesTest : public GameTest {
 protected:
  static constexpr const char* kTimeUrl = "https://time.test/game_sdk/partner/manage/did2tsdid";

  // Opens the game, and lets the login, the real-name check and the first video arrive.
  void Start() {
    Open();
    Run(0.1);
  }

  void WriteSettings(const std::string& json) { Disk.Write(Device.DataFolder + "/services.json", json); }

  // The time server, once the settings name it, refuses with this time.
  void ServeTime(std::uint64_t time) {
    Phone.Web().Answers[kTimeUrl] = {403, R"({"server_timestamp": )" + std::to_string(time) + "}",
                                     "HTTP 403"};
  }

  static DataManager& State() { return DataManager::Instance(); }
  static PlayerData& Record() { return *State().CurData; }
};

}  // namespace velmora
