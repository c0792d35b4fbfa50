// The writing side of the game's table files.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/csv.h"

namespace pack {

struct Table {
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;
};

// The file's bytes: scrambled, then deflated.
std::string Encode(const Table& table);

// The game table whose file is `file_name`, with its columns in the order its row type declares them.
// Throws for a column that is missing or unknown, a cell of the wrong type, and ids with a gap.
Table GameTable(const std::string& file_name, const Csv& source);

// The source's columns and cells as they stand.
Table PlainTable(const Csv& source);

}  // namespace pack
