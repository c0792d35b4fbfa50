/*
 * Turns chat chapters into table rows and language texts. LinesOf checks each row and makes its
 * text key; ChatTable and ChatTexts both go through it, so the table refers to a text by the key
 * it is stored under. Ids count from 0 across all the chapters, so ChatTable needs them together,
 * while ChatTexts takes one at a time.
 */
#include "tools/pack/chat.h"

#include <algorithm>
#include <array>

#include "engine/assets/element.h"

namespace pack {
namespace {

struct Kind {
  std::string_view Name;
  const char* ItemType;
  bool HasSpeaker = false;
  // The player's words carry a two-character prefix, which an option shows and a posted line drops.
  const char* Prefix = "";
};

constexpr auto kKinds = std::to_array<Kind>({
    {"say", "Item_NpcImport", true},
    {"fold", "Item_NpcImport", true},
    {"text", "Item_TxtContent"},
    {"player", "Item_PlayerImport", true, "> "},
    {"option", "Item_PlayerChoose", false, "> "},
    {"gap", "Item_LineFeed"},
});

// Refers to the chapter's row without copying it, so the chapter must outlive its lines.
struct Line {
  const Csv::Row& Source;
  const Kind& Is;
  std::string Key;  // Empty for a gap.
};

std::vector<Line> LinesOf(const Csv& chapter) {
  std::vector<Line> lines;
  int option = 0;
  for (const Csv::Row& row : chapter.Rows) {
    const auto* kind = std::ranges::find(kKinds, chapter.At(row, "kind"), &Kind::Name);
    if (kind == kKinds.end()) chapter.Fail(row, "there is no kind \"" + chapter.At(row, "kind") + "\"");
    if (kind->HasSpeaker && chapter.At(row, "speaker").empty()) chapter.Fail(row, "the line has no speaker");
    // Options that follow each other count 1, 2, 3; another kind of line resets the count. With
    // ids 7 to 9 the keys are `tx_Chat_7_1.`, `tx_Chat_8_2.` and `tx_Chat_9_3.`.
    option = kind->Name == "option" ? option + 1 : 0;
    std::string key = kind->Name == "gap" ? "" : "tx_Chat_" + chapter.At(row, "id");
    // The game knows a choice's third option by the "3." in its key.
    if (option > 0) key += "_" + std::to_string(option) + ".";
    lines.push_back({row, *kind, std::move(key)});
  }
  return lines;
}

const char* Truth(bool value) { return value ? "yes" : "no"; }

}  // namespace

Table ChatTable(std::span<const Csv> chapters) {
  Table table{{"ID", "CurType", "ResURL", "IconURL", "BarURL", "CurChatInfo", "IsShow", "IsFirst",
               "IsExpandable", "NextID"}};
  for (const Csv& chapter : chapters) {
    // Empty at the start of a chapter, so its first spoken line is marked as first. A line without
    // a speaker empties it again.
    std::string last_speaker;
    for (const auto& [row, kind, key] : LinesOf(chapter)) {
      const std::string id = std::to_string(table.Rows.size());
      // The number of rows so far is the id that this row must have; a gap uses one up too.
      if (chapter.At(row, "id") != id) chapter.Fail(row, "the id must be " + id);
      const std::string& link = chapter.At(row, "next");
      int next = -1;
      if (!link.empty() && !engine::ParseValue(link, next))
        chapter.Fail(row, "next cannot be \"" + link + "\"");

      const std::string speaker = kind.HasSpeaker ? chapter.At(row, "speaker") : "";
      const std::string portrait = kind.HasSpeaker ? "ui://portrait/" + speaker : "";
      const std::string bar = kind.HasSpeaker ? "ui://bar/" + speaker : "";
      table.Rows.push_back({id, kind.ItemType, "ui://chat/" + std::string(kind.Name), portrait, bar, key,
                            Truth(false), Truth(kind.HasSpeaker && speaker != last_speaker),
                            Truth(kind.Name == "fold"), std::to_string(next)});
      // After a line that links elsewhere, the next one is reached from somewhere else.
      last_speaker = next == -1 || next == -2 ? speaker : "";
    }
  }
  return table;
}

Csv ChatTexts(const Csv& chapter) {
  Csv texts(chapter.File, "key,en,zh");
  for (const auto& [row, kind, key] : LinesOf(chapter)) {
    if (key.empty()) continue;
    const std::string &english = chapter.At(row, "en"), &chinese = chapter.At(row, "zh");
    // Tested before the prefix is added, since `> ` alone would pass for a text.
    if (english.empty() || chinese.empty()) chapter.Fail(row, "the line lacks a text");
    // The row keeps its source line, so a later complaint about the text points into the chapter.
    texts.Rows.push_back({row.Line, {key, kind.Prefix + english, kind.Prefix + chinese}});
  }
  return texts;
}

}  // namespace pack
