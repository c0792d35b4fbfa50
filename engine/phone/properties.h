// The named values that an analytics record carries.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PropertyValue = std::variant<bool, std::int64_t, double, std::string>;

// Written in place: {{"guideid", 1}, {"first_login", true}, {"channel", "desktop"}}.
using Properties = std::map<std::string, PropertyValue>;

// One JSON object on one line. Bytes that are not UTF-8 become the replacement character.
std::string ToJson(const Properties& properties);

}  // namespace engine
