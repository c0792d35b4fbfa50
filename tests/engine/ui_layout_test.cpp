/*
 * Checks layout and transitions by building small pieces of markup on a stage and comparing the
 * resulting bounds, texts and errors. Show takes the body of a component, and optionally the
 * styles and components it uses, and returns the built container, in which widgets are looked up
 * by name or path. The expected numbers are for a stage of 1000 by 1000 units until a test resizes
 * it. The transition tests advance time themselves with stage.Update and Wait, which is why they
 * can name an exact alpha for a moment.
 */
#include <gmock/gmock.h>

#include "tests/engine/stage_test.h"
#include "tests/support/log_watch.h"

namespace engine::ui {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using UiLayout = StageTest;
using UiTransition = StageTest;

TEST_F(UiLayout, PlacesAWidgetByItsEdgesCentreAndSize) {
  // Positions x and y place the centre: x='50%' with width='25%+50' gives 500 and 300, hence 350
  // to 650. Left and right of 100 leave 800, maxWidth cuts that to 200, and the remainder is split
  // evenly, so the shape runs from 400 to 600.
  const std::pair<const char*, Rect> cases[] = {
      {"", {{0, 0}, {1000, 1000}}},
      {"inset='10' top='20'", {{10, 20}, {990, 990}}},
      {"right='10' bottom='0' size='100'", {{890, 900}, {990, 1000}}},
      {"x='50%' y='100%-100' width='25%+50' height='20'", {{350, 890}, {650, 910}}},
      {"left='100' right='100' maxWidth='200' height='10'", {{400, 0}, {600, 10}}},
  };
  for (const auto& [attributes, bounds] : cases) {
    EXPECT_EQ(Show("<shape name='it' " + std::string(attributes) + "/>").Child("it").Bounds(), bounds)
        << attributes;
  }
}

TEST_F(UiLayout, AFlowHugsItsChildrenSharesSpareRoomAndClosesUpBehindHiddenOnes) {
  Container& top = Show(R"(
    <group name='column' height='auto' flow='column' gap='10' padding='5'>
      <shape name='first' height='100'/>
      <group height='50' flow='row' gap='20'><shape width='170'/><shape name='a' grow='true'/><shape name='b' grow='true'/></group>
      <shape name='backdrop' float='true'/>
    </group>)");
  // Inside the padding the row is 990 wide. Less the fixed 170 and two gaps of 20 that leaves 780,
  // so a and b get 390 each: a from 195 to 585, b from 605 to 995. The row's top is 5 + 100 + 10 =
  // 115.
  EXPECT_EQ(top.Child("b").Bounds(), (Rect{{605, 115}, {995, 165}}));
  // A floating child takes no place in the flow; it fills the padded area of the column.
  EXPECT_EQ(top.Child("backdrop").Bounds(), (Rect{{5, 5}, {995, 165}}));

  top.Child("first").SetVisible(false);
  // The gap goes with the hidden child: 5 + 50 + 5 = 60.
  EXPECT_EQ(top.Child("column").Size().y, 60);
  EXPECT_EQ(top.Child("a").Bounds().Min, Vec2(195, 5));
}

TEST_F(UiLayout, WhatWasHiddenDuringAResizeIsStillMeasuredRight) {
  Container& top = Show("<group name='window' visible='false'><shape name='half' width='50%'/></group>");
  EXPECT_EQ(top.Child("half").Size().x, 500);
  stage.SetScreenSize({1000, 500});
  stage.Update(kFrame);
  // Half of 2000: on a 1000 by 500 screen the stage is twice as wide in its own units. The window
  // is hidden throughout, so a layout that skipped hidden widgets would still answer 500.
  EXPECT_EQ(top.Child("half").Size().x, 1000);
}

TEST_F(UiLayout, ComponentsTakeStylesArgumentsAndFurtherChildren) {
  Container& top = Show("<use id='wide' name='it' words='given' height='30'><shape name='extra'/></use>", R"(
    <style name='small' size='10'/>
    <component id='plain' kind='button' style='small' words='default'><text name='title' text='$words'/></component>
    <component id='wide' base='plain' width='200'/>)");
  // The component wide takes its kind, style and text from plain, and the words given at the place
  // of use replace plain's default. The shape extra names no size and so fills its parent's 200 by
  // 30.
  EXPECT_EQ(top.Child<Button>("it").Title(), "given");
  EXPECT_EQ(top.Child("it/extra").Size(), Vec2(200, 30));
  EXPECT_EQ(stage.Create("ui://wide")->Title(), "default");
}

TEST_F(UiLayout, LookupsSeeThroughGroupsButNotIntoComponentsAndFailWithThePath) {
  Container& top =
      Show("<group><component name='card'><group><text name='title'/></group></component></group>");
  auto& card = top.Child<Container>("card");
  EXPECT_EQ(top.Child("card/title").Owner(), &card);
  EXPECT_EQ(top.FindChild("title"), nullptr);
  EXPECT_THAT([&] { card.Child("icon"); }, ThrowsMessage<LayoutError>("top/card has no child icon"));
  // The title exists but is a text, so asking for it as an image throws just as a missing child
  // does.
  EXPECT_THAT([&] { card.Child<Image>("title"); }, ThrowsMessage<LayoutError>(HasSubstr("top/card/title")));
  EXPECT_THROW(card.GetController("state"), LayoutError);
}

TEST_F(UiLayout, AMistakeIsReportedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<shape widht='3'/>", "widht"},
      {"<shape width='wide'/>", "wide"},
      {"<shape fill='mauve'/>", "mauve"},
      {"<blob/>", "blob"},
      {"<shape style='fancy'/>", "fancy"},
      {"<use id='nothing'/>", "ui://nothing"},
      {"<text text='$words'/>", "$words"},
      {"<controller name='c' pages='a b'/><shape when='c:2'/>", "no page 2"},
      {"<transition name='t'><step target='ghost' alpha='0'/></transition>", "ghost"},
  };
  for (const auto& [body, complaint] : cases) {
    const std::string on_line_two = "\n" + std::string(body);
    EXPECT_THAT([&] { Show(on_line_two); },
                ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(":2:"), HasSubstr(complaint))));
  }
}

