// Every text that a table, a layout or the code asks for exists in all three languages, with the same places,
// and English is set in typographic quotes.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/ui/text/markup.h"
#include "foundation/language.h"
#include "tests/support/engine_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Texts = EngineTest;

bool IsKey(std::string_view text) { return text.starts_with("tx_") || text.starts_with("url_"); }

void ExpectInEveryLanguage(const std::string& key, const fs::path& user) {
  const LanguageTextDic& texts = LanguageTextDic::Instance();
  for (const TextPack* pack : {&texts.CN_content, &texts.TW_content, &texts.EN_content}) {
    if (pack->contains(key) && !pack->at(key).empty()) continue;
    ADD_FAILURE() << user.filename() << " uses " << key << ", which a language lacks";
    return;
  }
}

// Some widgets are named like "tx_Title" or "tx_Label_0". Keys are grouped: "tx_UIDeter_Threat".
bool IsWidgetName(const std::string& text) {
  return text.starts_with("tx_") && (text.find('_', 3) == text.npos || text.starts_with("tx_Label_"));
}

// A key that the code completes, such as "tx_Phone_Exit" with "_Title", must be the start of some key.
bool StartsAKey(std::string_view start) {
  return std::ranges::any_of(LanguageTextDic::Instance().EN_content,
                             [&](const auto& text) { return text.first.starts_with(start); });
}

std::set<std::string> PlacesIn(const std::string& text) {
  std::set<std::string> places;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    places.insert(text.substr(open, text.find('}', open) - open));
  }
  return places;
}

TEST_F(Texts, ExistForEveryKeyInATable) {
  int keys = 0;
  for (const fs::path& table : fs::directory_iterator(Device.AssetFolder + "/AutoCreate")) {
    if (table.extension() != ".data") continue;
    for (GameDataTableParser parser(table.string()); !parser.Eof(); parser.Next()) {
      for (const std::string& column : parser.FieldName()) {
        const std::string cell(parser.GetFieldValue(column).value_or(""));
        if (!IsKey(cell)) continue;
        ExpectInEveryLanguage(cell, table);
        ++keys;
      }
    }
  }
  EXPECT_GT(keys, 4000);
}

TEST_F(Texts, ExistForEveryKeyInTheCodeAndTheLayouts) {
  int keys = 0;
  for (const char* folder :
       {"foundation", "state", "story", "services", "scene", "screen", "platform", "app", "data"}) {
    if (!fs::exists(fs::path(VELMORA_SOURCE_DIR) / folder)) continue;
    for (const fs::path& file : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / folder)) {
      if (file.extension() != ".cpp" && file.extension() != ".h" && file.extension() != ".xml") continue;
      const std::string source = Disk.Read(file.string());
      for (auto quote = source.find('"'); quote != source.npos; quote = source.find('"', quote + 1)) {
        if (!IsKey(std::string_view(source).substr(quote + 1))) continue;
        const auto end = source.find_first_of("\"{", quote + 1);
        const std::string key = source.substr(quote + 1, end - quote - 1);
        if (IsWidgetName(key)) continue;
        const bool is_open = key.ends_with('_') || source[end] == '{' || source.compare(end, 3, "\" +") == 0;
        if (LanguageTextDic::Instance().EN_content.contains(key) || !StartsAKey(is_open ? key : key + "_")) {
          ExpectInEveryLanguage(key, file);
        }
        ++keys;
      }
    }
  }
  EXPECT_GT(keys, 10);
}

TEST_F(Texts, HaveTheSamePlacesInEveryLanguage) {
  const LanguageTextDic& texts = LanguageTextDic::Instance();
  for (const auto& [key, english] : texts.EN_content) {
    EXPECT_EQ(PlacesIn(texts.CN_content.at(key)), PlacesIn(english)) << key;
    EXPECT_EQ(PlacesIn(texts.TW_content.at(key)), PlacesIn(english)) << key;
  }
}

// Quotation marks and apostrophes in English are the typographic ones: ’ ‘ “ ”, and primes after figures.
// Straight ones are left only inside markup tags, which are not shown.
TEST_F(Texts, SetEnglishInTypographicQuotes) {
  std::vector<std::string> straight;
  for (const auto& [key, english] : LanguageTextDic::Instance().EN_content) {
    const std::u32string shown = engine::ui::ReadMarkup(english, {}).Characters;
    if (shown.find_first_of(U"'\"") != shown.npos) straight.emplace_back(key).append(": ").append(english);
  }
  EXPECT_THAT(straight, testing::IsEmpty())
      << "build/dev/typeset_quotes data/text/*.csv data/chat/*.csv sets them";
}

}  // namespace
}  // namespace velmora
