// The desktop's stand-ins that write files or start programs.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/desktop/phone/crash_file.h"
#include "platform/desktop/phone/event_file.h"
#include "platform/desktop/phone/opener.h"
#include "services/crash_report_controller.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;

// A file that is missing or empty gives an empty string, which the wait in the Opener test relies
// on.
std::string Read(const ScratchFolder& folder, const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(folder.Path + "/" + name).rdbuf();
  return text.str();
}

TEST(EventFile, WritesOneJsonObjectALine) {
  const ScratchFolder folder;
  {
    // The braces end the EventFile before its output is read: app_end, the fourth record, is
    // written as it is destroyed.
    EventFile file(folder.Path);
    file.Identify("guest");
    file.EnableAutoEvents(EventFile::kAppStart | EventFile::kAppEnd);
    file.SetCommonProperties({{"channel", "desktop"}, {"count", 0}});
    file.Track("step", {{"name", "two\nlines \"\xff"}, {"count", 3}});
    file.UserAdd({{"total_ad", 1}});
  }
  std::vector<nlohmann::json> records;
  std::istringstream lines(Read(folder, "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));

  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0]["event"], "app_start");
  EXPECT_EQ(records[1]["id"], "guest");
  // The event's own count of 3 wins over the common 0, the line break is escaped so that the
  // record stays on one line, and the byte that is not UTF-8 becomes a replacement character.
  EXPECT_EQ(records[1]["properties"].dump(), R"({"channel":"desktop","count":3,"name":"two\nlines \"�"})");
  EXPECT_EQ(records[2]["type"], "user_add");
  EXPECT_EQ(records[3]["event"], "app_end");
}

TEST(EventFile, StaysBoundedAndKeepsTheNewest) {
  const ScratchFolder folder;
  EventFile file(folder.Path);
  for (int i = 0; i < 300; ++i)
    file.Track("event " + std::to_string(i), {{"filler", std::string(10'000, 'x')}});
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path)) bytes += entry.file_size();
  // Leaves room for two files, each past kMaxBytes by one record of at most 11,000 bytes.
  EXPECT_LT(bytes, 2 * (EventFile::kMaxBytes + 11'000));
  EXPECT_THAT(Read(folder, "analytics.jsonl"), HasSubstr("event 299"));
}

TEST(CrashFileDeathTest, ACrashLeavesItsCauseAndABacktrace) {
  const ScratchFolder folder;
  // EXPECT_DEATH runs this in a child process, so the handlers and the crash stay out of the test
  // itself; the report reaches it through the folder.
  const auto crash = [&](void (*cause)()) {
    CrashFile reporter(folder.Path);
    reporter.Start("app-7");
    reporter.HandleUncaughtErrors();
    cause();
  };
  EXPECT_DEATH(crash([] { velmora::CrashReportController().Test(); }), "");
  EXPECT_THAT(
      Read(folder, "crash_report.txt"),
      testing::AllOf(HasSubstr("app-7"), HasSubstr("Uncaught exception: stoi"), HasSubstr("services_tests")));
  EXPECT_DEATH(crash([] { std::raise(SIGILL); }), "");
  EXPECT_THAT(Read(folder, "crash_report.txt"),
              testing::AllOf(HasSubstr("SIGILL"), HasSubstr("services_tests")));
}

TEST(Opener, PassesAWebLinkAsOneArgumentAndRefusesAllElse) {
  const ScratchFolder folder;
  const std::string program = folder.Path + "/xdg-open";
  // Stands in for the real program and logs its argument count and first argument. The temporary
  // stream closes at the semicolon, so the script is complete before it is run.
  std::ofstream(program) << "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  // Copied, because setenv may invalidate what getenv returned. The old PATH goes back before the
  // ASSERT, which could leave the test early.
  const std::string search_path = std::getenv("PATH");
  setenv("PATH", folder.Path.c_str(), 1);

  for (const char* refused : {"", "--help", "file:///etc/passwd", "/bin/sh"}) EXPECT_FALSE(OpenLink(refused));
  const bool opened = OpenLink("https://group.test/a b;$(c)");
  setenv("PATH", search_path.c_str(), 1);
  ASSERT_TRUE(opened);
  while (Read(folder, "xdg-open.log").empty()) std::this_thread::yield();
  // One argument, with its space, semicolon and $(c) intact, means that no shell has interpreted
  // the link.
  EXPECT_EQ(Read(folder, "xdg-open.log"), "1 https://group.test/a b;$(c)\n");
}

}  // namespace
}  // namespace platform
