// The endings' records, and the reports of the decisions that lead to them.
#include <array>

#include "foundation/tables/story_tables.h"
#include "state/data_manager.h"
#include "state/table_rows.h"

namespace velmora {

// Records are appended in row order, so a record's position equals its id, and
// GetCurEndCreditsInfo relies on that. A second run would append them all again.
void DataManager::InitEndCredits() {
  for (int id = 0; id < RowCount<EndCredits>(); ++id) {
    const auto& row = RowAt<EndCredits>(id);
    AllEndCredits.push_back({id, row.Title, {row.Content.begin(), row.Content.end()}});
  }
}

// More than a getter: each call with a valid index sends two reports. A negative or too large
// index gives null and reports nothing. A valid ending from 5 upwards has no name in the list and
// is tracked under the fallback.
const Info_EndCredits* DataManager::GetCurEndCreditsInfo() {
  constexpr std::array kReportedNames = {"大撕裂", "大冻结", "大反冲", "门与桥", "桥与门"};
  const int ending = CurEndCreditIndex;
  if (ending < 0 || ending >= std::ssize(AllEndCredits)) return nullptr;
  Analytics().SendStat("Ending_" + std::to_string(ending));
  Analytics().Track("end",
                    {{"curEnd", ending < std::ssize(kReportedNames) ? kReportedNames[ending] : "未知"}});
  return &AllEndCredits[ending];
}

void DataManager::UpLoadChoiceEvent(bool is_reaping) {
  Analytics().SendStat(is_reaping ? "Decision_Reaping" : "Decision_Symbiosis");
  Analytics().Track(is_reaping ? "reaping" : "symbiosis", {});
}

}  // namespace velmora
