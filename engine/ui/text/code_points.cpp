/*
 * Converts through utf8cpp, repairing invalid UTF-8 first because utf8to32 would throw on it.
 */
#include "engine/ui/text/code_points.h"

#include <utf8cpp/utf8.h>

namespace engine::ui {

std::u32string ToCodePoints(std::string_view text) {
  return utf8::is_valid(text) ? utf8::utf8to32(text) : utf8::utf8to32(utf8::replace_invalid(text));
}

std::string ToUtf8(std::u32string_view code_points) { return utf8::utf32to8(code_points); }

}  // namespace engine::ui
