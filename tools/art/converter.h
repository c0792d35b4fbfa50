// What the mesh and texture converters share: the command line, and the way a bad source is
// reported (`file:line: reason`, a non-zero exit and no output).
#pragma once

#include <fstream>
#include <iostream>
#include <string>

#include "engine/render/art_files.h"

namespace art {

struct SourceError {
  int Line;
  std::string Reason;
};

// Runs `tool <source> <output>`; `convert` turns the source's stream into a library of items.
int RunConverter(int argc, char** argv, auto convert) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <source> <output>\n";
    return 2;
  }
  try {
    std::ifstream source(argv[1]);
    if (!source) throw SourceError{0, "cannot be read"};
    auto library = convert(source);
    engine::ArtWriter writer;
    writer(library);
    std::ofstream output(argv[2], std::ios::binary);
    if (!(output << writer.Bytes).flush()) throw SourceError{0, "its output cannot be written"};
  } catch (const SourceError& error) {
    std::cerr << argv[1] << ':' << error.Line << ": " << error.Reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace art
