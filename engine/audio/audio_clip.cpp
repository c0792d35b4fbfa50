/*
 * Keeps a sound's MP3 bytes and finds its length by hopping from one frame header to the next,
 * without decoding.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// Adds up the frames of an MPEG-1 layer III stream, which is what the packer writes.
float Mp3Seconds(std::string_view bytes) {
  constexpr std::array kKilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array kSampleRates{44100, 48000, 32000, 0};
  constexpr int kSamplesPerFrame = 1152;
  double seconds = 0;
  for (std::size_t at = 0; at + 4 <= bytes.size();) {
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes[at + i]); };
    const int kilobits = kKilobits[byte(2) >> 4], rate = kSampleRates[byte(2) >> 2 & 3];
    if (byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA || kilobits == 0 || rate == 0) {
      // Bytes that are no frame header, such as a tag, are passed one at a time until one fits.
      ++at;
      continue;
    }
    seconds += double{kSamplesPerFrame} / rate;
    // At 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, plus one if the padding
    // bit is set.
    at += kSamplesPerFrame / 8 * kilobits * 1000 / rate + (byte(2) >> 1 & 1);
  }
  return static_cast<float>(seconds);
}

}  // namespace

AudioClip::AudioClip(AssetFile file)
    : Name(file.Name.substr(0, file.Name.rfind('.'))), Mp3(std::move(file.Bytes)), Seconds(Mp3Seconds(Mp3)) {
  if (Seconds == 0) throw AssetError(file.Name + " in the bundle " + file.BundleName + " is not an MP3");
}

}  // namespace engine
