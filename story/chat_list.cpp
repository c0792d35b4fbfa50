// The visible chat: the table's shown rows, the player's answers, the system lines and the offline line,
// merged by id.
#include <algorithm>
#include <stdexcept>

#include "foundation/panel_base.h"
#include "foundation/tables/story_tables.h"
#include "foundation/util.h"
#include "state/data_manager.h"
#include "state/table_rows.h"

namespace velmora {
namespace {

using ChatList = std::vector<ItemInfoBase*>;

template <class Line>
std::unique_ptr<Line> MakeSpokenLine(const ChatItemData& row) {
  auto line = std::make_unique<Line>();
  if (row.IsFirst) line->IconURL = row.IconURL;
  line->BarURL = row.BarURL;
  line->CurChatInfo = row.CurChatInfo;
  line->IsFirst = row.IsFirst;
  return line;
}

std::unique_ptr<ItemInfoBase> MakeRecordOfKind(ItemType kind, const ChatItemData& row) {
  switch (kind) {
    case ItemType::Item_LineFeed: return std::make_unique<Item_LineFeed>();
    case ItemType::Item_TxtContent: return std::make_unique<Item_TxtContent>();
    case ItemType::Item_PlayerImport: return MakeSpokenLine<Item_PlayerImport>(row);
    case ItemType::Item_NpcImport: {
      auto line = MakeSpokenLine<Item_NpcImport>(row);
      line->IsExpandable = row.IsExpandable;
      return line;
    }
    case ItemType::Item_PlayerChoose: {
      auto option = std::make_unique<Item_PlayerChoose>();
      option->CurChatInfo = row.CurChatInfo;
      return option;
    }
    default: throw std::runtime_error("the chat has no rows of the kind " + row.CurType);
  }
}

std::unique_ptr<ItemInfoBase> MakeRecord(const ChatItemData& row) {
  const ItemType kind = ParseItemType(row.CurType).value_or(ItemType::None);
  std::unique_ptr<ItemInfoBase> record = MakeRecordOfKind(kind, row);
  record->ID = row.ID;
  record->NextID = row.NextID;
  record->CurType = kind;
  record->ResUrl = row.ResURL;
  return record;
}

// Puts the record before the first one with a larger id, looking from position `from` on, and returns its
// position. The offline line can stand out of order, so this is no binary search.
std::ptrdiff_t Insert(ChatList& chat, ItemInfoBase& record, std::ptrdiff_t from = 0) {
  const auto later = std::find_if(chat.begin() + from, chat.end(),
                                  [&](const ItemInfoBase* listed) { return listed->ID > record.ID; });
  const std::ptrdiff_t position = later - chat.begin();
  chat.insert(later, &record);
  record.IsInCur = true;
  return position;
}

// A line of the table that continues a speaker's run (so shows no portrait or name) only while the record
// before it is that speaker's line. A notice, an answer or the offline line can come between them at any
// time, and then the line starts a run of its own.
template <class Line>
void MarkRunStart(Line& line, const ItemInfoBase* before) {
  const ChatItemData& row = RowAt<ChatItemData>(line.ID);
  const auto* same_kind = before ? before->As<Line>() : nullptr;
  line.IsFirst = row.IsFirst || !same_kind || same_kind->BarURL != line.BarURL;
  if (line.IsFirst) line.IconURL = row.IconURL;
}

void MarkRunStarts(const ChatList& chat, const std::vector<std::unique_ptr<ItemInfoBase>>& rows) {
  const ItemInfoBase* before = nullptr;
  for (ItemInfoBase* record : chat) {
    const bool is_row = record->ID >= 0 && record->ID < std::ssize(rows) && rows[record->ID].get() == record;
    if (auto* crew = is_row ? record->As<Item_NpcImport>() : nullptr) MarkRunStart(*crew, before);
    if (auto* player = is_row ? record->As<Item_PlayerImport>() : nullptr) MarkRunStart(*player, before);
    before = record;
  }
}

}  // namespace

void DataManager::InitAllChatItem() {
  while (std::ssize(AllChatItemInfo) < RowCount<ChatItemData>()) {
    AllChatItemInfo.push_back(MakeRecord(RowAt<ChatItemData>(static_cast<int>(AllChatItemInfo.size()))));
  }
  RefreshChatItemTextInfo();

  CurChatItemInfo.clear();
  for (Item_PlayerImport& line : CurData->AddPlayerItems) line.IsInCur = false;
  for (Item_SystemImport& line : CurData->AddSystemItems) line.IsInCur = false;
  for (const auto& row : AllChatItemInfo) {
    row->IsInCur = false;
    // Folded texts always start closed.
    SetChatRowShown(row->ID, CurData->ItemChatInfos[row->ID] && row->CurType != ItemType::Item_TxtContent);
    // Showing an open choice's third option again arms its default answer again.
    const auto* option = row->IsShow ? row->As<Item_PlayerChoose>() : nullptr;
    if (option && option->CurChatInfo.find("3.") != std::string::npos) ShowChatItem(row->ID, true);
  }
  RefreshCurChatItem();
}

void DataManager::SetChatRowShown(int index, bool show) {
  AllChatItemInfo.at(index)->IsShow = show;
  CurData->ItemChatInfos[index] = show;
}

void DataManager::AddChatImport(const std::string& info, ItemType type, int insert_index,
                                const std::string& culture, const std::string& tag,
                                const std::string& tag_info, const std::string& obit) {
  const auto open = [&](auto& line, int id, std::string_view look) {
    line.ID = id;
    line.CurType = type;
    line.ResUrl = look;
    line.IsShow = true;
    line.CurChatInfo = info;
  };
  if (type == ItemType::Item_PlayerImport && !info.empty()) {
    Item_PlayerImport& line = CurData->AddPlayerItems.emplace_back();
    open(line, insert_index, kPlayerLineTemplate);
    line.IconURL = kPlayerLinePortrait;
    line.BarURL = kPlayerLineBar;
    line.IsFirst = true;
  } else if (type == ItemType::Item_SystemImport && !Util::ToLanguageText(info).empty()) {
    Item_SystemImport& line = CurData->AddSystemItems.emplace_back();
    open(line, CurChatItemInfo.empty() ? 0 : CurChatItemInfo.back()->ID, kSystemLineTemplate);
    line.Culture = culture;
    line.Tag = tag;
    line.TagInfo = tag_info;
    line.Obit = obit;
  }
  CurData->ListNews[Badge::Chat] = true;
  NeedRefresh_Chat = true;
}

void DataManager::UpdataChatItemInfo() {
  if (NeedRefresh_Chat) RefreshCurChatItem();
  if (!IsReceiveNews) NewInfo.clear();
}

void DataManager::RefreshCurChatItem() {
  bool changed = InsertChatItem();
  for (Item_PlayerImport& line : CurData->AddPlayerItems) {
    if (line.IsInCur) continue;
    Insert(CurChatItemInfo, line);
    changed = true;
  }
  for (Item_SystemImport& line : CurData->AddSystemItems) {
    if (line.IsInCur) continue;
    Insert(CurChatItemInfo, line);
    if (IsReceiveNews) NewInfo = line.CurChatInfo;
    changed = true;
  }
  if (Item_SystemImport& offline = CurData->OutLineEarningInfo; offline.IsShow) {
    std::erase(CurChatItemInfo, &offline);
    CurChatItemInfo.push_back(&offline);
    offline.IsShow = false;
    changed = true;
  }
  NeedRefresh_Chat = false;
  if (!changed) return;
  MarkRunStarts(CurChatItemInfo, AllChatItemInfo);
  Panel().RefreshChatList();
  Panel().SetListBottom(false);
}

// Lists and unlists the table's rows. Returns whether any changed.
bool DataManager::InsertChatItem() {
  bool changed = false;
  std::ptrdiff_t position = 0;  // The rows come in order, so each search goes on from the last.
  for (const auto& row : AllChatItemInfo) {
    if (row->IsShow == row->IsInCur) continue;
    changed = true;
    CurData->ItemChatInfos[row->ID] = row->IsShow;
    if (!row->IsShow) {
      std::erase(CurChatItemInfo, row.get());
      row->IsInCur = false;
      position = 0;
      continue;
    }
    position = Insert(CurChatItemInfo, *row, position);
    if (!IsReceiveNews) continue;
    if (const auto* line = row->As<Item_NpcImport>()) NewInfo = line->CurChatInfo;
    if (row->CurType == ItemType::Item_PlayerChoose) NewInfo = "tx_DataMana_NewChoice";
  }
  return changed;
}

}  // namespace velmora
