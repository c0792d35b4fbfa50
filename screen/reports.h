// The analytics records that several views send. Their fixed texts are the publisher's.
#pragma once

#include <string>

namespace velmora {

enum class ADType;

// The player was offered an advert.
void ReportOffer(ADType type);
void ReportButton(const std::string& button_type, int id, const std::string& name);
// A milestone of the first minutes, under the name that each of the two services knows it by.
void ReportMilestone(const std::string& event, const std::string& step);

}  // namespace velmora
