// The words that a ship may not be named.
#pragma once

#include <set>

#include "foundation/tables/models.h"

namespace velmora {

struct SensitiveWord : AbstractEntity {
  static constexpr const char* kFileName = "SensitiveWord.data";
  std::string word = Text("word");  // Several, parted by "，", "、" or ",".
};

class SensitiveWordDBModel : public AbstractDBModel<SensitiveWordDBModel, SensitiveWord> {
 public:
  void Init();
  // False only when the whole text, as it stands, is a banned word. Before Init, every word is legal.
  bool CheckWordlegal(std::string_view word) const { return !banned_.contains(word); }

 private:
  std::set<std::string, std::less<>> banned_;
};

}  // namespace velmora
