// Shorthands for the tables whose rows are numbered 0, 1, 2, ...
#pragma once

#include <stdexcept>
#include <string>

#include "foundation/tables/models.h"

namespace velmora {

template <class Row>
int RowCount() {
  return static_cast<int>(DBModelOf<Row>::Instance().GetList().size());
}

// Throws for a gap in the numbering.
template <class Row>
const Row& RowAt(int id) {
  const Row* row = DBModelOf<Row>::Instance().Get(id);
  if (!row) throw std::out_of_range(std::string(Row::kFileName) + " has no row " + std::to_string(id));
  return *row;
}

}  // namespace velmora
