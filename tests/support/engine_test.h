// A fixture with an empty engine on the headless platform. The packed assets are there to be loaded.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/log_watch.h"

class EngineTest : public testing::Test, public platform::HeadlessPlatform {
 protected:
  EngineTest() { NewEngine(); }

  // Drops the running engine and starts another on the same files and clock.
  void NewEngine(std::uint64_t seed = 1) {
    engine_.reset();
    engine_.emplace(Services(), seed);
  }

  // testing::Test has a Run of its own.
  using HeadlessPlatform::Run;

  static engine::Node& Build(std::string xml) {
    return engine::Template({"scene", "test.xml", std::move(xml)}).Instantiate(engine::SceneRoot());
  }

 private:
  std::optional<engine::Engine> engine_;
};
