#include "foundation/tables/table_parser.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "foundation/tables/memory_stream.h"
#include "foundation/tables/zlib_helper.h"

namespace velmora::ReadExcel {
namespace {

constexpr std::string_view xorScale = VELMORA_TABLE_KEY;
static_assert(xorScale.size() == 22, "VELMORA_TABLE_KEY must be 22 bytes long");

// Every cell takes at least the two bytes of its length, and rows have at least one cell.
bool CountsFit(std::int64_t rows, std::int64_t columns, std::size_t bytes) {
  if (rows < 0 || columns < 0 || (columns == 0 && rows > GameDataTableParser::kHeaderRows)) return false;
  return std::max<std::int64_t>(rows, 1) * columns <= static_cast<std::int64_t>(bytes / 2);
}

}  // namespace

std::string Scrambled(std::string bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(bytes[i] ^ xorScale[i % xorScale.size()]);
  }
  return bytes;
}

GameDataTableParser::GameDataTableParser(const std::string& path) {
  auto content = ZlibHelper::DeCompressBytes(engine::Machine().Disk.Map(path).Bytes);
  if (!content) throw engine::FileError(path, "the table is damaged");

  Game_MemoryStream stream(Scrambled(std::move(*content)));
  row_ = stream.ReadInt();
  column_ = stream.ReadInt();
  if (!CountsFit(row_, column_, stream.BytesLeft())) {
    throw engine::FileError(path, "the table is damaged, or was packed with another key");
  }

  for (int row = 0; row < row_; ++row) {
    for (int column = 0; column < column_; ++column) {
      std::string cell = stream.ReadUTF8String();
      if (row == 0) {
        if (!cell.empty()) field_name_dic_[cell] = column;
        field_name_.push_back(std::move(cell));
      } else if (row >= kHeaderRows) {
        game_data_.push_back(std::move(cell));
      }
    }
  }
}

Cell GameDataTableParser::GetFieldValue(std::string_view field_name) const {
  const auto column = field_name_dic_.find(field_name);
  if (Eof() || column == field_name_dic_.end()) return std::nullopt;
  return game_data_[static_cast<std::size_t>(cur_row_no_ - kHeaderRows) * column_ + column->second];
}

}  // namespace velmora::ReadExcel
