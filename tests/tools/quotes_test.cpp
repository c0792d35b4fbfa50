/*
 * Checks that straight quotation marks become typographic ones, both in plain strings and in the
 * en column of CSV sources. Typeset gets bare text, while TypesetSource must also find the column,
 * follow the CSV quoting and leave the rest of the source as it was.
 */
#include "tools/quotes/quotes.h"

#include <gmock/gmock.h>

namespace quotes {
namespace {

TEST(Quotes, AreSetAsATypesetterWould) {
  // A mark after a digit is a prime for feet or inches, unless it closes a quotation, as after
  // 1990. A written-out \n, a tag or a placeholder before a mark does not stop it from opening a
  // quotation.
  const std::pair<const char*, const char*> cases[] = {
      {"Don't. Nights' tin's here", "Don’t. Nights’ tin’s here"},
      {"in the '90s, rock 'n' roll, give 'em 'Tis", "in the ’90s, rock ’n’ roll, give ’em ’Tis"},
      {"'Hello,' she said. 'No.'", "‘Hello,’ she said. ‘No.’"},
      {"\"He said 'owe'.\" Then: \"Why?\"", "“He said ‘owe’.” Then: “Why?”"},
      {"\"...and secondly.\" (\"Never mind?\")", "“...and secondly.” (“Never mind?”)"},
      {"Define \"see\", \"up\" and \"warm\"?", "Define “see”, “up” and “warm”?"},
      {"Stand 5'10\", wait 30\".", "Stand 5′10″, wait 30″."},
      {"It reads \"3,007\" and \"1990\".", "It reads “3,007” and “1990”."},
      {"said—\"Stop—\" and", "said—“Stop—” and"},
      {"rings.\\n\"Nice.\"\\n\"Did it.\"", "rings.\\n“Nice.”\\n“Did it.”"},
      {"or {0}\"I Have It\"{1}.", "or {0}“I Have It”{1}."},
      {"[color=#33C4BD]\"Owe\"[/color] isn't", "[color=#33C4BD]“Owe”[/color] isn’t"},
      {"\"[b]Owe[/b]\" 它's", "“[b]Owe[/b]” 它’s"},
  };
  for (const auto& [straight, typeset] : cases) EXPECT_EQ(Typeset(straight), typeset) << straight;
}

TEST(Quotes, ChangeOnlyTheEnglishOfASource) {
  // The header puts en third, so the tw cell keeps its straight mark. Doubled marks in a quoted
  // cell become one curved mark, which needs no doubling.
  const std::string source =
      "# A note that isn't English\n"
      "key,zh,en,tw\n"
      "a,\"甲, 'x'\",\"It's \"\"so\"\", then\",'\r\n"
      "\n"
      "b,乙,\"Plain \"\"Owe\"\"\"\n"
      "c,丙,Don't\n"
      "d,丁\n";
  EXPECT_EQ(TypesetSource(source),
            "# A note that isn't English\n"
            "key,zh,en,tw\n"
            "a,\"甲, 'x'\",\"It’s “so”, then\",'\r\n"
            "\n"
            "b,乙,\"Plain “Owe”\"\n"
            "c,丙,Don’t\n"
            "d,丁\n");
  EXPECT_EQ(TypesetSource("ID,Text\n0,Don't\n"), "ID,Text\n0,Don't\n") << "no English column";
}

TEST(Quotes, RefuseASourceWhoseCellsAreBroken) {
  // In turn: a quoted cell left open, a mark inside an unquoted cell, and text after the closing
  // mark.
  for (const char* broken : {"key,en\na,\"open\n", "key,en\na,b\"c\n", "key,en\na,\"x\"y\n"}) {
    EXPECT_THROW(TypesetSource(broken), std::runtime_error) << broken;
  }
}

}  // namespace
}  // namespace quotes
