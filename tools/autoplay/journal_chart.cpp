// The journal as a picture: two panels over the time of play, in which every star is a band.
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "tools/autoplay/journal.h"

namespace velmora::autoplay {
namespace {

// All in units of the viewBox. The time axis runs from kLeft to kRight, 1010 units wide.
constexpr double kWidth = 1100, kHeight = 620, kLeft = 70, kRight = 1080, kPanelHeight = 220;

// One curve with its own scale. Value picks the figure from a moment, in the same unit as Most and
// TickStep.
struct Panel {
  const char* Title;
  const char* Colour;
  double Top;
  double Most, TickStep;
  std::function<double(const Journal::Moment&)> Value;
  std::function<std::string(double)> TickLabel;

  // SVG counts y downwards, hence the 1 minus. With Top 85 and Most 10, the value 0 lies at 305, 5
  // at 195 and 10 at 85.
  double Y(double value) const { return Top + kPanelHeight * (1 - value / Most); }
};

// The text goes in unescaped, so it must hold no markup characters.
std::string Label(double x, double y, const char* anchor, const std::string& text) {
  return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}">{}</text>)"
                     "\n",
                     x, y, anchor, text);
}

}  // namespace

std::string Journal::Chart() const {
  // Needs PlaySeconds above zero. The halfway point of the voyage lands at x = 575.
  const auto x_of = [&](double seconds) { return kLeft + (kRight - kLeft) * seconds / PlaySeconds; };
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="sans-serif" font-size="13" )"
      R"(fill="#8499AD"><rect width="100%" height="100%" fill="#060B14"/>)"
      "\n",
      kWidth, kHeight);

  // Takes one run of moments on the same star at a time. A star visited twice with another between
  // gets two bands.
  for (auto first = Moments.begin(); first != Moments.end();) {
    const int star = first->Star;
    const auto next = std::find_if(first, Moments.end(), [&](const Moment& at) { return at.Star != star; });
    // A band reaches to the first moment of the next one, and the last to the end of play, which
    // leaves no gaps.
    const double from = x_of(first->PlaySeconds),
                 to = x_of(next == Moments.end() ? PlaySeconds : next->PlaySeconds);
    // Odd stars get a lighter band and even ones show the background, which sets neighbours apart.
    if (star % 2 == 1) {
      svg += fmt::format(R"(<rect x="{:.0f}" y="10" width="{:.0f}" height="570" fill="#0E1A2B"/>)"
                         "\n",
                         from, to - from);
    }
    svg += Label((from + to) / 2, 28, "middle", fmt::format("star {}", star));
    // The star's minutes of play without fixed waits, over all its bands, so they need not match
    // the width.
    svg += Label((from + to) / 2, 45, "middle", fmt::format("{:.0f} min", Stays[star].PlaySeconds / 60));
    first = next;
  }

  // Energy is drawn by its power of ten: 999,999 becomes 6, and the added 1 keeps an empty store
  // at 0 instead of minus infinity.
  const Panel panels[] = {
      {"energy held", "#33C4BD", 85, 10, 2, [](const Moment& at) { return std::log10(at.Energy + 1); },
       [](double power) { return fmt::format("1e{}", power); }},
      {"story row", "#E9B44C", 355, 4600, 1000, [](const Moment& at) { return at.Row; },
       [](double row) { return fmt::format("{}", row); }},
  };
  for (const Panel& panel : panels) {
    svg += Label(kLeft + 6, panel.Top - 6, "start", panel.Title);
    // Stops at the last whole step: the story panel is marked from 0 to 4000, as 5000 is beyond
    // 4600.
    for (double tick = 0; tick <= panel.Most; tick += panel.TickStep) {
      svg += Label(kLeft - 8, panel.Y(tick) + 4, "end", panel.TickLabel(tick));
    }
    svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="1.3" points=")", panel.Colour);
    for (const Moment& at : Moments)
      svg += fmt::format("{:.1f},{:.0f} ", x_of(at.PlaySeconds), panel.Y(panel.Value(at)));
    svg += "\"/>\n";
  }
  // Whole hours that were reached, from 0: two and a half hours give 0, 1 and 2.
  for (int hour = 0; hour * 3600 <= PlaySeconds; ++hour) {
    svg += Label(x_of(hour * 3600), 602, "middle", fmt::format("{} h", hour));
  }
  return svg + "</svg>\n";
}

}  // namespace velmora::autoplay
