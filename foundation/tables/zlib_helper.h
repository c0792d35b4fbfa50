#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ZlibHelper {
  // The content of one whole zlib stream; nothing when it is damaged or cut short.
  static std::optional<std::string> DeCompressBytes(std::string_view compressed_bytes);
  static std::string CompressBytes(std::string_view bytes);
};

}  // namespace velmora
