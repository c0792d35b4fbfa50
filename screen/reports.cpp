/*
 * Sends each record to the services that take it: an advert offer goes to Tracking and EventLog, a
 * button press to EventLog alone, and a milestone to StatsSdkIns and Tracking. Nothing is kept
 * here, and the callers get no result back.
 */
#include "screen/reports.h"

#include "services/services.h"

namespace velmora {

void ReportOffer(ADType type) {
  // Looked up once, so that both records name the same position for the offer.
  const auto position = AdPositionOf(type);
  Tracking::Track("adv_Open", {{"curAdvType", std::string(position.Position)},
                               {"adv_Source", std::string(ToString(type))}});
  EventLog::Instance().SendEvent("brakka_game_button_show",
                                 {{"ad_type", "激励视频"},
                                  {"ad_position", std::string(position.Position)},
                                  {"ad_position_type", std::string(position.PositionType)},
                                  {"rit_id", ChannelConfig::Instance().Get(ChannelConfigType::codeId)}});
}

void ReportButton(const std::string& button_type, int id, const std::string& name) {
  // The id travels as text, and buttonresult is 1 for every press, whatever the press led to.
  EventLog::Instance().SendEvent("brakka_game_buttonclick", {{"buttontype", button_type},
                                                             {"buttonid", std::to_string(id)},
                                                             {"buttonname", name},
                                                             {"buttonresult", 1}});
}

void ReportMilestone(const std::string& event, const std::string& step) {
  StatsSdkIns::Instance().SendEvent(event);
  Tracking::Track("step", {{"curStep", step}});
}

}  // namespace velmora
