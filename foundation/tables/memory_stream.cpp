#include "foundation/tables/memory_stream.h"

#include <limits>
#include <stdexcept>

namespace velmora {

std::string Game_MemoryStream::ReadUTF8String() {
  std::string text(ReadUShort(), '\0');
  position_ += buffer_.copy(text.data(), text.size(), position_);
  return text;
}

void Game_MemoryStream::WriteUTF8String(std::string_view value) {
  if (value.size() > std::numeric_limits<std::uint16_t>::max())
    throw std::length_error("字符串超出了最大限制");
  WriteUShort(static_cast<std::uint16_t>(value.size()));
  buffer_ += value;
}

}  // namespace velmora
