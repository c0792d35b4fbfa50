// Writers keep each chat row on one line: id, kind, speaker, link and texts. From those lines come both
// the chat table and the chat's share of the language table.
#pragma once

#include <span>

#include "tools/pack/table_file.h"

namespace pack {

// The chapters must come in the story's order.
Table ChatTable(std::span<const Csv> chapters);

// A chapter's texts, as a text source with the columns key, en and zh.
Csv ChatTexts(const Csv& chapter);

}  // namespace pack
