// The root of a tree of widgets: it fits them to the screen, hands them the player's input, runs their
// transitions and draws them. Everything but Paint works the same without a window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/container.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/package.h"

namespace engine::ui {

class Fonts;
class Pointer;
class Spotlight;
class TextInput;

class Stage {
 public:
  Stage();
  ~Stage();

  void SetPackage(std::shared_ptr<const Package> package) { package_ = std::move(package); }
  // Throws LayoutError while there is none.
  const Package& GetPackage() const;
  // For another stage to use as well.
  const std::shared_ptr<const Package>& SharePackage() const { return package_; }
  // A new component from its "ui://" id. Throws for an unknown id or a malformed layout.
  std::unique_ptr<Container> Create(std::string_view url);

  // Covers the screen. What is added to it is on the stage.
  Container& Root() { return *root_; }

  // The design size is shown whole, as large as the screen allows; the root gets whatever room is left over.
  void SetDesignSize(Vec2 size);
  Vec2 DesignSize() const { return design_size_; }
  void SetScreenSize(Vec2 pixels);
  Vec2 ScreenSize() const { return screen_size_; }
  Vec2 Size() const { return screen_size_ / scale_; }  // In design units.
  float Scale() const { return scale_; }               // Pixels to the design unit.

  // The font for texts that name none.
  void SetDefaultFont(std::string_view name);
  // Chooses between the regional shapes of Chinese characters: "zh-Hans" or "zh-Hant".
  void SetScript(std::string_view language);

  // A pop-up is drawn over everything else and placed in the stage's space, wherever it stands in the tree.
  // A press outside the topmost one only closes it. Hiding a pop-up makes it invisible.
  void ShowPopUp(Widget& window);
  void HidePopUp(Widget& window);

  // Positions in events are pixels.
  void Feed(const InputEvent& event);
  // A press that opens or closes something where the finger is, or sets it moving, ends its gesture there:
  // the presses after it are swallowed until what opened stands open, what closed is gone and what moves
  // stands still, and at least for the rest of a quick double tap. The second tap of a pair was meant for
  // what lay under the finger, not for what took its place. A window's shade that comes or goes by any other
  // means holds them as well, and lets go of a press that it comes over. Whoever changes the screen under the
  // finger otherwise may hold the presses too, for at least as long; a hold is never shortened.
  //
  // A hold lasts at least until the presses of the frame after the one in which it was asked for have come:
  // those were made while the screen still showed what was there before, however long the frames take.
  void HoldPresses(float seconds = 0);
  // The longest pause between the taps of a quick double tap, as phones count it. Nobody who has seen a
  // window open means to press it sooner.
  static constexpr float kRestOfDoubleTap = 0.3f;
  bool HoldsPresses() const { return held_updates_ > 0 || time_ < held_until_; }
  // Lets go of whatever is held, without a click.
  void CancelPress();
  // Advances transitions and scrolling, and brings the layout up to date.
  void Update(float seconds);
  // The frame to draw, valid until the next call.
  const DrawList& Paint();
  // The same for one widget by itself, at `scale` pixels to the design unit.
  const DrawList& Paint(Widget& widget, float scale);

  // The widget that would be handed a press at a pixel; null if none would.
  Widget* WidgetAt(Vec2 pixel);
  // The pixel at the middle of the part of a widget that is not scrolled out of view.
  Vec2 ScreenCentre(Widget& widget);
  // Whether a press at ScreenCentre would reach the widget, or something inside it.
  bool CanPress(Widget& widget);

  // The field that has the keyboard, if any.
  TextInput* Focus() const;
  void SetFocus(TextInput* field);

  float SoundVolume = 1;
  std::function<void(const std::string& clip, float volume)> OnSound;
  // The keyboard is wanted for a field at these pixels, or (given nothing) no longer wanted.
  std::function<void(std::optional<Rect> field)> OnKeyboard;

  // For widgets.
  double Time() const { return time_; }
  Fonts& GetFonts() { return *fonts_; }
  void Wake(Widget& widget);
  void Run(Transition& transition);

 private:
  friend class Pointer;
  friend class Spotlight;
  friend class Widget;

  void Fit();
  void Layout();
  void LayoutTree(Widget& top);
  Widget* Pick(Vec2 point);
  Widget* TopPopUp();
  // After a press that `left` took, or a pop-up that it closed: holds the presses if a press at the point
  // would no longer reach it, or if what it reached is being carried away from under the finger.
  void HoldPressesAfter(Widget* left, Vec2 point);
  // A shade, which stops the presses to everything beneath it, was shown or hidden.
  void ShadeChanged(Widget& shade);
  // How long until the widget and those around it stop appearing, vanishing or being moved.
  float Unsettled(Widget* widget) const;
  // How long the panes around the widget go on gliding or coasting, carrying it along.
  float InMotion(Widget* widget) const;
  void FeedKey(Key key);
  void DropHiddenFocus();
  void FontsChanged();
  const DrawList& Record(Vec2 pixels, float scale, const std::function<void(Painter&)>& draw);
  void StepTransitions(float seconds);
  void StepWidgets(float seconds);

  std::shared_ptr<const Package> package_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<Pointer> pointer_;
  std::unique_ptr<Container> root_;
  std::vector<Handle<Widget>> pop_ups_;
  std::vector<Handle<Widget>> awake_;
  std::vector<Handle<Transition>> running_;
  std::vector<Handle<Spotlight>> spotlights_;  // In the order they were last shown.
  Handle<TextInput> focus_;
  DrawList frame_;
  Vec2 design_size_{1080, 1920};
  Vec2 screen_size_{1080, 1920};
  float scale_ = 1;
  double time_ = 0;
  double held_until_ = 0;
  int held_updates_ = 0;  // Updates to come before a hold may end.
  bool laying_out_ = false;
  bool probing_ = false;  // A spotlight is asking what would be reachable without spotlights.
};

}  // namespace engine::ui
