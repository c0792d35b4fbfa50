// Joins the text sources into the language table. A source has the columns key, en and zh; traditional
// Chinese is converted from zh, unless a column tw gives it.
#pragma once

#include <span>

#include "tools/pack/table_file.h"

namespace pack {

// `exceptions` has a line "simplified<TAB>traditional" for each word that the converter gets wrong.
Table LanguageTable(std::span<const Csv> sources, std::string_view exceptions);

}  // namespace pack
