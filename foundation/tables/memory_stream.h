// Typed little-endian reads and writes over one buffer. Reading never fails: bytes past the end are zero.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Game_MemoryStream {
 public:
  Game_MemoryStream() = default;
  explicit Game_MemoryStream(std::string buffer) : buffer_(std::move(buffer)) {}

  std::int16_t ReadShort() { return Read<std::int16_t>(); }
  std::uint16_t ReadUShort() { return Read<std::uint16_t>(); }
  std::int32_t ReadInt() { return Read<std::int32_t>(); }
  std::uint32_t ReadUInt() { return Read<std::uint32_t>(); }
  std::int64_t ReadLong() { return Read<std::int64_t>(); }
  std::uint64_t ReadULong() { return Read<std::uint64_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  bool ReadBool() { return Read<std::uint8_t>() == 1; }
  std::string ReadUTF8String();
  // The next bytes where they lie, fewer at the end; valid while the stream lives and is not written to.
  std::string_view ReadBytes(std::size_t count);

  void WriteShort(std::int16_t value) { Write(value); }
  void WriteUShort(std::uint16_t value) { Write(value); }
  void WriteInt(std::int32_t value) { Write(value); }
  void WriteUInt(std::uint32_t value) { Write(value); }
  void WriteLong(std::int64_t value) { Write(value); }
  void WriteULong(std::uint64_t value) { Write(value); }
  void WriteFloat(float value) { Write(value); }
  void WriteDouble(double value) { Write(value); }
  void WriteBool(bool value) { Write<std::uint8_t>(value ? 1 : 0); }
  // Throws, and writes nothing, for more than 65535 bytes.
  void WriteUTF8String(std::string_view value);

  const std::string& Bytes() const { return buffer_; }
  std::size_t BytesLeft() const { return buffer_.size() - position_; }

 private:
  static_assert(std::endian::native == std::endian::little);

  template <class T>
  T Read() {
    T value{};
    position_ += buffer_.copy(reinterpret_cast<char*>(&value), sizeof value, position_);
    return value;
  }
  template <class T>
  void Write(T value) {
    buffer_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  std::string buffer_;
  std::size_t position_ = 0;
};

}  // namespace velmora
