// What a phone would show over the game: a pile of sheets on a stage of their own, which stays alive
// while the game is in the background or has hidden its interface. While a sheet is up, all input is
// meant for it. The overlay belongs to the running engine: reach it with Current().Use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/stage.h"

namespace platform {

// Gives a text key's text in the player's language.
using Translator = std::function<std::string(const std::string& key)>;

class Sheet {
 public:
  virtual ~Sheet() = default;

  virtual const char* Layout() const = 0;
  // The view lives as long as the sheet does.
  virtual void Fill(engine::ui::Container& view, const Translator& text) = 0;
  virtual void Update(float /*seconds*/) {}
  virtual void Back() {}
  virtual bool SendsGameToBackground() const { return false; }

  bool IsClosed() const { return closed_; }

 protected:
  // The sheet goes at the next update, so a handler of its own may call this.
  void Close() { closed_ = true; }

 private:
  bool closed_ = false;
};

class Overlay {
 public:
  void Show(std::unique_ptr<Sheet> sheet, const Translator& text);

  bool IsUp() const { return !pile_.empty(); }
  bool SendsGameToBackground() const;

  // Escape goes back.
  void Feed(const engine::InputEvent& event);
  void Update(float seconds);

  // Only while it is up.
  engine::ui::Stage& GetStage() { return *stage_; }

 private:
  struct Layer {
    std::unique_ptr<Sheet> Shown;
    engine::ui::Container* View;
  };

  // Made for the first sheet, since most runs show none.
  std::unique_ptr<engine::ui::Stage> stage_;
  std::vector<Layer> pile_;
};

}  // namespace platform
