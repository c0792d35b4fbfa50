/*
 * Turns cells into typed row fields: each reader asks the row's cell source for a column and
 * converts the text it gets.
 */
#include "foundation/tables/entity.h"

#include "foundation/util.h"

namespace velmora {

std::string AbstractEntity::Text(std::string_view column) const {
  // Copied, since the cell may be a view into a parser that is gone after the load.
  return std::string((*cells_)(column, CellType::Text).value_or(""));
}

int AbstractEntity::Int(std::string_view column) const {
  return Util::ToInt((*cells_)(column, CellType::Int));
}

std::int64_t AbstractEntity::Long(std::string_view column) const {
  return Util::ToLong((*cells_)(column, CellType::Long));
}

float AbstractEntity::Float(std::string_view column) const {
  return Util::ToFloat((*cells_)(column, CellType::Float));
}

bool AbstractEntity::Truth(std::string_view column) const {
  return Util::ToBool((*cells_)(column, CellType::Truth));
}

}  // namespace velmora
