// The identifiers and texts that differ between distribution channels: data/config/ChannelConfig.csv.
#pragma once

#include <map>
#include <string>

#include "foundation/tables/models.h"

namespace velmora {

// The table's keys are these names.
enum class ChannelConfigType {
  appId,
  codeId,  // The slot of the rewarded videos.
  channel,
  sd_appid,
  app_name,
  version_url,
  notice_url,
  update_url,
  StatsKey,
  CrashReportID,
  deal_url,    // The user agreement itself, not its address.
  clause_url,  // Likewise the privacy text.
  iosappid,
  CMID,
  CMKEY,
  CUID,
  CUKEY,
  CTID,
  CTKEY,
};

class ChannelConfig : public AbstractConfig<ChannelConfig> {
 public:
  static constexpr const char* kFileName = "ChannelConfig.data";

  // Reaching the instance has loaded the table already.
  void Init() {}

  // Empty when the table has no such row.
  std::string Get(ChannelConfigType type) const;
  // The same for a value that the player reads: one that is a text key is translated.
  std::string GetText(ChannelConfigType type) const;

  void MakeDic(const GameDataTableParser& parser);

 private:
  std::map<ChannelConfigType, std::string> config_content_;
};

}  // namespace velmora
