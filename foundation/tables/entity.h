// The base of a table's rows. A row type declares each column once, as a field that fills itself:
//
//   struct TipInfo : AbstractEntity { std::string Info = Text("Info"); };
//
// The game builds rows from a table file that way, and the packer learns each table's columns from it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/tables/table_parser.h"

namespace velmora {

enum class CellType { Text, Int, Long, Float, Truth };
using CellSource = std::function<Cell(std::string_view column, CellType type)>;

class AbstractEntity {
 public:
  // `cells` is used only while the row is being constructed.
  explicit AbstractEntity(const CellSource& cells) : cells_(&cells) { ID = Int("ID"); }

  int ID;

 protected:
  // A missing column gives the empty text, 0 or false.
  std::string Text(std::string_view column) const;
  int Int(std::string_view column) const;
  std::int64_t Long(std::string_view column) const;
  float Float(std::string_view column) const;
  bool Truth(std::string_view column) const;

  // One column for each suffix.
  template <class T, std::size_t kCount>
  std::array<T, kCount> Each(T (AbstractEntity::*read)(std::string_view) const, const std::string& prefix,
                             const std::array<const char*, kCount>& suffixes) const {
    std::array<T, kCount> values{};
    for (std::size_t i = 0; i < kCount; ++i) values[i] = (this->*read)(prefix + suffixes[i]);
    return values;
  }

 private:
  const CellSource* cells_;
};

}  // namespace velmora
