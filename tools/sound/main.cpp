// pack_sound <source.sound> <output.mp3>: synthesises one clip.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/sound/mixer.h"
#include "tools/sound/mp3.h"
#include "tools/sound/parser.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_sound <source.sound> <output.mp3>\n";
    return 2;
  }
  try {
    const sound::Score score = sound::ParseScore(argv[1]);
    const auto mp3 = sound::EncodeMp3(sound::Render(score), score.Loops);
    // Opened after the clip is encoded, so that a faulty source leaves an earlier output file as
    // it was.
    std::ofstream file(argv[2], std::ios::binary);
    file.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    // Closing flushes what is still buffered, so that a write that fails this late shows in the
    // test below.
    file.close();
    if (!file) throw std::runtime_error(std::string(argv[2]) + ": cannot write the file");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
