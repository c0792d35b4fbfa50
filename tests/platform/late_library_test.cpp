// Libraries opened at their first use: a missing one, or a missing function, is a failure told once.
#include "platform/posix/late_library.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/core/log.h"

namespace platform {
namespace {

TEST(LateLibrary, FindsWhatIsThereAndTellsOnceOfWhatIsNot) {
  const struct {
    const char* Soname;
    const char* Function;
    const char* Told;
  } cases[] = {
      {"libz.so.1", "zlibVersion", ""},
      {"libz.so.1", "zlibVersionOfNoOne", "libz.so.1 has no zlibVersionOfNoOne"},
      {"libnothing-here.so.3", "zlibVersion", "libnothing-here.so.3 cannot be opened"},
  };
  for (const auto& [soname, function, told] : cases) {
    std::vector<std::string> warnings;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    LateLibrary library(soname);
    // Starts as a working pointer, so the null check below proves that a failed Find clears what
    // it was given.
    decltype(&zlibVersion) found = &zlibVersion;
    library.Find(found, function);
    if (*told == '\0') {
      EXPECT_TRUE(library.Complete()) << function;
      ASSERT_NE(found, nullptr);
      EXPECT_STREQ(found(), ZLIB_VERSION);
      EXPECT_THAT(warnings, testing::IsEmpty());
      continue;
    }
    // This second lookup would succeed in the row whose library opens and fail again in the other.
    // Either way ElementsAre allows just the one warning from the first failure.
    decltype(&zlibVersion) other = &zlibVersion;
    library.Find(other, "zlibVersion");
    EXPECT_FALSE(library.Complete()) << function;
    EXPECT_EQ(found, nullptr) << function;
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(told)));
  }
}

struct Zlib {
  decltype(&zlibVersion) version;
};

TEST(LateLibrary, ATableOfFunctionsIsFilledOnceAndIsNullWhenAnythingIsMissing) {
  int fills = 0;
  const auto open = [&] {
    return LateLibrary::Functions<Zlib>("libz.so.1", [&](LateLibrary& library, Zlib& zlib) {
      ++fills;
      library.Find(zlib.version, "zlibVersion");
    });
  };
  const Zlib* zlib = open();
  ASSERT_NE(zlib, nullptr);
  EXPECT_STREQ(zlib->version(), ZLIB_VERSION);
  // The second call must hand back the same table without running the fill again, so callers may
  // keep the pointer and ask as often as they like.
  EXPECT_EQ(open(), zlib);
  EXPECT_EQ(fills, 1);

  const engine::LogListener quiet([](engine::LogLevel, std::string_view) {});
  // Same table type and library name as in open, yet the result must be null: a table filled
  // earlier by another function must not be returned here.
  EXPECT_EQ(LateLibrary::Functions<Zlib>("libz.so.1",
                                         [](LateLibrary& library, Zlib& zlib) {
                                           library.Find(zlib.version, "zlibVersion");
                                           // The lookup before this one succeeds, so it is this
                                           // single missing name that turns the whole table into
                                           // null.
                                           library.Find(zlib.version, "zlibVersionOfNoOne");
                                         }),
            nullptr);
  EXPECT_EQ(LateLibrary::Functions<Zlib>(
                "libnothing-here.so.3",
                [](LateLibrary& library, Zlib& zlib) { library.Find(zlib.version, "zlibVersion"); }),
            nullptr);
}

}  // namespace
}  // namespace platform
