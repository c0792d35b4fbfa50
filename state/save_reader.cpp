/*
 * Turns save text into a record by recursion over the C++ types: Read picks a branch from the type
 * of the target, and VisitFields supplies the keys, members and ranges of each record. The target
 * starts as a new game and is filled in place. A fault throws Unreadable with the key it was found
 * under, and the half-filled record is dropped.
 */
#include <nlohmann/json.hpp>
#include <ranges>
#include <utility>

#include "state/save_json.h"
#include "state/saved_fields.h"

namespace velmora::save {
namespace {

using Json = nlohmann::json;

// In bytes, for each text on its own and not for the whole file.
constexpr std::size_t kLongestText = 1 << 16;

void Require(bool holds, const char* key, const char* fault) {
  if (!holds) throw Unreadable(std::string(key) + ' ' + fault);
}

template <class T>
void Read(const Json& json, const char* key, T& value, Range range) {
  // This branch must precede the arithmetic one, because bool is an arithmetic type too.
  if constexpr (std::same_as<T, bool>) {
    Require(json.is_boolean(), key, "is not true or false");
    value = json.get<bool>();
  } else if constexpr (std::same_as<T, std::string>) {
    Require(json.is_string(), key, "is not a text");
    value = json.get<std::string>();
    Require(value.size() <= kLongestText, key, "is too long");
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    // The range limits the number but does not prove that an enumerator has it.
    Read(json, key, number, range);
    value = static_cast<T>(number);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // An integer field refuses 3.0, while a floating-point field accepts 3.
    Require(std::integral<T> ? json.is_number_integer() : json.is_number(), key,
            "is not a number of its kind");
    // The range comes first because its widest limits fit in 64 signed bits, which makes the
    // conversion below exact. The second test catches narrower types: 3000000000 lies within kAny
    // but not in a 32-bit int.
    const auto number = json.get<double>();
    Require(number >= range.Min && number <= range.Max, key, "is out of range");
    if constexpr (std::integral<T>)
      Require(std::in_range<T>(json.get<std::int64_t>()), key, "is out of range");
    value = json.get<T>();
  } else if constexpr (std::ranges::range<T>) {
    Require(json.is_array(), key, "is not a list");
    if constexpr (requires { value.resize(0); }) value.resize(json.size());
    // A list of fixed length may be written empty, which leaves it as in a new game.
    Require(json.size() == value.size() || json.empty(), key, "has the wrong length");
    for (std::size_t i = 0; i < json.size(); ++i) {
      // A separate element is needed because a vector of bool gives no real reference to its
      // entries. A key missing from a list's record thus gets that type's default.
      typename T::value_type element{};
      Read(json[i], key, element, range);
      value[i] = std::move(element);
    }
  } else {
    Require(json.is_object(), key, "is not a record");
    VisitFields(value, [&](const char* field_key, auto& field, Range field_range) {
      if (const auto found = json.find(field_key); found != json.end())
        Read(*found, field_key, field, field_range);
    });
  }
}

}  // namespace

std::unique_ptr<PlayerData> FromText(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) return nullptr;
  // With exceptions off, broken JSON gives a discarded value, which the next line turns into
  // Unreadable.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Require(!json.is_discarded(), "the save", "is not JSON");
  auto data = std::make_unique<PlayerData>();
  Read(json, "the save", *data, kAny);
  return data;
}

}  // namespace velmora::save
