/*
 * Reads and writes text as a two-byte length followed by that many bytes.
 */
#include "foundation/tables/memory_stream.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace velmora {

std::string Game_MemoryStream::ReadUTF8String() {
  const std::uint16_t size = ReadUShort();
  std::string text(ReadBytes(size));
  // Pads a text that the buffer cuts short: length 5 with 3 bytes left gives those 3 and two
  // zeros.
  text.resize(size);
  return text;
}

std::string_view Game_MemoryStream::ReadBytes(std::size_t count) {
  const std::string_view bytes = std::string_view(buffer_).substr(std::min(position_, buffer_.size()), count);
  // Moves by what was taken, so the position never passes the end.
  position_ += bytes.size();
  return bytes;
}

void Game_MemoryStream::WriteUTF8String(std::string_view value) {
  if (value.size() > std::numeric_limits<std::uint16_t>::max())
    throw std::length_error("字符串超出了最大限制");
  WriteUShort(static_cast<std::uint16_t>(value.size()));
  buffer_ += value;
}

}  // namespace velmora
