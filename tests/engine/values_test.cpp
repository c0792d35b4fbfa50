// Formats, dates, randomness and preferences.
#include <set>

#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

TEST(Format, WritesNumbersInEachStyle) {
  // Halves round away from zero, a negative value that rounds to zero loses its sign, and
  // INT64_MAX keeps all its digits, which a detour through double would not allow.
  EXPECT_EQ(Format("{0:N0} {1:N0} {2:N0} {3:N0}", 1234567.5, 999.4f, -0.2, INT64_MAX),
            "1,234,568 999 0 9,223,372,036,854,775,807");
  EXPECT_EQ(Format("{0:N1} {1:N2} {2:F}", 0.25, -1234.5, 1045), "0.3 -1,234.50 1045.00");
  EXPECT_EQ(Format("{0:D4}.{1:D2}.{2:D2}", 1, 2, 123), "0001.02.123");
  EXPECT_EQ(Format("{0} {1} {2}", 1.5f, 0.8f, 3.0), "1.5 0.8 3");
}

TEST(Format, LeavesAloneWhatIsNoPlace) {
  // Inserted text is not searched for places again, so the {1} that comes from an argument stays.
  EXPECT_EQ(Format("{1}{0}{1}", "{1}", std::string("星")), "星{1}星");
  EXPECT_EQ(Format("{{0}} {2} {x} {0", 1), "{0} {2} {x} {0");
}

TEST(DateTime, ReadsWhatItWritesAndNothingElse) {
  const auto leap_day = DateTime::Parse("2024-02-29 23:59:30");
  ASSERT_TRUE(leap_day);
  // The sum is 0.9 seconds past midnight; the fraction is dropped in the text.
  EXPECT_EQ((*leap_day + 30.9).ToString(), "2024-03-01 00:00:00");
  for (const char* text :
       {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024/01/01 00:00:00", "2024-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Random, WholeRangesLeaveOutTheirEnd) {
  Random dice(7);
  // With 200 draws from a fixed seed each value turns up, and the end, 2, must not. An empty range
  // gives its start.
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(dice.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(dice.Range(3, 3), 3);
}

using PreferencesFile = EngineTest;

TEST_F(PreferencesFile, OutlastsTheRunAndItsOwnDamage) {
  Current().Use<Preferences>().Set("openid", "guest");
  NewEngine();
  EXPECT_EQ(Current().Use<Preferences>().Get("openid"), "guest");

  // Broken JSON is logged on first use, and the preferences then start out empty.
  Disk.Write(Device.DataFolder + "/preferences.json", "[3");
  NewEngine();
  const ExpectedError error("preferences.json");
  EXPECT_FALSE(Current().Use<Preferences>().Has("openid"));
}

}  // namespace
}  // namespace engine
