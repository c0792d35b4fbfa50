/*
 * Encodes a clip with LAME and corrects the gapless header that LAME writes. EncodeMp3 surrounds a
 * loop with pieces of itself, encodes it, fetches the header frame and has SetSkippedFrames store
 * those margins together with the encoder's own delay and padding, so that a decoder drops them
 * all.
 */
#include "tools/sound/mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

// One MP3 frame; the header's twelve-bit counts have no room for two.
constexpr std::size_t kLoopMargin = 1152;

std::size_t Checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed");
  return static_cast<std::size_t>(result);
}

std::vector<float> WithMargins(const std::vector<float>& channel, std::size_t margin) {
  const std::size_t frames = channel.size();
  std::vector<float> out(frames + 2 * margin);
  // With 5 frames and a margin of 2 this takes the frames 3 4 0 1 2 3 4 0 1. Taking margin %
  // frames keeps the unsigned difference from wrapping when the clip is shorter than the margin,
  // which then repeats it. The clip must have at least one frame.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = channel[(i + frames - margin % frames) % frames];
  return out;
}

unsigned Crc16(std::span<const unsigned char> bytes) {
  unsigned crc = 0;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
  }
  return crc;
}

void WriteBigEndian(std::size_t value, std::span<unsigned char> bytes) {
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
    *byte = static_cast<unsigned char>(value);
}

// Rewrites how many frames the decoder drops at each end, and the header's checksum.
void SetSkippedFrames(std::span<unsigned char> header, std::size_t before, std::size_t after) {
  constexpr std::string_view kMark = "LAME";
  constexpr std::size_t kSkipOffset = 21;
  constexpr std::size_t kCrcOffset = 34;
  const auto tag = static_cast<std::size_t>(
      std::search(header.begin(), header.end(), kMark.begin(), kMark.end()) - header.begin());
  // A missing mark leaves `tag` at the header's size, so this one test catches both that and a
  // header cut short, before the subspans below rely on it.
  if (tag + kCrcOffset + 2 > header.size())
    throw std::runtime_error("the MP3 encoder wrote no gapless header");
  // Two twelve-bit counts fill three bytes: 1728 and 1000 give 6C 03 E8. A count of 4096 or more
  // would not fit. The checksum follows because it covers these bytes.
  WriteBigEndian(before << 12 | after, header.subspan(tag + kSkipOffset, 3));
  WriteBigEndian(Crc16(header.first(tag + kCrcOffset)), header.subspan(tag + kCrcOffset, 2));
}

}  // namespace

std::vector<unsigned char> EncodeMp3(const Stereo& clip, bool loops) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
  lame_t lame = encoder.get();
  if (!lame) throw std::runtime_error("the MP3 encoder did not start");
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_VBR(lame, vbr_default);
  lame_set_VBR_q(lame, 3);
  lame_set_quality(lame, 7);
  Checked(lame_init_params(lame));

  const std::size_t margin = loops ? kLoopMargin : 0;
  const auto left = WithMargins(clip.Left, margin);
  const auto right = WithMargins(clip.Right, margin);
  // LAME's stated worst case, and as much again for the flush.
  std::vector<unsigned char> mp3(left.size() * 5 / 4 + 2 * 7200);
  std::size_t size =
      Checked(lame_encode_buffer_ieee_float(lame, left.data(), right.data(), static_cast<int>(left.size()),
                                            mp3.data(), static_cast<int>(mp3.size())));
  size += Checked(lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size() - size)));
  mp3.resize(size);

  // The encoder left the first frame blank for the header.
  const std::size_t header = std::min(lame_get_lametag_frame(lame, mp3.data(), size), size);
  // Asked for after the flush, which is what settles the padding.
  SetSkippedFrames(std::span(mp3).first(header), Checked(lame_get_encoder_delay(lame)) + margin,
                   Checked(lame_get_encoder_padding(lame)) + margin);
  return mp3;
}

}  // namespace sound
