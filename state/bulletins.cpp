/*
 * Turns delivered JSON into the two notice lists of DataManager: AllBulletinData as delivered and
 * AllBulletinInfo as shown. GetBulletinData asks the mail source, whose answer reaches
 * GetBulletinSuc, is parsed and then merged by id. TestData feeds a local file through the same
 * parser and merge, but raises no OnInitBulletin.
 */
#include "state/bulletins.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/data_manager.h"

namespace velmora {

// A key missing from the JSON leaves the member's default; a value of the wrong type throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bonuses, id, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BulletinData, id, title, content, bonuses, start_time,
                                                end_time, is_ack, is_forever)

namespace {

std::optional<BulletinPackage> ReadDataFromStr(const std::string& mails_json) {
  try {
    // The whole array is converted before any list changes, so one malformed notice refuses the
    // entire delivery.
    return BulletinPackage{nlohmann::json::parse(mails_json).get<std::vector<BulletinData>>()};
  } catch (const nlohmann::json::exception& error) {
    engine::LogError("The notices cannot be read: " + std::string(error.what()).substr(0, 200));
    return std::nullopt;
  }
}

std::optional<BulletinPackage> ReadTest(const std::string& path) {
  engine::Files& disk = engine::Machine().Disk;
  return disk.Exists(path) ? ReadDataFromStr(disk.Read(path)) : std::nullopt;
}

// Adds the notices that are current and new, and removes those that are listed and no longer current.
void Merge(const BulletinPackage& mail, bool honour_forever, DataManager& state) {
  const auto now = static_cast<std::uint64_t>(engine::Machine().Time.UtcSeconds());
  for (const BulletinData& notice : mail.package) {
    // Both ends count: with a window of 100 to 200, second 200 is inside and 201 is not.
    const bool in_window = notice.start_time <= now && now <= notice.end_time;
    // Looked up anew for each notice, so an id repeated within one delivery is added once.
    const bool listed = std::ranges::count(state.AllBulletinData, notice.id, &BulletinData::id) > 0;
    if (listed && !in_window && !notice.is_forever) {
      std::erase_if(state.AllBulletinData, [&](const BulletinData& held) { return held.id == notice.id; });
      // Both lists must lose the id together, since only AllBulletinData is asked whether a notice
      // is listed.
      std::erase_if(state.AllBulletinInfo, [&](const BulletinInfo& shown) { return shown.ID == notice.id; });
    } else if (!listed && (in_window || (honour_forever && notice.is_forever))) {
      state.AllBulletinData.push_back(notice);
      state.AllBulletinInfo.push_back(
          {notice.id, notice.title, notice.content, notice.start_time, notice.end_time});
    }
  }
}

}  // namespace

void DataManager::GetBulletinData(MailLink& mail) {
  mail.FetchMail([](const std::string& mails_json) { Instance().GetBulletinSuc(mails_json); },
                 GetBulletinFail);
}

void DataManager::GetBulletinSuc(const std::string& mails_json) {
  const std::optional<BulletinPackage> mail = ReadDataFromStr(mails_json);
  if (!mail) return;
  Merge(*mail, /*honour_forever=*/true, *this);
  // Raised after every readable delivery, even one that changed nothing.
  OnInitBulletin();
}

void DataManager::TestData() {
  if (const auto mail = ReadTest(engine::Machine().Device.AssetFolder + "/test.json")) {
    Merge(*mail, /*honour_forever=*/false, *this);
  }
}

}  // namespace velmora
