/*
 * Parses clip sources held in memory, renders them and checks the score, the samples and the MP3
 * bytes against known figures. Parse serves the includes from a map, so no source is read from
 * disk. The mixer tests pass its score on to Render, and the last test passes the rendered sound
 * to EncodeMp3.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "tools/sound/mixer.h"
#include "tools/sound/mp3.h"
#include "tools/sound/parser.h"
#include "tools/sound/source_error.h"

namespace sound {
namespace {

// The source starts on line 2, after an include that defines "tone".
Score Parse(const std::string& source) {
  const std::map<std::string, std::string> files = {{"dir/clip.sound", "include kit.inc\n" + source},
                                                    {"dir/kit.inc", "instrument tone gain=-3"},
                                                    {"dir/bad.inc", "\n\ninstrument bad wave=tuba"}};
  return ParseScore("dir/clip.sound", [&](const std::string& path) {
    // A path outside the map gives nullopt, which the parser must report as a file that it cannot
    // read.
    return files.contains(path) ? std::optional(files.at(path)) : std::nullopt;
  });
}

float Peak(const std::vector<float>& channel) {
  return std::max(std::ranges::max(channel), -std::ranges::min(channel));
}

TEST(SoundSource, PlacesNotesChordsAndRestsInTime) {
  // At tempo 120 a beat lasts 0.5 s, so A4/3 is held for 1.5 s and loop 8 gives a length of 4 s.
  // The second play counts from the start again: its rest of 4 beats ends at 2 s. C4 keeps the
  // length /2 of the chord before it, and gain=-9 replaces the instrument's -3.
  const Score score =
      Parse("tempo 120\nloop 8\nplay tone A4/3 . # a comment\nplay tone ./4\n | gain=-9 F#3+Bb3/2 C4");
  std::vector<std::tuple<int, double, double, float>> notes;
  for (const Note& note : score.Notes) notes.emplace_back(note.Key, note.Start, note.Held, note.Sound.Gain);
  EXPECT_EQ(notes, (decltype(notes){{69, 0, 1.5, -3}, {54, 2, 1, -9}, {58, 2, 1, -9}, {60, 3, 1, -9}}));
  EXPECT_EQ(score.Length, 4);
  EXPECT_TRUE(score.Loops);
}

TEST(SoundSource, NamesTheFileAndLineOfAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "dir/clip.sound:1: the clip has no notes"},
      {"include bad.inc", "dir/bad.inc:3: unknown wave 'tuba'"},
      {"include gone.inc", "dir/clip.sound:2: cannot read 'gone.inc'"},
      {"include clip.sound", "dir/clip.sound:2: 'clip.sound' is already included"},
      {"tempo 6o", "dir/clip.sound:2: tempo must be a number from 30 to 300, not '6o'"},
      {"loop 4\nplay tuba A4", "dir/clip.sound:3: unknown instrument 'tuba'"},
      {"loop 4\nplay tone H4", "dir/clip.sound:3: 'H4' is not a pitch"},
      {"loop 4\nplay tone A4/4 B4", "dir/clip.sound:3: 'B4' starts after the end of the clip"},
      {"loop 8\nplay tone A4/3\n| B4", "dir/clip.sound:4: the bar line falls on beat 3, inside a bar"},
      {"loop 4\nplay tone A4\ntempo 90", "dir/clip.sound:4: tempo must come before the first play"},
  };
  for (const auto& [source, complaint] : cases) {
    try {
      Parse(source);
      // Reached only when Parse did not throw; without it an accepted fault would pass unnoticed.
      ADD_FAILURE() << "accepted: " << source;
    } catch (const SourceError& error) {
      EXPECT_EQ(error.what(), complaint);
    }
  }
}

TEST(SoundMixer, PlaysInTuneAndEndsInSilence) {
  // The release is longer than the clip, so a last sample near zero shows that the sound is
  // brought down in time.
  const Stereo clip = Render(Parse("length 1\nplay tone release=2 A4"));
  ASSERT_EQ(clip.Frames(), ToFrames(1));
  int cycles = 0;
  // Counts upward zero crossings, one for each cycle: A4 is 440 Hz and the clip lasts 1 s.
  for (std::size_t i = 1; i < clip.Frames(); ++i) cycles += clip.Left[i - 1] < 0 && clip.Left[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(clip.Left.front(), 0, 1e-4);
  EXPECT_NEAR(clip.Left.back(), 0, 1e-4);
}

TEST(SoundMixer, ReachesTheLoudnessButNeverPassesTheCeiling) {
  const Stereo quiet = Render(Parse("length 1\nloudness -20\nplay tone gain=-40 A6"));
  // -20 dB is a level of 0.1, and a sine peaks at the square root of 2 times its level, about
  // 0.141, despite the note's own gain of -40.
  EXPECT_NEAR(Peak(quiet.Left), 0.1 * std::sqrt(2), 0.005);
  const Stereo loud = Render(Parse("length 1\nloudness -6\nplay tone decay=0.05 A6"));
  EXPECT_NEAR(Peak(loud.Left), kPeakCeiling, 1e-4);
}

// A note across the seam must sound like the same note half a loop earlier, tails and all.
TEST(SoundMixer, ALoopHasNoSeam) {
  const std::string heading = "loop 1\nreverb 0.5\necho 0.1\nplay tone reverb=1 echo=1 ";
  const Stereo early = Render(Parse(heading + "at=0.25 A3/0.5"));
  // Starts at 0.75 and is held for 0.5, so its second half wraps to the start of the loop.
  const Stereo late = Render(Parse(heading + "at=0.75 A3/0.5"));
  const std::size_t frames = early.Frames();
  std::vector<float> difference(frames);
  for (std::size_t i = 0; i < frames; ++i)
    difference[i] = early.Left[i] - late.Left[(i + frames / 2) % frames];
  EXPECT_LT(Peak(difference), Peak(early.Left) / 1000);
}

TEST(SoundMp3, IsRepeatableAndItsHeaderGivesTheExactLength) {
  const Score score = Parse("length 0.3\nplay tone wave=noise scatter=1 A4/0.2");
  for (const bool loops : {false, true}) {
    const auto mp3 = EncodeMp3(Render(score), loops);
    EXPECT_EQ(mp3, EncodeMp3(Render(score), loops));
    const std::string bytes(mp3.begin(), mp3.end());
    const auto read24 = [&](std::size_t at) {
      return mp3.at(at) << 16 | mp3.at(at + 1) << 8 | mp3.at(at + 2);
    };
    // The frame count takes 4 bytes from 8 past "Xing"; this reads the lower three. A frame holds
    // 1152 samples.
    const int coded = read24(bytes.find("Xing") + 9) * 1152;
    const int skipped = read24(bytes.find("LAME") + 21);
    // The 24 bits hold the delay in the upper 12 and the padding in the lower 12: 0x240480 means
    // 576 samples before the sound and 1152 after it.
    EXPECT_EQ(coded - skipped / 4096 - skipped % 4096, static_cast<int>(ToFrames(0.3))) << "loops: " << loops;
  }
}

}  // namespace
}  // namespace sound
