// The chat's links against the scripts, read with the game's own loader.
#include <algorithm>
#include <set>
#include <vector>

#include "foundation/tables/story_tables.h"
#include "state/table_rows.h"
#include "story/chat_link.h"
#include "story/scripts.h"
#include "tests/support/engine_test.h"

namespace velmora {
namespace {

using script::Reference;
using Rows = std::set<int>;

int LinkOf(int row) { return RowAt<ChatItemData>(row).NextID; }
const std::string& KindOf(int row) { return RowAt<ChatItemData>(row).CurType; }

// Collects the ids of one kind that a script names. A row without a script gives an empty set, so
// callers need not check for one first. Duplicates collapse and the ids come out in ascending
// order, which ExpectApart relies on.
Rows Named(const script::ScriptTable& table, int id, Reference::Kind kind) {
  Rows ids;
  if (!table.contains(id)) return ids;
  for (const Reference& name : table.at(id).Names()) {
    if (name.What == kind) ids.insert(name.Id);
  }
  return ids;
}

// Where the projects that this row puts on sale take the story.
Rows OnSaleAt(int row) {
  Rows rows;
  for (const int project : Named(script::StoryScript(), row, Reference::kRevealedProject)) {
    rows.merge(Named(script::ProjectScripts(), project, Reference::kNextRow));
  }
  return rows;
}

// Where the story goes from this row without a purchase.
Rows Successors(int row) {
  // Branches named by a script win over the table's own link, which is not looked at in that case.
  if (Rows branches = Named(script::StoryScript(), row, Reference::kNextRow); !branches.empty())
    return branches;
  const int link = LinkOf(row);
  // Rows before kFirstStoryRow go on to the row below whatever their link says.
  if (row < chat_link::kFirstStoryRow || link == chat_link::kNext || link == chat_link::kNextAtOnce)
    return {row + 1};
  if (link >= 0) return {link};
  if (chat_link::IsGate(link)) return {chat_link::GateTarget(row, link)};
  // The choice link leads somewhere only on the last option of a choice. The same link on another
  // row falls through to the empty set.
  for (const script::Choice& choice : script::Choices()) {
    if (link == chat_link::kChoice && choice.LastOption() == row)
      return {choice.Branches.begin(), choice.Branches.end()};
  }
  // Nothing leads on without a purchase. Walk decides whether that is an ending, a stop with
  // something on sale or a dead end.
  return {};
}

// Every row that the story can reach from `start`.
Rows Walk(int start) {
  Rows reached;
  // The map hands out the lowest row first and accepts only targets further down. A row is
  // therefore taken once, after all rows leading to it have added their offers: if 3 and 4 both
  // lead to 5, both are merged before 5 is read. This also makes the walk end.
  std::map<int, Rows> ahead = {{start, {}}};  // Each with the rows that a purchase would lead to from there.
  while (!ahead.empty()) {
    // The entry is copied, because the next line erases it from the map.
    auto [row, on_sale] = *ahead.begin();
    ahead.erase(row);
    reached.insert(row);
    on_sale.merge(OnSaleAt(row));
    const Rows next = Successors(row);
    const bool ends = !Named(script::StoryScript(), row, Reference::kEnding).empty();
    EXPECT_TRUE(ends || !next.empty() || (LinkOf(row) == chat_link::kStop && !on_sale.empty()))
        << "dead end at " << row;
    // Offers are followed only where the story cannot go on by itself. Until then they are carried
    // along, so a project put on sale at row 10 can still open the way at a stop on row 15.
    for (const int target : next.empty() ? on_sale : next) {
      const bool is_sound = target > row && target < RowCount<ChatItemData>();
      EXPECT_TRUE(is_sound) << "row " << row << " leads to " << target;
      // Offers are dropped once a purchase has led on. Otherwise each target gets its own copy,
      // since merge moves elements out of its source and would leave the next target with none.
      if (is_sound) ahead[target].merge(next.empty() ? Rows() : Rows(on_sale));
    }
  }
  return reached;
}

// Each branch runs from its first row to the next branch's, the last one up to the row where all of them
// meet. None may show a row of another.
void ExpectApart(const Rows& branches) {
  std::vector<Rows> walks;
  for (const int branch : branches) walks.push_back(Walk(branch));
  const auto joins = [&](int row) {
    return std::ranges::all_of(walks, [row](const Rows& walk) { return walk.contains(row); });
  };
  // The walks are sorted, so this is the lowest row that all of them contain. Branches that never
  // meet are bounded by the end of the table.
  const auto join = std::ranges::find_if(walks.front(), joins);
  std::vector<int> bounds(branches.begin(), branches.end());
  bounds.push_back(join == walks.front().end() ? RowCount<ChatItemData>() : *join);
  for (std::size_t branch = 0; branch < walks.size(); ++branch) {
    for (std::size_t sibling = 0; sibling < walks.size(); ++sibling) {
      if (sibling == branch) continue;
      const int first = bounds[sibling];
      const auto strayed = walks[branch].lower_bound(first);
      // With branches 10 and 14 that meet at 18, the bounds are 10, 14, 18, and the walk from 10
      // may hold nothing from 14 to 17. If 10 runs straight into 14, the join is 14 itself and the
      // last range would be empty. The first + 1 keeps at least the first row for each branch, so
      // 14 fails against 15.
      EXPECT_TRUE(strayed == walks[branch].end() || *strayed >= std::max(first + 1, bounds[sibling + 1]))
          << "branch " << bounds[branch] << " falls into " << first << " at " << *strayed;
    }
  }
}

using Story = EngineTest;

TEST_F(Story, EveryRowIsReachedAndNoneIsADeadEnd) {
  Rows aside;  // The spacer after each choice, and the folded texts.
  for (const script::Choice& choice : script::Choices()) aside.insert(choice.LastOption() + 1);
  for (const script::Fold& fold : script::Folds()) {
    for (int text = 1; text <= fold.Texts; ++text) aside.insert(fold.CrewLine + text);
  }
  const Rows reached = Walk(0);
  for (int row = 0; row < RowCount<ChatItemData>(); ++row) {
    // Exactly one must hold for each row: the walk reaches it, or it is set aside. Dead ends are
    // reported by Walk itself.
    EXPECT_NE(reached.contains(row), aside.contains(row))
        << "row " << row << (aside.contains(row) ? " is walked into" : " is never reached");
  }
}

TEST_F(Story, NoBranchFallsIntoItsSibling) {
  for (int row = 0; row < RowCount<ChatItemData>(); ++row) {
    // Free branches and purchases are compared as separate groups, so a free branch is not held
    // against a purchase.
    for (const Rows& branches : {Successors(row), OnSaleAt(row)}) {
      if (branches.size() > 1) ExpectApart(branches);
    }
  }
}

TEST_F(Story, NoAnswerSkipsAScriptedOrGatedRow) {
  for (const script::Choice& choice : script::Choices()) {
    // Finds the first scripted or gated row below the start of the last listed branch. It relies
    // on such a row following each choice.
    int scripted = choice.Branches.back() + 1;
    while (!script::StoryScript().contains(scripted) && !script::Gates().contains(scripted)) ++scripted;
    for (const int branch : choice.Branches) {
      EXPECT_TRUE(Walk(branch).contains(scripted)) << "branch " << branch << " skips " << scripted;
    }
  }
}

TEST_F(Story, GatesOptionsAndFoldsStandWhereTheScriptsExpectThem) {
  std::map<int, int> option_links;
  for (const script::Choice& choice : script::Choices()) {
    // The earlier options pass on at once, so that the walk gets to the last one, whose link
    // stands for the whole choice.
    option_links[choice.FirstOption] = option_links[choice.FirstOption + 1] = chat_link::kNextAtOnce;
    option_links[choice.LastOption()] = chat_link::kChoice;
  }
  Rows crew_lines, texts;
  for (const script::Fold& fold : script::Folds()) {
    crew_lines.insert(fold.CrewLine);
    for (int text = 1; text <= fold.Texts; ++text) texts.insert(fold.CrewLine + text);
  }
  for (const ChatItemData& row : ChatItemDataDBModel::Instance().GetList()) {
    SCOPED_TRACE(row.ID);
    // Comparing two booleans checks both directions: no gate link without a gate script, and no
    // gate script on a row with another link. The next three lines work the same way.
    EXPECT_EQ(chat_link::IsGate(row.NextID), script::Gates().contains(row.ID));
    EXPECT_EQ(row.IsExpandable, crew_lines.contains(row.ID));
    EXPECT_EQ(KindOf(row.ID) == "Item_TxtContent", texts.contains(row.ID));
    EXPECT_EQ(KindOf(row.ID) == "Item_PlayerChoose", option_links.contains(row.ID));
    // Must come before the lookup below, which would insert a link of 0 for a row that is not an
    // option.
    if (!option_links.contains(row.ID)) continue;
    EXPECT_EQ(row.NextID, option_links[row.ID]);
    // The text of the last option, and of no other, contains "3.".
    EXPECT_EQ(row.CurChatInfo.find("3.") != std::string::npos, row.NextID == chat_link::kChoice);
  }
}

}  // namespace
}  // namespace velmora
