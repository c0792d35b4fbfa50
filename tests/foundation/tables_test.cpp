/*
 * Checks the packed tables and what is built on them: the reader, the byte stream, cell
 * conversion, banned words and language texts. Put writes a file into the fake asset folder, where
 * the models look for their data on first use, so a test must call it before it touches a model. A
 * table is a row count, a column count and length-prefixed cells, scrambled and then compressed.
 * FileOf builds such a file by hand, so that the counts can disagree with the cells.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/core/log.h"
#include "foundation/language.h"
#include "foundation/tables/memory_stream.h"
#include "foundation/tables/sensitive_word.h"
#include "foundation/tables/story_tables.h"
#include "foundation/tables/zlib_helper.h"
#include "foundation/util.h"
#include "tests/support/engine_test.h"
#include "tools/pack/table_file.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tables : public EngineTest {
 protected:
  // Takes the place of a packed file.
  std::string Put(const std::string& name, const std::string& bytes) {
    Disk.Write(Device.AssetFolder + name, bytes);
    return Device.AssetFolder + name;
  }
  std::string Put(const std::string& name, const pack::Table& table) {
    return Put(name, pack::Encode(table));
  }
  void PutTexts(std::vector<std::vector<std::string>> rows) {
    Put("/AutoLanguage/LanguageTextDic.data",
        pack::Table{{"keyName", "CN_content", "TW_content", "EN_content"}, std::move(rows)});
  }

  static std::string FileOf(int rows, int columns, const std::string& cells) {
    Game_MemoryStream stream;
    stream.WriteInt(rows);
    stream.WriteInt(columns);
    // Scrambling comes before compression, so a reader has to undo them in reverse.
    return ZlibHelper::CompressBytes(ReadExcel::Scrambled(stream.Bytes() + cells));
  }
};

TEST_F(Tables, TheReaderFindsCellsByColumnName) {
  GameDataTableParser parser(Put("/t", pack::Table{{"A", "", "B", "A"}, {{"old", "hidden", "", "新"}}}));
  EXPECT_THAT(parser.FieldName(), ElementsAre("A", "", "B", "A"));
  // Of two columns with one name the later wins. A column without a name cannot be read, and an
  // empty cell is an empty string, unlike a missing column, which gives nullopt.
  EXPECT_EQ(parser.GetFieldValue("A"), "新");
  EXPECT_EQ(parser.GetFieldValue("B"), "");
  EXPECT_EQ(parser.GetFieldValue(""), std::nullopt);
  EXPECT_EQ(parser.GetFieldValue("C"), std::nullopt);
  parser.Next();
  EXPECT_TRUE(parser.Eof());
  EXPECT_EQ(parser.GetFieldValue("A"), std::nullopt);
}

TEST_F(Tables, TheFileIsScrambledWithARepeatingKeyOf22Bytes) {
  // 44 bytes are two lengths of the key, so equal halves show that it repeats after 22.
  const std::string key = ReadExcel::Scrambled(std::string(44, '\0'));
  EXPECT_EQ(key.substr(0, 22), key.substr(22));
  const std::string content = ZlibHelper::DeCompressBytes(pack::Encode({{"ID"}, {{"7"}}})).value();
  using std::string_literals::operator""s;
  // The count is 4 for a single data row because three header rows stand above it. The 7 is added
  // separately: directly after \0 in the same literal it would be read as part of the octal
  // escape.
  const std::string plain = "\4\0\0\0\1\0\0\0\2\0ID\0\0\0\0\1\0"s + "7";
  EXPECT_NE(content, plain);
  EXPECT_EQ(ReadExcel::Scrambled(content), plain);
}

TEST_F(Tables, ADamagedFileIsRefusedByName) {
  const std::string good = pack::Encode({{"ID"}, {{"7"}}}), padding(64, '\0');
  std::string bad_checksum = good;
  bad_checksum.back() ^= 1;
  // Each cell needs at least the 2 bytes of its length, so 33 cells cannot fit in 64 bytes. 65536
  // times 65536 is 2 to the power of 32, which would wrap to 0 in 32 bits and look harmless.
  for (const std::string& bytes :
       {std::string(), good.substr(0, good.size() - 1), bad_checksum, FileOf(-1, 1, padding),
        FileOf(4, -1, padding), FileOf(INT32_MAX, INT32_MAX, padding), FileOf(65536, 65536, padding),
        FileOf(INT32_MAX, 0, padding), FileOf(0, INT32_MAX, padding), FileOf(33, 1, padding)}) {
    EXPECT_THAT([&] { GameDataTableParser{Put("/broken.data", bytes)}; },
                ThrowsMessage<engine::FileError>(HasSubstr("broken.data")));
  }
}

TEST_F(Tables, ContentThatEndsEarlyGivesPaddedAndEmptyCells) {
  using std::string_literals::operator""s;
  // Five rows make two data rows. The first cell claims 4 bytes but has only 2, so it is filled up
  // with zeros; nothing is left for the second. The s suffix keeps the zero bytes, at which a
  // plain literal would end.
  GameDataTableParser parser(Put("/t", FileOf(5, 1, "\1\0A\0\0\0\0\4\0hi"s)));
  EXPECT_EQ(parser.GetFieldValue("A"), "hi\0\0"s);
  parser.Next();
  EXPECT_EQ(parser.GetFieldValue("A"), "");
}

// Shapes that a fuzzing run of the reader kept: content that stops before the counts, header rows only,
// and a column name that runs past the end.
TEST_F(Tables, ATableWithoutDataRowsIsReadAsFarAsItGoes) {
  using std::string_literals::operator""s;
  struct Case {
    std::string Content;
    std::vector<std::string> Names;
  };
  // With three rows or fewer there is no data, so the parser must be at its end at once. In the
  // last case a name claims 7 bytes, has 2 and is padded with five zeros.
  for (const auto& [content, names] : {Case{"", {}}, Case{"\2\0\0\0\1\0\0\0\2\0ID\0\0"s, {"ID"}},
                                       Case{"\3\0\0\0\1\0\0\0\2\0ID\0\0\0\0"s, {"ID"}},
                                       Case{"\1\0\0\0\2\0\0\0\2\0ID\7\0ab"s, {"ID", "ab\0\0\0\0\0"s}}}) {
    SCOPED_TRACE(testing::PrintToString(content));
    GameDataTableParser parser(Put("/short.data", ZlibHelper::CompressBytes(ReadExcel::Scrambled(content))));
    EXPECT_EQ(parser.FieldName(), names);
    EXPECT_TRUE(parser.Eof());
    EXPECT_EQ(parser.GetFieldValue("ID"), std::nullopt);
  }
}

TEST(MemoryStream, HoldsTextsUpTo65535BytesAndIsStrictAboutTruth) {
  Game_MemoryStream stream;
  stream.WriteUTF8String(std::string(65535, 'x'));
  // The length is stored in 16 bits, so 65535 is the limit. The refused text must leave nothing
  // behind, or the reads below would be out of step.
  EXPECT_THAT([&] { stream.WriteUTF8String(std::string(65536, 'x')); },
              ThrowsMessage<std::length_error>(HasSubstr("字符串超出了最大限制")));
  stream.WriteDouble(0.1);
  // The low byte goes first, so the two bytes read as 1 and 2, and only 1 counts as true.
  stream.WriteUShort(0x0201);
  EXPECT_EQ(stream.ReadUTF8String().size(), 65535u);
  EXPECT_EQ(stream.ReadDouble(), 0.1);
  EXPECT_TRUE(stream.ReadBool());
  EXPECT_FALSE(stream.ReadBool());
  // Nothing is left in the stream, and reading on gives 0.
  EXPECT_EQ(stream.ReadLong(), 0);
}

TEST_F(Tables, AModelLoadsOnceAndTriesAgainAfterAFailure) {
  Put("/AutoCreate/EndCredits.data", "junk");
  EXPECT_THROW(EndCreditsDBModel::Instance(), engine::FileError);

  Put("/AutoCreate/EndCredits.data", pack::Table{{"ID", "Content_1"}, {{"5", "first"}, {"5", "second"}}});
  EXPECT_EQ(EndCreditsDBModel::Instance().GetList().size(), 2u);
  Put("/AutoCreate/EndCredits.data", "junk");
  // The file is junk again, but the loaded model is kept. Of two rows with the same ID, Get
  // returns the later while the list holds both.
  EXPECT_THAT(EndCreditsDBModel::Instance().Get(5)->Content, ElementsAre("", "second", "", "", ""));
  EXPECT_EQ(EndCreditsDBModel::Instance().Get(0), nullptr);
}

TEST(Util, CellsThatAreNoNumberGiveZero) {
  // Spaces around a number and one sign are allowed. 3000000000 is beyond the range of int and
  // gives 0 instead of a wrapped value, while ToLong accepts it.
  const std::pair<Cell, int> ints[] = {{" +12 ", 12}, {"-3", -3},   {"1.5", 0},        {"", 0},
                                       {"+-1", 0},    {"1,000", 0}, {"3000000000", 0}, {std::nullopt, 0}};
  for (const auto& [cell, number] : ints) EXPECT_EQ(Util::ToInt(cell), number) << cell.value_or("null");
  EXPECT_EQ(Util::ToLong("3000000000"), 3000000000);
  EXPECT_EQ(Util::ToDouble("1,234.5e1"), 12345);
  EXPECT_TRUE(Util::ToBool("yes"));
  EXPECT_FALSE(Util::ToBool("Yes"));
}

TEST(Util, UnescapesOrRefuses) {
  EXPECT_EQ(Util::ToUnescape(R"(a\nb\\n\.\u661F\x41\101)"), "a\nb\\n.星AA");
  for (const char* text : {"end\\", "\\q", "\\u12"}) EXPECT_ANY_THROW(Util::ToUnescape(text)) << text;
}

TEST_F(Tables, BannedWordsMatchWholeAndUntrimmed) {
  // One cell may hold several words, split at commas of either width and at the Chinese list mark.
  // The ampersand and the space inside a word are dropped, so b&a d bans bad.
  Put("/AutoCreate/SensitiveWord.data", pack::Table{{"ID", "word"}, {{"0", "甲、b&a d，Rude"}, {"1", "x,"}}});
  auto& words = SensitiveWordDBModel::Instance();
  // Until Init has run, no word is banned.
  EXPECT_TRUE(words.CheckWordlegal("甲"));
  words.Init();
  for (const char* banned : {"甲", "bad", "Rude", "x", ""})
    EXPECT_FALSE(words.CheckWordlegal(banned)) << banned;
  for (const char* legal : {" bad", "rude", "badly"}) EXPECT_TRUE(words.CheckWordlegal(legal)) << legal;
}

TEST_F(Tables, TextsFollowTheLanguage) {
  PutTexts(
      {{"hi", "简", "繁", "one\\ntwo"}, {"a // note", "\\", "", ""}, {"", "", "", ""}, {"", "", "", ""}});
  auto& language = MultiLanguageCtrl::Instance();
  std::vector<std::string> seen{Util::ToLanguageText("hi")};
  language.Subscribe(&engine::SceneRoot(), [&] { seen.push_back(Util::ToLanguageText("hi")); });
  for (const auto each : {PlatLanguage::en, PlatLanguage::zh_TW, PlatLanguage::ja})
    language.ChangeLanguagePack(each);
  language.Unsubscribe(&engine::SceneRoot());
  language.ChangeLanguagePack(PlatLanguage::en);
  // Japanese has no column here and shows the traditional Chinese text. The last switch comes
  // after Unsubscribe and adds nothing, which leaves four entries.
  EXPECT_THAT(seen, ElementsAre("简", "one\ntwo", "繁", "繁"));

  const ExpectedError no_text("不存在文本键值：a // note"), no_picture("不存在图片键值：hi");
  EXPECT_EQ(Util::ToLanguageText("a // note"), "");
  EXPECT_EQ(Util::ToLanguageImg("hi"), nullptr);
}

// Every test program watches the log: a text that is missing, or an error nobody expected, fails the test.
TEST_F(Tables, AMissingTextOrAnUnexpectedErrorFailsTheTest) {
  PutTexts({{"hi", "", "", ""}});
  // The macro catches the failure that the log watch raises and passes only if its message
  // contains the given text.
  EXPECT_NONFATAL_FAILURE(Util::ToLanguageText("tx_Nowhere"), "不存在文本键值：tx_Nowhere");
  EXPECT_NONFATAL_FAILURE(engine::LogError("a surprise"), "an error was logged: a surprise");
}

TEST_F(Tables, AKeyThatStandsTwiceFailsTheLanguageTable) {
  PutTexts({{"hi", "", "", ""}, {"hi", "", "", ""}});
  // The table is read at the first lookup, so the error surfaces here and not when the file is
  // written.
  EXPECT_THROW(Util::ToLanguageText("hi"), engine::FileError);
}

}  // namespace
}  // namespace velmora
