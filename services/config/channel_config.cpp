/*
 * Fills a map from the rows of the channel table and answers lookups from it. MakeDic turns a
 * row's key name into an enum value by its place in kKeyNames. Get returns the stored text, and
 * GetText builds on it to translate text keys.
 */
#include "services/config/channel_config.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/util.h"

namespace velmora {
namespace {

// Must keep the order of ChannelConfigType, since MakeDic casts the index: "channel" is at 2, the
// value of that member.
constexpr auto kKeyNames = std::to_array<std::string_view>(
    {"appId", "codeId", "channel", "sd_appid", "app_name", "version_url", "notice_url", "update_url",
     "StatsKey", "CrashReportID", "deal_url", "clause_url", "iosappid", "CMID", "CMKEY", "CUID", "CUKEY",
     "CTID", "CTKEY"});
static_assert(kKeyNames.size() == static_cast<std::size_t>(ChannelConfigType::CTKEY) + 1);

}  // namespace

std::string ChannelConfig::Get(ChannelConfigType type) const {
  const auto row = config_content_.find(type);
  return row == config_content_.end() ? "" : row->second;
}

std::string ChannelConfig::GetText(ChannelConfigType type) const {
  const std::string value = Get(type);
  return value.starts_with("tx_") ? Util::ToLanguageText(value) : value;
}

// Comments, blank rows and misspelt keys all match no name, and are skipped.
void ChannelConfig::MakeDic(const GameDataTableParser& parser) {
  const auto name = std::ranges::find(kKeyNames, parser.GetFieldValue("keyName").value_or(""));
  if (name == kKeyNames.end()) return;
  // Assignment lets the last of several rows with one key win.
  config_content_[static_cast<ChannelConfigType>(name - kKeyNames.begin())] =
      parser.GetFieldValue("config_content").value_or("");
}

}  // namespace velmora
