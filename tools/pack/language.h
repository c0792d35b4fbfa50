// Joins the text sources into the language table. A source has the columns key, en and zh; traditional
// Chinese is converted from zh, unless a column tw gives it.
#pragma once

#include <SimpleConverter.hpp>
#include <span>

#include "tools/pack/table_file.h"

namespace pack {

// Simplified Chinese into traditional. `exceptions` has a line "simplified<TAB>traditional" for each word
// that the converter gets wrong.
class Traditional {
 public:
  explicit Traditional(std::string_view exceptions);
  std::string From(std::string_view simplified) const;

 private:
  opencc::SimpleConverter converter_{"s2tw.json"};
  std::vector<std::pair<std::string, std::string>> exceptions_;
};

Table LanguageTable(std::span<const Csv> sources, std::string_view exceptions);

// A drawing (SVG, or a file that one includes) with its Chinese words in traditional script and set in the
// traditional face of the type that it names.
std::string TraditionalDrawing(std::string_view drawing, std::string_view exceptions);

}  // namespace pack
