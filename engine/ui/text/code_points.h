// Between UTF-8 and code points. Bytes that are not UTF-8 become the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view code_points);

}  // namespace engine::ui
