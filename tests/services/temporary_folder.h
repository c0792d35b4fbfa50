// A real folder that is removed with all it holds.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct TemporaryFolder {
  TemporaryFolder() {
    // mkdtemp replaces the six X's inside Path itself, so the member's initializer has to supply
    // the template before this body runs.
    if (mkdtemp(Path.data()) == nullptr) throw std::runtime_error("no temporary folder");
  }
  ~TemporaryFolder() { std::filesystem::remove_all(Path); }

  std::string Read(const std::string& name) const {
    std::ostringstream text;
    // A file that can't be opened reads as "", the same as an empty one.
    text << std::ifstream(Path + "/" + name).rdbuf();
    return text.str();
  }

  std::string Path = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
};
