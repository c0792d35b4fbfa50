// Sets the English of text sources in typographic quotes and apostrophes, in place, and names each file
// that it changed. Run it on the texts after adding or merging English written with straight ones:
//   build/dev/typeset_quotes data/text/*.csv data/chat/*.csv
#include <iostream>

#include "platform/posix/disk_files.h"
#include "tools/quotes/quotes.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: typeset_quotes <csv>...\n";
    return 1;
  }
  platform::DiskFiles disk;
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    try {
      const std::string source = disk.Read(argv[i]);
      const std::string typeset = quotes::TypesetSource(source);
      if (typeset == source) continue;
      disk.Replace(argv[i], typeset);
      std::cout << argv[i] << '\n';
    } catch (const std::exception& error) {
      std::cerr << argv[i] << ": " << error.what() << '\n';
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
