/*
 * Splits a CSV source into a header and rows that remember their line numbers. The constructor
 * cuts the text at newlines before libcsv sees it, so a quoted cell cannot span lines.
 */
#include "tools/pack/csv.h"

#include <csv.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <memory>

#include "platform/posix/disk_files.h"

namespace pack {
namespace {

// False when a quotation mark is out of place.
bool SplitCells(std::string_view line, std::vector<std::string>& cells) {
  const auto take_cell = [](void* bytes, std::size_t size, void* into) {
    static_cast<std::vector<std::string>*>(into)->emplace_back(size ? static_cast<const char*>(bytes) : "",
                                                               size);
  };
  csv_parser parser{};
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  csv_set_space_func(&parser, [](unsigned char) { return 0; });  // A text may end in a space.
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> release(&parser, csv_free);
  // csv_parse stops early at a misplaced quote. The line carries no newline, so csv_fini has to
  // hand over the last cell; it also fails on a quote left open.
  return csv_parse(&parser, line.data(), line.size(), take_cell, nullptr, &cells) == line.size() &&
         csv_fini(&parser, take_cell, nullptr, &cells) == 0;
}

}  // namespace

Csv::Csv(std::string file, std::string_view text) : File(std::move(file)) {
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The extra one is for the newline, which the last line may lack.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Skipped lines still raise the number, so it stays true to the source.
    if (line.empty() || line.starts_with('#')) continue;

    Row row{number};
    if (!utf8::is_valid(line.begin(), line.end())) Fail(row, "the line is not UTF-8");
    if (!SplitCells(line, row.Cells)) Fail(row, "a quotation mark is out of place");
    if (Header.Cells.empty()) {
      Header = std::move(row);
      continue;
    }
    if (row.Cells.size() > Header.Cells.size()) Fail(row, "too many cells; a text with a comma needs quotes");
    // A short row gets empty cells, so that At can index it by the column's place in the header.
    row.Cells.resize(Header.Cells.size());
    Rows.push_back(std::move(row));
  }
}

Csv Csv::FromFile(const std::string& file) { return {file, platform::DiskFiles().Read(file)}; }

bool Csv::Has(std::string_view column) const { return std::ranges::count(Header.Cells, column) > 0; }

// The row must belong to this Csv, because this header gives the index. The reference is good only
// while the row lives.
const std::string& Csv::At(const Row& row, std::string_view column) const {
  if (!Has(column)) Fail(Header, "the column " + std::string(column) + " is missing");
  return row.Cells[std::ranges::find(Header.Cells, column) - Header.Cells.begin()];
}

}  // namespace pack
