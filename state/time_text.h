// The moments that a save holds, as local "YYYY-MM-DD HH:MM:SS". None of this allocates unless it returns a
// text.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

std::string NowText();

// Tomorrow's date with the given time of day.
std::string TomorrowText(std::string_view time_of_day = "00:00:00");

// Negative while the moment lies ahead. A text that does not parse counts as now.
double SecondsSince(std::string_view moment);

// Makes `moment` now if it does not parse or lies more than `slack` seconds ahead, as it does once the clock
// has been set back: a wait that counts from it would otherwise never end. One that is decades old is brought
// near enough for its age in seconds to fit an int.
void MendTimeText(std::string& moment, double slack = 0);

}  // namespace velmora
