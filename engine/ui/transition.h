// A component's named animation. The stage runs it on its own clock, whether or not the component is shown
// and whatever happens to the scene's tweens. No step and no mark is skipped, however long a frame is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/handle.h"

namespace engine::ui {

class Container;
class Widget;

class Transition : public Object {
 public:
  enum class Property { Alpha, OffsetX, OffsetY, Scale, Degrees, Visible };

  // One property of one widget going to a value.
  struct Change {
    Handle<Widget> Target;
    Property What = Property::Alpha;
    float At = 0;
    float Seconds = 0;
    std::optional<float> From;  // Without it, the value found when the change begins.
    float To = 0;
    Ease Curve = Ease::OutQuad;
  };

  Transition(Container& owner, std::string name, bool loops);

  const std::string& Name() const { return name_; }
  bool IsPlaying() const { return playing_; }

  // Starts from the beginning, also when it is playing. What happens at time 0 happens at once.
  void Play();
  // Leaves the widgets as they are, except that a looping transition puts back what it found.
  // Does nothing unless it is playing.
  void Stop();
  // Runs `hook` each time the mark is reached, in place of any earlier hook. Throws if there is no such mark.
  void SetHook(std::string_view mark, std::function<void()> hook);

  void AddChange(const Change& change);
  void AddMark(std::string name, float at);

 private:
  friend class Stage;

  struct Track {
    Change Plan;
    float Found = 0;  // The value before Play.
    float From = 0;
    bool Begun = false;
    bool Done = false;
  };
  struct Mark {
    std::string Name;
    float At = 0;
    std::function<void()> Hook;
    bool Passed = false;
  };

  void Rewind();
  void ApplyChanges();
  void Advance(float seconds);
  // Until it has done all it will to the widget; a loop never settles anything, so it counts as done.
  float SecondsLeftFor(const Widget& widget) const;

  Container& owner_;
  std::string name_;
  std::vector<Track> tracks_;  // In the order they begin.
  std::vector<Mark> marks_;
  float duration_ = 0;
  float time_ = 0;
  int run_ = 0;  // Counts Play and Stop, so that Advance notices a hook calling either.
  bool loops_;
  bool playing_ = false;
  bool listed_ = false;  // The stage is advancing it.
};

}  // namespace engine::ui
