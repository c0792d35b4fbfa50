#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ZlibHelper {
  // The content of one whole zlib stream; nothing when it is damaged or cut short.
  static std::optional<std::string> DeCompressBytes(std::string_view compressed_bytes);
  // At level 0 the bytes are stored as they are; 9 squeezes hardest, and -1 is zlib's own choice.
  static std::string CompressBytes(std::string_view bytes, int level = -1);
};

}  // namespace velmora
