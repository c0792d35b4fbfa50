/*
 * Inflates and deflates whole buffers in memory. Inflating grows its result chunk by chunk, as the
 * final size is not known beforehand; deflating reserves the worst case and trims it.
 */
#include "foundation/tables/zlib_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace velmora {

std::optional<std::string> ZlibHelper::DeCompressBytes(std::string_view compressed_bytes) {
  // The zeroed allocator fields make zlib use its own.
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(compressed_bytes.data());
  stream.avail_in = static_cast<uInt>(compressed_bytes.size());

  std::string bytes;
  std::array<char, 2000> chunk;
  int status = Z_OK;
  // Input that is cut short ends the loop too: inflate reports an error once it can make no
  // progress.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Appended before the status is looked at, because the call that ends the stream can also
    // yield bytes.
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return bytes;
}

std::string ZlibHelper::CompressBytes(std::string_view bytes, int level) {
  uLongf size = compressBound(bytes.size());
  std::string compressed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), level) != Z_OK) {
    throw std::runtime_error("deflating failed");
  }
  // compress2 has replaced the bound in size with the real length.
  compressed.resize(size);
  return compressed;
}

}  // namespace velmora
