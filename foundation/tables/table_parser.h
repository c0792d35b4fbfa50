// Reads one table file. The file is a zlib stream; its content, scrambled with the build's 22-byte key,
// is two int32 counts (rows, columns) and then every cell as a length-prefixed text. Row 0 names the
// columns, rows 1 and 2 are for people, and the data begins at row 3.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/memory_stream.h"

namespace velmora {

// A cell's text; nothing when there is no such cell.
using Cell = std::optional<std::string_view>;

namespace ReadExcel {

// Scrambles a table's content, and unscrambles it again.
std::string Scrambled(std::string bytes);

class GameDataTableParser {
 public:
  static constexpr int kHeaderRows = 3;

  // A file that is missing or damaged throws an error that names it. The cursor starts on the first data row.
  explicit GameDataTableParser(const std::string& path);
  // Its cells lie in its content.
  GameDataTableParser(const GameDataTableParser&) = delete;
  GameDataTableParser& operator=(const GameDataTableParser&) = delete;

  const std::vector<std::string>& FieldName() const { return field_name_; }
  bool Eof() const { return cur_row_no_ >= row_; }
  void Next() { cur_row_no_ += Eof() ? 0 : 1; }
  // The cell of the cursor's row. Of two columns with one name, the later counts.
  Cell GetFieldValue(std::string_view field_name) const;

 private:
  int row_ = 0, column_ = 0;
  int cur_row_no_ = kHeaderRows;
  std::vector<std::string> field_name_;
  Game_MemoryStream content_;
  std::vector<std::string_view> game_data_;  // The data rows, one after the other.
  std::string cut_short_;                    // A cell that the content ends in, padded with zeros.
  std::map<std::string, int, std::less<>> field_name_dic_;
};

}  // namespace ReadExcel

using ReadExcel::GameDataTableParser;

}  // namespace velmora
