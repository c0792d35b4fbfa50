/*
 * Feeds small CSV sources to the packer and checks the tables that come out: the column order, the
 * chat rows and the texts in Traditional Chinese. Faults must surface as exceptions whose message
 * gives the file, the line and the reason. The sources are built in place from a file name and its
 * text.
 */
#include <gmock/gmock.h>

#include "tools/pack/bundles.h"
#include "tools/pack/chat.h"
#include "tools/pack/language.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kChatHeader = "id,kind,speaker,next,en,zh\n";

TEST(Packer, PutsColumnsInTheGamesOrder) {
  const Table table = GameTable("ChapUnlock.data", {"u.csv", "UnlockValue,ID,Title\n# note\n4,0,\"a, b\"\n"});
  EXPECT_THAT(table.Columns, ElementsAre("ID", "Title", "UnlockValue"));
  EXPECT_THAT(table.Rows, ElementsAre(ElementsAre("0", "a, b", "4")));
}

TEST(Packer, StopsAtABadSourceWithFileLineAndReason) {
  using Job = std::function<void(const Csv&)>;
  const Job table = [](const Csv& source) { GameTable("ChapUnlock.data", source); };
  const Job chat = [](const Csv& source) { ChatTable({&source, 1}); };
  const Job texts = [](const Csv& source) { LanguageTable({&source, 1}, ""); };
  const std::string unlock = "ID,Title,UnlockValue\n";
  const std::tuple<Job, std::string, const char*> cases[] = {
      {table, "ID,Title\n0,a", "x.csv:1: the column UnlockValue is missing"},
      {table, "ID,Title,UnlockValue,Typo\n", "x.csv:1: there is no column Typo"},
      {table, unlock + "\n0,a,3000000000", "x.csv:3: UnlockValue cannot be"},
      {table, unlock + "0,a,1\n2,b,1", "x.csv:3: the ID must be 1"},
      {table, unlock + "0,a, b,1", "x.csv:2: too many cells"},
      {table, unlock + "0,\"a,1", "x.csv:2: a quotation mark"},
      {chat, kChatHeader + "0,shout,ada,,a,甲", "x.csv:2: there is no kind"},
      {chat, kChatHeader + "0,say,,,a,甲", "x.csv:2: the line has no speaker"},
      {chat, kChatHeader + "0,say,ada,soon,a,甲", "x.csv:2: next cannot be"},
      {texts, "key,en,zh\nk,a,甲\nk,b,乙", "x.csv:3: k already stands in x.csv"},
      {texts, "key,en,zh\nk,a\\q,甲", "x.csv:2: there is no escape"},
  };
  for (const auto& [job, text, complaint] : cases) {
    const auto run = [&job = job, &text = text] { job({"x.csv", text}); };
    EXPECT_THAT(run, ThrowsMessage<SourceError>(HasSubstr(complaint)));
  }
  const std::vector<engine::AssetFile> assets{{"scene", "x.xml", "<node>\n<oops></node>"}};
  // The mismatched tag stands on the second line of the XML, hence the 2 after the path.
  EXPECT_THAT([&] { WriteBundle(testing::TempDir() + "never_written", assets); },
              ThrowsMessage<engine::AssetError>(HasSubstr("scene/x.xml:2")));
}

TEST(Packer, DerivesAChatRowFromItsLine) {
  const Csv chapter("star.csv", kChatHeader +
                                    "0,say,ada,,a,甲\n1,fold,ada,3,b,乙\n2,say,ada,,c,丙\n"
                                    "3,option,,-2,x,一\n4,option,,-2,y,二\n5,option,,-3,z,三\n6,gap");
  const Table table = ChatTable({&chapter, 1});
  EXPECT_THAT(table.Rows[1], ElementsAre("1", "Item_NpcImport", "ui://chat/fold", "ui://portrait/ada",
                                         "ui://bar/ada", "tx_Chat_1", "no", "no", "yes", "3"));
  constexpr int kIsFirst = 7;
  // Ada speaks in rows 1 and 2 alike, yet this column turns from no to yes after the fold.
  EXPECT_EQ(table.Rows[2][kIsFirst], "yes");
  const Csv texts = ChatTexts(chapter);
  // Row 6 is a gap without text, so the last text is that of option 5, which gets a "> " in both
  // languages.
  EXPECT_THAT(texts.Rows.back().Cells, ElementsAre("tx_Chat_5_3.", "> z", "> 三"));
}

TEST(Packer, ConvertsToTraditionalChineseWithExceptions) {
  const Csv source("x.csv", "key,en,zh,tw\na,,飞船的设置与头发\nb,,简体,自選");
  const Table table = LanguageTable({&source, 1}, "# note\n设置\t設定\n");
  // Character by character 设置 would become 設置; the phrase list overrules that. 发 has two
  // traditional forms, and hair needs 髮, not 發.
  EXPECT_EQ(table.Rows[0][2], "飛船的設定與頭髮");
  // A filled tw cell wins over the conversion of the zh cell.
  EXPECT_EQ(table.Rows[1][2], "自選");
  EXPECT_EQ(TraditionalDrawing(R"(<text style="font-family: 'Noto Sans CJK SC'">Pilot 长明火，设置</text>)",
                               "设置\t設定"),
            R"(<text style="font-family: 'Noto Sans CJK TC'">Pilot 長明火，設定</text>)");
}

}  // namespace
}  // namespace pack
