// Works the game at random, by every means that a player has: pointer, wheel, keyboard, the window, the
// background, adverts that go wrong and a game that is killed. It writes nothing to the game itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "tools/autoplay/sitting.h"

namespace velmora::autoplay {

class Monkey {
 public:
  Monkey(platform::HeadlessPlatform& machine, Sitting& sitting, std::uint64_t seed)
      : machine_(machine), sitting_(sitting), dice_(seed) {}

  // Afterwards nothing is held, no video runs and the window has its old size. Other windows may be open.
  void Romp(double seconds);
  // How often it has aimed at widgets of this name.
  int PressesOn(const std::string& name) const { return presses_.contains(name) ? presses_.at(name) : 0; }

  bool MayRestart = false;  // Whether it confirms the restart.
  bool MayReopen = true;
  int Strikes = 0;

 private:
  using Event = engine::InputEvent::Type;

  void DoSomething();
  void PressAButton();
  void BuyAnything();
  void StrikeAnyone();
  void PressAnywhere();
  void PressTwoAtOnce();
  void Hold();
  void Swipe();
  void Wheel();
  void Type();
  void Resize();
  void Wait();
  void StayAway();
  void Reopen();
  void UpsetTheAdverts();
  void EndTheVideo();
  void Draw();

  engine::Vec2 AnyPixel();
  // What it has pressed least often tempts it most, which leads it deep into the menus.
  engine::Vec2 AnyButton();
  void Post(Event kind, engine::Vec2 pixel);
  void Tap(engine::Vec2 pixel);
  void Frame();
  template <class List>
  const auto& OneOf(const List& list) {
    return list[dice_.Range(0, static_cast<int>(std::size(list)))];
  }

  platform::HeadlessPlatform& machine_;
  Sitting& sitting_;
  engine::Random dice_;
  std::map<std::string, int> presses_;
  int videos_ended_ = 0;
  std::size_t shares_ended_ = 0;
};

}  // namespace velmora::autoplay
