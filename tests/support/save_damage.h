// Damages a save's text in the ways a disk, an editor or an older version might.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/random.h"
#include "tests/support/long_form.h"

namespace testing_support {

// Of ten seeds in a row, one cuts the text short, one flips a single bit and eight spoil one value
// of the parsed save, so that those eight still give well-formed JSON.
class SaveDamage {
 public:
  explicit SaveDamage(std::string text) : text_(std::move(text)), json_(nlohmann::json::parse(text_)) {}

  // The same seed gives the same damage.
  std::string Make(int seed) const {
    engine::Random dice(seed);
    const auto anywhere = [&] { return dice.Range(0, static_cast<int>(text_.size())); };
    if (seed % 10 == 0) return text_.substr(0, anywhere());
    if (seed % 10 == 1) {
      std::string flipped = text_;
      flipped[anywhere()] ^= static_cast<char>(1 << dice.Range(0, 8));
      return flipped;
    }
    nlohmann::json json = json_;
    Spoil(Pick(json, dice), dice);
    return json.dump();
  }

 private:
  // Walks down at random, going a level deeper seven times in ten where the child has children of
  // its own. The result refers into the given json, which must have at least one child.
  static nlohmann::json& Pick(nlohmann::json& json, engine::Random& dice) {
    nlohmann::json& child = *std::next(json.begin(), dice.Range(0, static_cast<int>(json.size())));
    return child.is_structured() && !child.empty() && dice.Value() < 0.7F ? Pick(child, dice) : child;
  }

  static void Spoil(nlohmann::json& value, engine::Random& dice) {
    static const auto kOddValues = nlohmann::json::parse(
        R"([-1, 0, 1, 2, 3, 4, 9, 10, 11, 13, 49, 50, 999, 4515, 4516, 999999, 999999999, 2147483647, -2147483648,
            4294967296, 18446744073709551615, 0.5, 1e17, -1e17, 3e38, 1e300,
            null, true, "", "x", "0001-01-01 00:00:00", "9999-12-31 23:59:59", [], [1], {}])");
    if (value.is_array() && !value.empty() && dice.Value() < 0.8F) {
      // A list of 3 gets a length from 0 to 7: it is cut, or padded with copies of its last
      // element. An empty list has no last element, so it takes an odd value instead.
      const auto length = dice.Range(0, 2 * static_cast<int>(value.size()) + 2);
      value.get_ref<nlohmann::json::array_t&>().resize(length, nlohmann::json(value.back()));
    } else if (value.is_boolean() && dice.Value() < 0.8F) {
      value = !value.get<bool>();
    } else {
      value = kOddValues[dice.Range(0, static_cast<int>(kOddValues.size()))];
    }
  }

  // Must stay declared before json_, which the constructor parses from it.
  std::string text_;
  nlohmann::json json_;
};

}  // namespace testing_support
