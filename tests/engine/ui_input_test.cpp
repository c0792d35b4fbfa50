/*
 * Feeds pointer, wheel and keyboard events to a stage and checks which widgets respond and how.
 * Most tests compare one string, `heard`, to which the callbacks add as they run, so it proves the
 * order of events as well as their number. Send runs a frame after each event, which gives swipes
 * their speed and taps their length, and Wait lets pauses, glides and transitions pass. The double
 * tap tests share a layout in which one tap puts another button under the same point.
 */
#include "tests/engine/stage_test.h"

namespace engine::ui {
namespace {

using enum InputEvent::Type;

class UiInput : public StageTest {
 protected:
  // Notes the presses, releases and clicks of some widgets in `heard`.
  void Listen(Container& top, std::initializer_list<const char*> names) {
    // These callbacks replace any set before, so a test that wants its own OnClick has to assign
    // it after this call.
    for (const char* name : names) {
      Widget& widget = top.Child(name);
      widget.OnPress = [this](Widget&) { heard += "v"; };
      widget.OnRelease = [this](Widget&) { heard += "^"; };
      widget.OnClick = [this](Widget& sender) { heard += sender.Name() + " "; };
    }
  }

  // A whole click on a widget called "it" reads "v^it ", with the release before the click. A
  // press that ends without a click leaves just "v^".
  std::string heard;
};

TEST_F(UiInput, APressGoesToTheTopmostButtonThatIsShownAndTouchable) {
  Container& top = Show(R"(
    <button name='under' size='400'/>
    <button name='over' size='200'><text text='Words'/></button>
    <shape name='decoration' fill='#ffffff'/>
    <group name='window' x='50%' size='10' scrim='#00000080' visible='false'/>)");
  // The point tapped lies on both buttons, on the text inside the upper one and under the
  // decoration. Neither the text nor the decoration may keep the press from the button.
  Listen(top, {"under", "over"});
  Tap({20, 20});
  // A button that is not touchable lets the press through to the one beneath it.
  top.Child("over").SetTouchable(false);
  EXPECT_FALSE(stage.CanPress(top.Child("over")));
  Tap({20, 20});
  // The window itself is 10 units wide and far from the point, but its scrim covers the stage, so
  // the third tap adds nothing to `heard`.
  top.Child("window").SetVisible(true);
  EXPECT_FALSE(stage.CanPress(top.Child("under")));
  Tap({20, 20});
  EXPECT_EQ(heard, "v^over v^under ");
}

TEST_F(UiInput, PixelsAreMappedThroughTheScreensScaleAndTheWidgetsPose) {
  Container& top = Show("<button name='it' left='400' top='400' size='100' dx='200' scale='2'/>");
  Listen(top, {"it"});
  stage.SetScreenSize({500, 800});
  // The screen's width sets a scale of 0.5. The button's middle is at 450 plus its shift of 200,
  // so 650 across and 450 down, which gives 325 and 225 in pixels.
  EXPECT_EQ(stage.ScreenCentre(top.Child("it")), Vec2(325, 225));
  // At twice its size the button reaches from 550 to 750 units, or 275 to 375 pixels, so 270
  // misses it and 280 hits.
  Tap({270, 225});
  Tap({280, 225});
  EXPECT_EQ(heard, "v^it ");
}

TEST_F(UiInput, APressThatSlidesOffScrollsOrIsCancelledIsReleasedWithoutAClick) {
  Container& top = Show(R"(
    <button name='still' size='200'/>
    <scroll name='pane' left='500'><button name='row' height='3000'/></scroll>)");
  Listen(top, {"still", "pane/row"});
  // The three presses end in three ways: this one leaves the button, the next turns into scrolling
  // and the last is cancelled, after which the pointer's release has no effect.
  Swipe({100, 100}, {0, 300}, 0);
  // The half second of rest before the release takes away the speed, so the pane stays at the 300
  // units it was dragged instead of coasting on.
  Swipe({700, 600}, {0, -300}, 0.5f);
  Send(PointerDown, {100, 100});
  stage.CancelPress();
  Send(PointerUp, {100, 100});
  EXPECT_EQ(heard, "v^v^v^");
  EXPECT_NEAR(top.Child<ScrollPane>("pane").ScrollPosition(), 300, 1);

  // Moving by 40 units each way ends at (140, 140), still on the button, so the press remains a
  // click.
  Swipe({100, 100}, {40, 40}, 0);
  EXPECT_EQ(heard, "v^v^v^v^still ");
}

TEST_F(UiInput, SlidingOffAButtonLetsGoOfItAtOnceAndComingBackDoesNotPressItAgain) {
  Container& top = Show("<button name='it' size='100'/>");
  Listen(top, {"it"});
  Send(PointerDown, {50, 50});
  Send(PointerMove, {300, 50});
  // The release is heard on the move, before the pointer goes up.
  EXPECT_EQ(heard, "v^");
  Send(PointerMove, {50, 50});
  Send(PointerUp, {50, 50});
  EXPECT_EQ(heard, "v^");
}

TEST_F(UiInput, APaneCoastsSpringsBackClipsAndObeysTheWheel) {
  Container& top = Show(
      "<scroll name='pane' height='500'><button name='a' height='600'/><button name='b' "
      "height='3000'/></scroll>");
  auto& pane = top.Child<ScrollPane>("pane");
  // The pane shows 500 units of its content. The first button goes on to 600 and the second begins
  // there, so neither may be reached below the pane's edge.
  EXPECT_EQ(stage.WidgetAt({100, 700}), nullptr);
  EXPECT_FALSE(stage.CanPress(pane.Child("b")));

  Swipe({100, 100}, {0, 300}, 0);
  // Pulled down at its start, the pane goes past it to a negative position, and it returns to
  // exactly 0 after the release.
  EXPECT_LT(pane.ScrollPosition(), 0);
  Wait(1);
  EXPECT_EQ(pane.ScrollPosition(), 0);

  // Released without rest, the pane keeps the speed of the swipe: 300 units come from the finger,
  // and the coasting must add at least as much again.
  Swipe({100, 400}, {0, -300}, 0);
  Wait(4);
  const float coasted = pane.ScrollPosition();
  EXPECT_GT(coasted, 600);

  stage.Feed({.Kind = Wheel, .Position = {100, 100}, .WheelNotches = {0, 1}});
  Wait(1);
  const float wheeled = pane.ScrollPosition();
  EXPECT_LT(wheeled, coasted - 50);

  pane.SetSwipeEnabled(false);
  Swipe({100, 400}, {0, -300}, 0);
  // The values can be compared exactly because the second of waiting after the wheel let the pane
  // come to rest.
  EXPECT_EQ(pane.ScrollPosition(), wheeled);
}

TEST_F(UiInput, ASliderFollowsThePointerWithinItsRange) {
  auto& slider = Show(
                     "<slider name='it' height='100' padding='0 100'><shape name='bar'/><shape name='grip' "
                     "size='9'/></slider>")
                     .Child<Slider>("it");
  Tap({300, 50});
  // The padding leaves a track from 100 to 900, so a tap at 300 is 200 of 800 units along it, or
  // 25 percent.
  EXPECT_DOUBLE_EQ(slider.Value(), 25);
  // The pointer ends at (990, 350), past the track and below the slider. The drag still counts,
  // and its value stops at 100.
  Swipe({300, 50}, {690, 300}, 0);
  EXPECT_DOUBLE_EQ(slider.Value(), 100);
}

TEST_F(UiInput, APopUpIsPlacedOnTheStageAndAPressElsewhereOnlyClosesIt) {
  Container& top = Show(R"(
    <component left='700' size='50' clip='true'><component name='pop' size='200' visible='false'><button name='ok'/></component></component>
    <button name='behind'/>)");
  Widget* pop = nullptr;
  // The pop-up sits inside another component, so it is looked for by name among all descendants.
  top.ForEachDescendant([&](Widget& widget) { pop = widget.Name() == "pop" ? &widget : pop; });
  Listen(top, {"behind"});
  Listen(pop->As<Container>(), {"ok"});
  stage.ShowPopUp(*pop);
  pop->MoveTo({300, 400});
  // MoveTo gives the middle in stage units. A pop-up of 200 around (300, 400) has these bounds,
  // whatever the place and the clipping of the small component that holds it.
  EXPECT_EQ(pop->Bounds(), (Rect{{200, 300}, {400, 500}}));
  Tap({300, 400});
  // This lies on the button behind, but the press is used up by closing the pop-up.
  Tap({900, 900});
  EXPECT_FALSE(pop->IsVisible());
  Tap({300, 400});  // The rest of a double tap that closed it.
  Wait(Stage::kRestOfDoubleTap);
  Tap({300, 400});
  EXPECT_EQ(heard, "v^ok v^behind ");

  const Vec2 screen = stage.ScreenSize();
  stage.SetScreenSize(screen * Vec2{4, 1});
  stage.ShowPopUp(*pop);
  pop->MoveTo(stage.Size() / 2.f);
  stage.SetScreenSize(screen);
  // The stage's size is read again after the screen has its old shape, so the pop-up must have
  // moved with the middle and not kept the coordinates it was given on the wide screen.
  EXPECT_EQ(pop->Bounds().Centre(), stage.Size() / 2.f);
}

class UiDoubleTap : public UiInput {
 protected:
  // "open" shows a window, which appears by itself or by a transition, and the window's "shut", which lies
  // over "open", hides it again.
  Container& ShowWindowOverItsOpener(bool by_transition) {
    // Both "open" and the window's "shut" cover the point (50, 250), so which one a tap there
    // reaches depends on the window alone. "plus" lies outside the window but under its scrim.
    Container& top = Show(std::string(R"(
      <button name='plus' size='100'/>
      <button name='open' top='200' size='100'/>
      <component name='window' top='200' size='300' scrim='#00000080' visible='false' )") +
                          (by_transition ? "" : "appear='0.2'") + R"(>
        <button name='shut' size='100'/>
      </component>
      <transition name='pop'><step target='window' visible='true' for='0.5' alpha='0 1'/></transition>)");
    Listen(top, {"plus", "open", "window/shut"});
    auto& window = top.Child("window");
    // Set after Listen, this replaces the click callback from there but leaves its notes of press
    // and release in place.
    top.Child("open").OnClick = [this, &top, &window, by_transition](Widget&) {
      heard += "open ";
      by_transition ? top.GetTransition("pop").Play() : window.SetVisible(true);
    };
    top.Child("window/shut").OnClick = [this, &window](Widget&) {
      heard += "shut ";
      window.SetVisible(false);
    };
    return top;
  }
  void DoubleTap(Vec2 at, float pause) {
    Tap(at);
    Wait(pause);
    Tap(at);
  }
};

// From the quickest pair of taps to a leisurely one.
class UiDoubleTapPause : public UiDoubleTap, public testing::WithParamInterface<float> {};

TEST_P(UiDoubleTapPause, TheSecondTapIsLostOnlyWhereTheFirstOpenedOrClosedSomething) {
  Container& top = ShowWindowOverItsOpener(false);
  // The first tap here changes nothing on the stage, so the second is a click of its own.
  DoubleTap({50, 50}, GetParam());
  // The first tap opens the window and brings "shut" under the finger. If the second counted, it
  // would close the window at once.
  DoubleTap({50, 250}, GetParam());
  EXPECT_TRUE(top.Child("window").IsVisible());
  Wait(Stage::kRestOfDoubleTap);
  // The same the other way round: the first tap shuts the window, and the second would open it
  // again.
  DoubleTap({50, 250}, GetParam());
  EXPECT_FALSE(top.Child("window").IsVisible());
  Wait(Stage::kRestOfDoubleTap);
  Tap({50, 250});
  EXPECT_EQ(heard, "v^plus v^plus v^open v^shut v^open ");
}

// A press that sets its pane gliding, as a row that opens brings itself into view, carries what it reached
// away from under the finger: the rest of the pair is lost until the pane stands still.
TEST_P(UiDoubleTapPause, TheSecondTapIsLostWhereTheFirstSetItsPaneMoving) {
  Container& top = Show(R"(
    <scroll name='pane' height='400'><button name='row' height='300'/><button name='next' height='3000'/></scroll>)");
  Listen(top, {"pane/row", "pane/next"});
  auto& pane = top.Child<ScrollPane>("pane");
  top.Child("pane/row").OnClick = [this, &pane](Widget&) {
    heard += "row ";
    // The row covers 0 to 300 of the content and "next" follows it. After gliding by 200, the
    // point 250 down lies at 450 in the content, so on "next".
    pane.ScrollTo(200, true);
  };
  DoubleTap({50, 250}, GetParam());
  // Long enough for the glide to end, as the exact position shows. From then on a tap at the same
  // point counts.
  Wait(0.5f);
  ASSERT_EQ(pane.ScrollPosition(), 200);
  Tap({50, 250});
  EXPECT_EQ(heard, "v^row v^next ");
}

INSTANTIATE_TEST_SUITE_P(Pauses, UiDoubleTapPause, testing::Values(0.04f, 0.08f, 0.15f, 0.25f));

TEST_F(UiDoubleTap, AWindowHoldsThePressesUntilItsTransitionHasShownIt) {
  ShowWindowOverItsOpener(true);
  Tap({50, 250});
  // This tap comes before the transition's 0.5 seconds are over and is lost. The further 0.1
  // seconds take the last one past the end, where it shuts the window.
  Wait(0.4f);
  Tap({50, 250});
  Wait(0.1f);
  Tap({50, 250});
  EXPECT_EQ(heard, "v^open v^shut ");
}

// How long a frame takes, from a machine at ease to one that struggles. A tap that is quick beside the frames
// reaches the stage whole in one of them.
class UiFrameLength : public UiDoubleTap, public testing::WithParamInterface<float> {
 protected:
  // Both events are fed before a single update, unlike in Tap, where each has a frame of its own.
  void TapInAFrame(Vec2 at) {
    stage.Feed({.Kind = PointerDown, .Position = at});
    stage.Feed({.Kind = PointerUp, .Position = at});
    stage.Update(GetParam());
  }
};

TEST_P(UiFrameLength, ATapMadeBeforeTheScreenShowedAWindowComeOrGoIsHeld) {
  Container& top = ShowWindowOverItsOpener(false);
  Widget& window = top.Child("window");
  // The first tap opens the window. The second must be lost even where the one frame between them
  // lasts a whole second, since the window has hardly been seen by then.
  TapInAFrame({50, 250});
  TapInAFrame({50, 250});
  EXPECT_TRUE(window.IsVisible()) << "the rest of a double tap shut it";
  Wait(Stage::kRestOfDoubleTap);
  // The window goes and comes again by other means than a tap, each time while a tap is on its way.
  window.SetVisible(false);
  // The tap was aimed while the window still showed, so it may not press "open", which has just
  // come free. The next case is the reverse, where it may not press "shut".
  TapInAFrame({50, 250});
  EXPECT_FALSE(window.IsVisible());
  Wait(Stage::kRestOfDoubleTap);
  window.SetVisible(true);
  TapInAFrame({50, 250});
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(heard, "v^open ");
}

INSTANTIATE_TEST_SUITE_P(Lengths, UiFrameLength, testing::Values(1 / 60.f, 0.25f, 0.5f, 1.f));

TEST_F(UiDoubleTap, AShadeThatComesOverAPressLetsGoOfItWithoutAClick) {
  Container& top = ShowWindowOverItsOpener(false);
  Send(PointerDown, {50, 50});
  top.Child("window").SetVisible(true);
  // No frame has run since the window appeared: showing its scrim releases the press on "plus" at
  // once, and the pointer's own release then adds nothing.
  EXPECT_EQ(heard, "v^");
  Send(PointerUp, {50, 50});
  EXPECT_EQ(heard, "v^");
}

TEST_F(UiInput, AFieldEditsCodePointsAndHoldsTheKeyboardOnlyWhileShown) {
  auto& field = Show("<input name='it' height='100' limit='4'/>").Child<TextInput>("it");
  bool keyboard = false;
  // The callback gets a place while a field holds the keyboard and none when it lets go.
  stage.OnKeyboard = [&](std::optional<Rect> where) { keyboard = where.has_value(); };
  const auto type = [&](InputEvent::Type kind, const char* text) {
    stage.Feed({.Kind = kind, .Text = text});
  };
  const auto key = [&](Key pressed) { stage.Feed({.Kind = KeyDown, .Pressed = pressed}); };

  // No field has been tapped yet, so this text goes nowhere.
  type(InputEvent::Type::Text, "ignored");
  Tap({500, 50});
  EXPECT_TRUE(keyboard);
  type(InputEvent::Type::Text, "a星b");
  // The cursor moves between the star and the "b", and the next key removes the star as one
  // character, though it takes three bytes.
  key(Key::Left);
  key(Key::Backspace);
  type(Composition, "chuan");
  key(Key::Backspace);  // The input method's, not ours.
  EXPECT_EQ(field.GetText(), "ab");
  // The text goes in between "a" and "b". The line break is dropped, and with a limit of 4 two
  // more characters fit, so the third is cut.
  type(InputEvent::Type::Text, "船\n儿们");
  EXPECT_EQ(field.GetText(), "a船儿b");

  field.SetVisible(false);
  // The keyboard is let go in the frame after the field is hidden.
  stage.Update(kFrame);
  EXPECT_FALSE(keyboard);
}

TEST_F(UiInput, AFieldTellsOfEachChangeWithALengthThatShowsWhatTheLimitCut) {
  auto& field = Show("<input name='it' height='100' limit='4'/>").Child<TextInput>("it");
  std::vector<std::size_t> lengths;
  field.OnChange = [&](Widget&) { lengths.push_back(field.Length()); };
  Tap({500, 50});
  stage.Feed({.Kind = InputEvent::Type::Text, .Text = "abcdef"});
  stage.Feed({.Kind = KeyDown, .Pressed = Key::Left});
  stage.Feed({.Kind = KeyDown, .Pressed = Key::Backspace});
  stage.Feed({.Kind = Composition, .Text = "xy"});
  field.SetText("");
  // Six letters are cut to 4, the arrow key changes nothing and is not told of, and deleting
  // leaves 3. Text still being composed counts as well and may pass the limit, which gives 5.
  // Setting the text from code is told of too, with 0.
  EXPECT_EQ(lengths, (std::vector<std::size_t>{4, 3, 5, 0}));
  EXPECT_EQ(field.Limit(), 4);
}

TEST_F(UiInput, ASpotlightLetsOnlyItsTargetThroughAndNeverTraps) {
  Container& top = Show(R"(
    <button name='a' size='100'/><button name='b' top='500' size='100'/><button name='c' left='500' size='100'/>
    <shape name='lid' size='100' solid='true' visible='false'/>
    <spotlight name='on_a' target='a' visible='false'/><spotlight name='on_b' target='b' visible='false'/>)");
  const auto reachable = [&] {
    std::string names;
    for (const char* name : {"a", "b", "c"}) names += stage.CanPress(top.Child(name)) ? name : "";
    return names;
  };
  top.Child("on_b").SetVisible(true);
  EXPECT_EQ(reachable(), "b");
  // The spotlight for "a" comes first in the layout but was shown later, and the later one
  // decides.
  top.Child("on_a").SetVisible(true);
  EXPECT_EQ(reachable(), "a") << "the one shown last acts";
  // The lid is solid and lies over "a", so that spotlight could let nothing through and gives way
  // to the other.
  top.Child("lid").SetVisible(true);
  EXPECT_EQ(reachable(), "b") << "its target is covered";
  top.Child("b").SetTouchable(false);
  // With neither target able to take a press, both spotlights stand aside and the ordinary button
  // "c" can be reached. "a" remains under the lid.
  EXPECT_EQ(reachable(), "c") << "and the other's is disabled";
}

}  // namespace
}  // namespace engine::ui
