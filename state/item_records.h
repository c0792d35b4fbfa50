// The entries of the lists that the screen shows. They carry data only. The game state owns them; the screen
// reads them and writes IsUnfold and IsAlpha. A field marked "key" is translated by whoever draws it; every
// other text is already in the current language.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The numbers are written to save files.
enum class ItemType {
  None = 0,
  Item_Title = 1,
  Item_Project = 2,
  Item_LineFeed = 3,
  Item_NewMassage = 4,
  Item_SystemImport = 5,
  Item_NpcImport = 6,
  Item_TxtContent = 7,
  Item_PlayerImport = 8,
  Item_PlayerChoose = 9,
  Item_Collect = 10,
  Item_Logger = 11,
  Item_StarMap = 12,
};

// The member of exactly that name, as the tables spell it.
std::optional<ItemType> ParseItemType(std::string_view name);

// The looks of the chat lines that are added during play.
inline constexpr std::string_view kSystemLineTemplate = "ui://ths6oaoog2ck2z";
inline constexpr std::string_view kPlayerLineTemplate = "ui://ths6oaoog2ck2v";
inline constexpr std::string_view kPlayerLinePortrait = "ui://ths6oaooed8v39";
inline constexpr std::string_view kPlayerLineBar = "ui://ths6oaoodmytb";

struct ItemInfoBase {
  virtual ~ItemInfoBase() = default;

  // This record as the given kind, or null when it is of another.
  template <class Record>
  Record* As() {
    return dynamic_cast<Record*>(this);
  }
  template <class Record>
  const Record* As() const {
    return dynamic_cast<const Record*>(this);
  }

  int ID = 0;      // The table row. A chat line added during play has the id of the row it is listed after.
  int NextID = 0;  // Chat rows only: see story/chat_link.h.
  ItemType CurType = ItemType::None;
  std::string ResUrl;    // The row's template; for a star-map entry or an event, its picture.
  bool IsShow = false;   // Belongs in its visible list.
  bool IsInCur = false;  // Is in its visible list.
};

// A heading of the facility list.
struct Item_Title : ItemInfoBase {
  std::string TitleText;
  bool IsAlpha = false;
  bool IsActive = false;
};

// A project, an upgrade or a facility.
struct Item_Project : ItemInfoBase {
  std::string IconURL;
  std::string ProjectName;
  std::string ProjectContent;
  std::string ProjectText;  // Key of the system line that the purchase posts.
  std::int64_t Cost = 0;    // For a facility, of the next unit.
  std::string ClipName_PurchaseFailed;
  std::string ClipName_PurchaseSucceeded;
  bool IsActive = false;  // Revealed.
  bool IsOwn = false;
  bool IsCannotBuy = false;
  bool IsUnfold = false;  // Drawn expanded.
  bool IsAlpha = false;   // Drawn dimmed.
  int CurCount = 0;
  int CurMaxNum = 0;  // The most units allowed at this star.
  bool IsMax = false;
  int NeedValue = 0;  // The units that complete the facility's structure at this star; 0 when it has none.
};

struct Item_LineFeed : ItemInfoBase {};
struct Item_NewMassage : ItemInfoBase {};

struct Item_SystemImport : ItemInfoBase {
  std::string CurChatInfo;  // Key.
  std::int64_t Earing = 0;  // The energy named by the offline-earnings line.
  // Keys of the texts put into the line.
  std::string Culture;
  std::string Tag;
  std::string TagInfo;
  std::string Obit;
};

// A line of the crew.
struct Item_NpcImport : ItemInfoBase {
  std::string IconURL;  // Set only when IsFirst.
  std::string BarURL;
  std::string CurChatInfo;    // Key.
  bool IsFirst = false;       // Opens a speaker's run.
  bool IsExpandable = false;  // Carries the button that unfolds the text after it.
};

// A folded text.
struct Item_TxtContent : ItemInfoBase {
  std::string CurChatInfo;
};

struct Item_PlayerImport : ItemInfoBase {
  std::string IconURL;
  std::string BarURL;
  std::string CurChatInfo;  // Key.
  bool IsFirst = false;
};

// One of the three options of a choice.
struct Item_PlayerChoose : ItemInfoBase {
  std::string CurChatInfo;  // Key.
};

// A star child.
struct Item_Collect : ItemInfoBase {
  std::string IconURL;
  std::string Title;
  std::string ProjectLabel;
  std::string ProjectContent;
  bool IsActive = false;  // Collected.
};

// An entry of the voyage log.
struct Item_Logger : ItemInfoBase {
  std::string Title;
  std::string ProjectContent;
  bool IsActive = false;  // Unlocked in this round.
  bool IsUnlock = false;  // Unlocked in any round.
};

struct Item_StarMap : ItemInfoBase {
  std::string Title;         // Key.
  std::string LogOut;        // Key.
  std::string CompleteTime;  // The ship's date when it was reached, as "0001.02.07".
};

// The texts are keys. A button without an action only closes the window.
struct Item_PopEvent : ItemInfoBase {
  std::string Title;
  std::string Content;
  std::string BtnTitle_1;
  std::string BtnTitle_2;
  std::string BtnTitle_3;
  std::function<void()> ClickEvent_1;
  std::function<void()> ClickEvent_2;
  std::function<void()> ClickEvent_3;
  float Odds = 0;
  bool IsCont = false;  // Continues a chain of events.
};

struct Item_Achievement {
  int ID = 0;
  std::string ResURL;
  std::string IconURL;
  std::string Title;    // Key.
  std::string Content;  // Key.
  bool IsTitle = false;
  bool IsActive = false;  // Earned.
};

// A step of the planet unlock.
struct Info_Unlock {
  int ID = 0;
  std::string Title;  // Key.
  int UnlockValue = 0;
};

// A trait of a civilisation.
struct Info_Tag {
  int ID = 0;
  std::string Title;  // Key.
  int ThreatIndex = 0;
  int AttackIndex = 0;
  std::string Info;  // Key.
};

// The texts are keys.
struct Info_EndCredits {
  int ID = 0;
  std::string Title;
  std::vector<std::string> Content;
};

// An alien civilisation. "Attack" is theirs on us; "UnderAttack" is our strike on them.
struct Info_Culture {
  int ID = 0;
  std::string Name;  // Key.
  std::string IconURL;
  bool IsShow = false;
  bool IsInCur = false;
  bool IsDead = false;
  bool IsAttacking = false;
  bool IsUnderAttack = false;
  bool IsBuffer = false;  // The attack in flight has had its one postponement.
  int Time_Attack = 0;    // Seconds an attack flies.
  int ETA_Attack = 0;     // Seconds the attack in flight flies.
  int Time_UnderAttack = 0;
  std::string Timer_Attack;  // The local time at which the attack set off.
  std::string Timer_UnderAttack;
  int MaxUnderAttack = 0;  // The strikes that destroy it.
  int UnderAttackNum = 0;  // The strikes landed.
  int AttackCost = 0;      // The price of our next strike.
  std::vector<int> AttackCostArray;
  int CurThreatIndex = 0;  // Percent; only shown.
  int CurAttackIndex = 0;  // The chance, in percent, that it attacks.
  std::string Obit;        // Key.
  std::vector<Info_Tag> CurTags;
};

}  // namespace velmora
