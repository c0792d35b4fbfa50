// Turns sources under data/ into one packaged file per run. The build decides which runs are needed.
#include <filesystem>
#include <iostream>

#include "platform/posix/disk_files.h"
#include "tools/pack/bundles.h"
#include "tools/pack/chat.h"
#include "tools/pack/language.h"

namespace pack {
namespace {

constexpr const char* kUsage = R"(usage: pack_assets <job> <output> <source>...
  table        a game table from its CSV
  config       a table of settings from its CSV
  chat         the chat table from its chapters
  language     the language table from traditional.tsv, then the chapters and the other texts
  traditional  a drawing with its Chinese in traditional script, from the drawing and traditional.tsv
  bundle       a bundle from pairs of a name and a file
  index        the bundle index from the bundles)";

using Arguments = std::span<const std::string>;

// Keeps the order of the arguments, on which the chat ids depend.
std::vector<Csv> ReadAll(Arguments files) {
  std::vector<Csv> sources;
  for (const std::string& file : files) sources.push_back(Csv::FromFile(file));
  return sources;
}

// Serves the jobs that write a table; an unknown job ends here with the usage text. It needs at
// least one source, which the argument count in main ensures.
Table MakeTable(const std::string& job, const std::string& output, Arguments sources) {
  // The output's file name selects the game table, and so the columns that the CSV may have.
  if (job == "table") return GameTable(std::filesystem::path(output).filename(), Csv::FromFile(sources[0]));
  if (job == "config") return PlainTable(Csv::FromFile(sources[0]));
  if (job == "chat") return ChatTable(ReadAll(sources));
  if (job != "language") throw std::runtime_error(kUsage);
  // The first source is the list of exceptions, not a CSV.
  std::vector<Csv> texts = ReadAll(sources.subspan(1));
  for (Csv& source : texts) {
    // A `kind` column marks a chat chapter, which must be turned into key, en and zh before it can
    // join the other texts.
    if (source.Has("kind")) source = ChatTexts(source);
  }
  return LanguageTable(texts, platform::DiskFiles().Read(sources[0]));
}

void Run(const std::string& job, const std::string& output, Arguments sources) {
  platform::DiskFiles disk;
  // The index is itself packed as a bundle with a single asset.
  if (job == "index") return WriteBundle(output, std::vector{IndexOf(sources)});
  if (job == "traditional") {
    if (sources.size() != 2) throw std::runtime_error(kUsage);
    return disk.Replace(output, TraditionalDrawing(disk.Read(sources[0]), disk.Read(sources[1])));
  }
  // The table is complete before Replace is called, so a bad source leaves the old output in
  // place.
  if (job != "bundle") return disk.Replace(output, Encode(MakeTable(job, output, sources)));
  std::vector<engine::AssetFile> assets;
  for (; sources.size() >= 2; sources = sources.subspan(2)) {
    // With the sources `a.xml data/b.xml`, the bytes of `data/b.xml` are stored under the name
    // `a.xml`.
    assets.push_back({std::filesystem::path(output).filename(), sources[0], disk.Read(sources[1])});
  }
  WriteBundle(output, assets);
}

}  // namespace
}  // namespace pack

// Needs a job, an output and at least one source. An exception thrown by the job is printed here
// and gives exit status 1.
int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3) throw std::runtime_error(pack::kUsage);
  pack::Run(arguments[0], arguments[1], std::span(arguments).subspan(2));
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
