#include "tools/pack/table_file.h"

#include <algorithm>
#include <charconv>

#include "foundation/tables/archive_tables.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/memory_stream.h"
#include "foundation/tables/sensitive_word.h"
#include "foundation/tables/story_tables.h"
#include "foundation/tables/zlib_helper.h"

namespace pack {
namespace {

using namespace velmora;

struct Column {
  std::string Name;
  CellType Type;
};

// Builds one row of the type that has this file, and notes which columns it asks for.
template <class... Rows>
std::vector<Column> ColumnsAmong(const std::string& file_name) {
  std::vector<Column> columns;
  const CellSource note = [&](std::string_view name, CellType type) {
    columns.push_back({std::string(name), type});
    return std::nullopt;
  };
  ((file_name == Rows::kFileName ? void(DBModelOf<Rows>::MakeEntity(note)) : void()), ...);
  return columns;
}

std::vector<Column> ColumnsOf(const std::string& file_name) {
  return ColumnsAmong<PlanItemData, UpgradeItemData, BuildItemData, BuildItemCostData, BuildItemMaxNumData,
                      ChatItemData, CollectItemData, LogItemData, StarMap, StarInfo, TipInfo, PopWin,
                      ChapUnlock, Culture, CultureTag, AchievementData, EndCredits, SensitiveWord>(file_name);
}

template <class Number>
bool Holds(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

// The game would read a wrong cell as 0 or false without a word, so it is caught here.
bool Fits(std::string_view cell, CellType type) {
  if (cell.empty()) return true;
  switch (type) {
    case CellType::Int: return Holds<int>(cell);
    case CellType::Long: return Holds<std::int64_t>(cell);
    case CellType::Float: return Holds<float>(cell);
    case CellType::Truth: return cell == "yes" || cell == "no";
    case CellType::Text: break;
  }
  return true;
}

}  // namespace

std::string Encode(const Table& table) {
  constexpr int kHeaderRows = GameDataTableParser::kHeaderRows;
  Game_MemoryStream stream;
  stream.WriteInt(kHeaderRows + static_cast<int>(table.Rows.size()));
  stream.WriteInt(static_cast<int>(table.Columns.size()));
  for (int row = 0; row < kHeaderRows; ++row) {
    for (const std::string& name : table.Columns) stream.WriteUTF8String(row == 0 ? name : "");
  }
  for (const auto& row : table.Rows) {
    for (const std::string& cell : row) stream.WriteUTF8String(cell);
  }
  // Scrambled content seldom deflates by much, and inflating is most of what reading a table at start
  // costs: one that would not lose a quarter of its size is stored as it is, in a zlib stream all the same.
  const std::string content = ReadExcel::Scrambled(stream.Bytes());
  std::string deflated = ZlibHelper::CompressBytes(content);
  return deflated.size() * 4 < content.size() * 3 ? deflated : ZlibHelper::CompressBytes(content, 0);
}

Table GameTable(const std::string& file_name, const Csv& source) {
  const std::vector<Column> columns = ColumnsOf(file_name);
  if (columns.empty()) source.Fail(source.Header, "the game has no table " + file_name);
  Table table;
  for (const Column& column : columns) table.Columns.push_back(column.Name);
  for (const std::string& name : source.Header.Cells) {
    if (std::ranges::count(table.Columns, name) == 0)
      source.Fail(source.Header, "there is no column " + name);
  }

  for (const Csv::Row& row : source.Rows) {
    const std::string id = std::to_string(table.Rows.size());
    if (source.At(row, "ID") != id) source.Fail(row, "the ID must be " + id);
    auto& cells = table.Rows.emplace_back();
    for (const auto& [name, type] : columns) {
      cells.push_back(source.At(row, name));
      if (!Fits(cells.back(), type)) source.Fail(row, name + " cannot be \"" + cells.back() + "\"");
    }
  }
  return table;
}

Table PlainTable(const Csv& source) {
  Table table{source.Header.Cells};
  for (const Csv::Row& row : source.Rows) table.Rows.push_back(row.Cells);
  return table;
}

}  // namespace pack
