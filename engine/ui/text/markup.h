// Reads [size=N], [color=#rrggbb], [color=#top,#bottom] and [b], each closed by its [/name]. Tags may nest.
// Anything else in brackets is ordinary text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct Ink {
  float Size = 0;
  bool Bold = false;
  bool Coloured = false;
  Color Top{1};
  Color Bottom{1};
};

struct MarkedText {
  // The characters up to End, from where the run before ends.
  struct Run {
    std::size_t End = 0;
    Ink Look;
  };

  std::u32string Characters;
  std::vector<Run> Runs;
};

MarkedText ReadMarkup(std::string_view text, const Ink& plain);
MarkedText ReadPlain(std::string_view text, const Ink& plain);

}  // namespace engine::ui
