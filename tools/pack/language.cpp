/*
 * Joins text rows into one table, filling in traditional Chinese where none is given, and converts
 * drawings by the same rules. Traditional applies the exceptions first and leaves the text around
 * them to OpenCC. Exceptions are tried in their listed order, so a longer word must stand before a
 * shorter one that it contains.
 */
#include "tools/pack/language.h"

#include <map>

#include "engine/assets/element.h"
#include "foundation/util.h"

namespace pack {
namespace {

// The simplified face of a type and the traditional one of the same family.
constexpr std::string_view kSimplifiedFace = "CJK SC", kTraditionalFace = "CJK TC";

}  // namespace

Traditional::Traditional(std::string_view exceptions) {
  for (const std::string_view line : engine::SplitList(exceptions, '\n')) {
    if (line.starts_with('#')) continue;
    const auto words = engine::SplitList(line, '\t');
    if (words.size() != 2) throw std::runtime_error("not a pair of words: " + std::string(line));
    exceptions_.emplace_back(words[0], words[1]);
  }
}

// Splits the text at an exception and converts each side on its own, so the replacement itself is
// not converted. With AB listed as CD, `xABy` becomes From(`x`), CD and From(`y`).
std::string Traditional::From(std::string_view simplified) const {
  for (const auto& [word, replacement] : exceptions_) {
    if (const auto at = simplified.find(word); at != simplified.npos) {
      return From(simplified.substr(0, at)) + replacement + From(simplified.substr(at + word.size()));
    }
  }
  return converter_.Convert(std::string(simplified));
}

Table LanguageTable(std::span<const Csv> sources, std::string_view exceptions) {
  const Traditional traditional(exceptions);
  Table table{{"keyName", "CN_content", "TW_content", "EN_content"}};
  std::map<std::string, std::string> file_of_key;
  for (const Csv& source : sources) {
    for (const Csv::Row& row : source.Rows) {
      const std::string &key = source.At(row, "key"), &english = source.At(row, "en"),
                        &chinese = source.At(row, "zh");
      // emplace leaves an existing entry alone, so `first` names the file that had the key
      // earlier.
      if (const auto [first, is_new] = file_of_key.emplace(key, source.File); !is_new) {
        source.Fail(row, key + " already stands in " + first->second);
      }
      const std::string given = source.Has("tw") ? source.At(row, "tw") : "";
      // An empty `tw` cell falls back to conversion.
      table.Rows.push_back({key, chinese, given.empty() ? traditional.From(chinese) : given, english});
      try {
        // The result is dropped; only a throw matters, and it is reported with the row's file and
        // line.
        for (const std::string& text : table.Rows.back()) velmora::Util::ToUnescape(text);
      } catch (const std::exception& error) {
        source.Fail(row, error.what());
      }
    }
  }
  return table;
}

std::string TraditionalDrawing(std::string_view drawing, std::string_view exceptions) {
  std::string converted = Traditional(exceptions).From(drawing);
  // The search can resume at the same place, because the new face does not match the old one.
  for (auto at = converted.find(kSimplifiedFace); at != converted.npos;
       at = converted.find(kSimplifiedFace, at)) {
    converted.replace(at, kSimplifiedFace.size(), kTraditionalFace);
  }
  return converted;
}

}  // namespace pack
