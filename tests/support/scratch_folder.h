// A new folder on the real disk, removed with all in it when the test is over.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct ScratchFolder {
  ScratchFolder() { EXPECT_NE(mkdtemp(Path.data()), nullptr); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }

  std::string Path = testing::TempDir() + "velmora_XXXXXX";
};
