/*
 * Unpacks a table in one pass: inflate, unscramble, check the two counts, then index the cells.
 * The data cells stay views into the content, so the content must not change once they are read.
 * Lookups then combine the cursor's row with the column number found by name.
 */
#include "foundation/tables/table_parser.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "foundation/tables/zlib_helper.h"

namespace velmora::ReadExcel {
namespace {

constexpr std::string_view xorScale = VELMORA_TABLE_KEY;
static_assert(xorScale.size() == 22, "VELMORA_TABLE_KEY must be 22 bytes long");

// Every cell takes at least the two bytes of its length, and rows have at least one cell.
bool CountsFit(std::int64_t rows, std::int64_t columns, std::size_t bytes) {
  // Without columns, data rows would take up no bytes, and the size check below could not limit
  // their number.
  if (rows < 0 || columns < 0 || (columns == 0 && rows > GameDataTableParser::kHeaderRows)) return false;
  // Four rows of five columns need at least 40 bytes. The product of two int32 counts fits in 64
  // bits.
  return std::max<std::int64_t>(rows, 1) * columns <= static_cast<std::int64_t>(bytes / 2);
}

}  // namespace

// XOR undoes itself, so one function serves both ways. The key starts again every 22 bytes: byte
// 22 meets key byte 0.
std::string Scrambled(std::string bytes) {
  for (std::size_t start = 0; start < bytes.size(); start += xorScale.size()) {
    const std::size_t end = std::min(start + xorScale.size(), bytes.size());
    for (std::size_t i = start; i < end; ++i) bytes[i] = static_cast<char>(bytes[i] ^ xorScale[i - start]);
  }
  return bytes;
}

GameDataTableParser::GameDataTableParser(const std::string& path) {
  auto content = ZlibHelper::DeCompressBytes(engine::Machine().Disk.Map(path).Bytes);
  if (!content) throw engine::FileError(path, "the table is damaged");

  content_ = Game_MemoryStream(Scrambled(std::move(*content)));
  row_ = content_.ReadInt();
  column_ = content_.ReadInt();
  // Checked before the reserve, so that senseless counts cannot ask for huge memory.
  if (!CountsFit(row_, column_, content_.BytesLeft())) {
    throw engine::FileError(path, "the table is damaged, or was packed with another key");
  }

  game_data_.reserve(static_cast<std::size_t>(std::max(row_ - kHeaderRows, 0)) * column_);
  for (int row = 0; row < row_; ++row) {
    for (int column = 0; column < column_; ++column) {
      const std::uint16_t size = content_.ReadUShort();
      std::string_view cell = content_.ReadBytes(size);
      if (cell.size() < size) {
        // Only the last can be cut short: every read after it is empty.
        cut_short_ = std::string(cell).append(size - cell.size(), '\0');
        cell = cut_short_;
      }
      if (row == 0) {
        // A nameless column cannot be looked up, but keeps its place in field_name_.
        if (!cell.empty()) field_name_dic_[std::string(cell)] = column;
        field_name_.emplace_back(cell);
      } else if (row >= kHeaderRows) {
        game_data_.push_back(cell);
      }
    }
  }
}

Cell GameDataTableParser::GetFieldValue(std::string_view field_name) const {
  const auto column = field_name_dic_.find(field_name);
  if (Eof() || column == field_name_dic_.end()) return std::nullopt;
  // With five columns, cursor row 4 and column 2 give (4 - 3) * 5 + 2 = 7. The Eof test above
  // keeps this index in range.
  return game_data_[static_cast<std::size_t>(cur_row_no_ - kHeaderRows) * column_ + column->second];
}

}  // namespace velmora::ReadExcel
