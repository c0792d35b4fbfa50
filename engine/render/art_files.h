// The packed forms of meshes and textures, shared by the converters that write them and the
// renderer that reads them. Each file is a library of named items. Reading never runs past the
// end of the bytes: a file that is cut short reads as nothing.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct MeshVertex {
  std::array<float, 3> Position;
  std::array<float, 2> Uv;
  std::array<std::int8_t, 3> Normal;
  std::uint8_t Pattern;  // Index into the mesh's Patterns.
  std::array<std::uint8_t, 3> Color;
  std::uint8_t Gloss;
  std::array<std::uint8_t, 3> Glow;
  std::uint8_t Powered;  // 255 when the material's emission colour drives the glow.

  auto operator<=>(const MeshVertex&) const = default;
};

// A point of light that belongs to a mesh and is drawn as a small halo.
struct MeshLamp {
  std::array<float, 3> Position;
  std::array<float, 3> Color;
  float Size;
  float BlinkPeriod;  // Seconds; 0 burns steadily.
  std::uint16_t Slot;
  std::uint16_t Powered;
};

struct MeshData {
  std::string Name;
  std::vector<std::string> Patterns;
  std::vector<MeshVertex> Vertices;
  std::vector<std::uint16_t> Indices;
  std::vector<std::uint32_t> SlotEnds;  // Where each material slot's run of indices ends.
  std::vector<MeshLamp> Lamps;

  void Fields(auto& file) { file(Name, Patterns, Vertices, Indices, SlotEnds, Lamps); }
};

struct ImageData {
  std::string Name;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool RepeatsU = false;
  bool RepeatsV = false;
  std::vector<std::uint8_t> Rgba;  // Bottom row first.

  void Fields(auto& file) { file(Name, Width, Height, RepeatsU, RepeatsV, Rgba); }
};

class ArtWriter {
 public:
  std::string Bytes;

  void operator()(auto&... values) { (Write(values), ...); }

 private:
  template <class T>
  void Write(T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.Fields(*this); }) {
      value.Fields(*this);
    } else {
      auto count = static_cast<std::uint32_t>(value.size());
      Write(count);
      for (auto& item : value) Write(item);
    }
  }
};

class ArtReader {
 public:
  template <class Item>
  static std::optional<std::vector<Item>> ReadLibrary(std::string_view bytes) {
    ArtReader reader(bytes);
    std::vector<Item> items;
    reader(items);
    if (!reader.whole_) return std::nullopt;
    return items;
  }

  void operator()(auto&... values) { (Read(values), ...); }

 private:
  explicit ArtReader(std::string_view bytes) : rest_(bytes) {}

  void Take(void* into, std::size_t size) {
    whole_ = whole_ && size <= rest_.size();
    if (!whole_ || size == 0) return;
    std::memcpy(into, rest_.data(), size);
    rest_.remove_prefix(size);
  }

  template <class T>
  void Read(T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      Take(&value, sizeof value);
    } else if constexpr (requires { value.Fields(*this); }) {
      value.Fields(*this);
    } else {
      std::uint32_t count = 0;
      Read(count);
      whole_ = whole_ && count <= rest_.size();
      if (!whole_) return;
      value.resize(count);
      if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
        Take(value.data(), count * sizeof(typename T::value_type));
      } else {
        for (auto& item : value) Read(item);
      }
    }
  }

  std::string_view rest_;
  bool whole_ = true;
};

}  // namespace engine
