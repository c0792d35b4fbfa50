// A stage of 1000 by 1000 design units at one pixel each, showing a layout that the test writes.
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/widgets.h"

namespace engine::ui {

class StageTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  // `body` is the inside of the component shown; `others` are further elements of its package.
  Container& Show(const std::string& body, const std::string& others = "") {
    stage.SetPackage(std::make_shared<Package>("<package><font name='main' family='Noto Sans CJK JP'/>" +
                                               others + "<component id='top'>" + body +
                                               "</component></package>"));
    stage.SetDesignSize({1000, 1000});
    stage.SetScreenSize({1000, 1000});
    return stage.Root().Add(stage.Create("ui://top")).As<Container>();
  }

  void Wait(float seconds) {
    for (float passed = 0; passed < seconds; passed += kFrame) stage.Update(kFrame);
  }
  void Send(InputEvent::Type kind, Vec2 at) {
    stage.Feed({.Kind = kind, .Position = at});
    stage.Update(kFrame);
  }
  void Tap(Vec2 at) {
    Send(InputEvent::Type::PointerDown, at);
    Send(InputEvent::Type::PointerUp, at);
  }
  // Ten frames of movement, then `rest` seconds of none before the release.
  void Swipe(Vec2 from, Vec2 by, float rest) {
    Send(InputEvent::Type::PointerDown, from);
    for (int step = 1; step <= 10; ++step)
      Send(InputEvent::Type::PointerMove, from + by * (static_cast<float>(step) / 10));
    Wait(rest);
    Send(InputEvent::Type::PointerUp, from + by);
  }

  Stage stage;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.Min.x << "," << rect.Min.y << " to " << rect.Max.x << "," << rect.Max.y;
}

}  // namespace engine::ui
