/*
 * Flattens the rows' word lists into one set, which CheckWordlegal searches for an exact match.
 */
#include "foundation/tables/sensitive_word.h"

#include <algorithm>

#include "foundation/util.h"

namespace velmora {

void SensitiveWordDBModel::Init() {
  for (const SensitiveWord& row : GetList()) {
    std::string words = row.word;
    for (const std::string_view separator : {"，", "、"}) {
      for (std::size_t at; (at = words.find(separator)) != words.npos;)
        words.replace(at, separator.size(), ",");
    }
    // Inner spaces go too: "a b" is banned as "ab".
    std::erase_if(words, [](char letter) { return letter == '&' || letter == ' '; });
    // Empty pieces count too: that is how the table bans the empty name.
    for (std::size_t from = 0; from <= words.size();) {
      // After the last comma the end is the size, so from becomes size + 1 and the loop stops.
      // "a,,b" gives "a", "" and "b".
      const std::size_t to = std::min(words.find(',', from), words.size());
      banned_.emplace(Util::Trim(std::string_view(words).substr(from, to - from)));
      from = to + 1;
    }
  }
}

}  // namespace velmora
