// Sets English in typographic quotes and apostrophes, as a typesetter would: don’t, ’90s, “a ‘word’ or
// two”, and primes after figures (5′10″). Markup tags, the places {0} and {1} and the escape \n are left as
// they are, and a quotation mark next to them is judged by the letters beyond them.
#pragma once

#include <string>
#include <string_view>

namespace quotes {

std::string Typeset(std::string_view english);

// A text source (a CSV file with a column en) with its English typeset and every other byte as it was:
// the other columns, the comments, the quotation of its cells. A source without a column en is returned
// as it is. Throws, naming the line, when a cell's quotation marks are out of place.
std::string TypesetSource(std::string_view source);

}  // namespace quotes
