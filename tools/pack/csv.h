// A CSV source, with the line of every row so that a complaint can point at it. The first row names the
// columns. Blank lines and lines that begin with '#' are left out.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct SourceError : std::runtime_error {
  SourceError(const std::string& file, int line, const std::string& reason)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

struct Csv {
  struct Row {
    int Line = 0;
    std::vector<std::string> Cells;  // One per column; a line may leave the last ones out.
  };

  Csv(std::string file, std::string_view text);
  static Csv FromFile(const std::string& file);

  bool Has(std::string_view column) const;
  // Throws when there is no such column.
  const std::string& At(const Row& row, std::string_view column) const;
  [[noreturn]] void Fail(const Row& row, const std::string& reason) const {
    throw SourceError(File, row.Line, reason);
  }

  std::string File;
  Row Header;
  std::vector<Row> Rows;
};

}  // namespace pack