TEST_F(UiLayout, AControllerShowsAWidgetOnlyOnItsPagesAndOnlyIfItIsSwitchedOn) {
  Container& top = Show("<controller name='c' pages='a b c'/><shape name='it' when='c:1 2'/>");
  Controller& controller = top.GetController("c");
  Widget& it = top.Child("it");
  EXPECT_FALSE(it.IsVisible());
  controller.SetPage(2);
  EXPECT_TRUE(it.IsVisible());
  // The widget's own switch and the controller's page must both allow it: page 1 is on its list,
  // yet it stays hidden.
  it.SetVisible(false);
  controller.SetPage(1);
  EXPECT_FALSE(it.IsVisible());

  // Pages count from 0, so three pages end at 2. A page out of range is logged and the current
  // page is kept.
  const ExpectedError error("no page 3");
  controller.SetPage(3);
  EXPECT_EQ(controller.Page(), 1);
}

constexpr const char* kFade = R"(
  <shape name='it' visible='false'/>
  <transition name='fade'>
    <step target='it' visible='true' for='1' alpha='0 1' ease='Linear'/>
    <mark name='Back' at='1.5'/>
    <step target='it' at='2' for='1' alpha='0.25' ease='Linear'/>
  </transition>
  <transition name='blink' loop='true'><step target='it' for='1' alpha='0 0.5' ease='Linear'/></transition>)";

TEST_F(UiTransition, BeginsAtOnceAndSkipsNeitherStepNorMarkInALongFrame) {
  Container& top = Show(kFade);
  Transition& fade = top.GetTransition("fade");
  int hooked = 0;
  fade.SetHook("Back", [&] { hooked += 100; });
  // A second hook on the same mark replaces the first, so one pass gives 1 and not 101.
  fade.SetHook("Back", [&] { ++hooked; });
  fade.Play();
  EXPECT_TRUE(top.Child("it").IsVisible());
  stage.Update(0.5f);
  EXPECT_FLOAT_EQ(top.Child("it").Alpha(), 0.5f);
  // This single frame crosses the mark at 1.5 and the whole step from 2 to 3, and both must take
  // effect.
  stage.Update(60);
  EXPECT_FLOAT_EQ(top.Child("it").Alpha(), 0.25f);
  EXPECT_EQ(hooked, 1);
  EXPECT_FALSE(fade.IsPlaying());
  EXPECT_THROW(fade.SetHook("Forth", nullptr), LayoutError);
}

TEST_F(UiTransition, StoppingSilencesTheHookAndALoopPutsBackWhatItFound) {
  Container& top = Show(kFade);
  Transition& fade = top.GetTransition("fade");
  fade.SetHook("Back", [] { FAIL() << "a stopped transition reached its mark"; });
  fade.Play();
  stage.Update(0.75f);
  fade.Stop();

  Transition& blink = top.GetTransition("blink");
  blink.Play();
  // Three and a half rounds of one second leave alpha halfway from 0 to 0.5. Stop then puts back
  // the 0.75 at which fade was halted.
  stage.Update(3.5f);
  EXPECT_FLOAT_EQ(top.Child("it").Alpha(), 0.25f);
  blink.Stop();
  EXPECT_FLOAT_EQ(top.Child("it").Alpha(), 0.75f);
}

TEST_F(UiTransition, AHookMayPlayItAgainOrDestroyItsComponent) {
  Container& top = Show(kFade);
  Transition& fade = top.GetTransition("fade");
  int runs = 0;
  // The hook changes the very transition that is calling it: first it restarts it, then it removes
  // the container it belongs to. The mark is reached after 1.5 and again after 3 seconds, so the
  // wait of 10 would expose a third run.
  fade.SetHook("Back", [&] {
    if (++runs == 1) return fade.Play();
    stage.Root().Remove(top);
  });
  fade.Play();
  Wait(10);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine::ui
