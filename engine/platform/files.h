// Whole files by path. Every operation that fails throws a FileError that names the file.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct FileError : std::runtime_error {
  FileError(const std::string& path, const std::string& reason) : std::runtime_error(path + ": " + reason) {}
};

// A file's bytes, valid for as long as the keeper is held.
struct MappedFile {
  std::string_view Bytes;
  std::shared_ptr<const void> Keeper;
  // Gives back the memory that reading has taken so far. The bytes stay valid, and are fetched again.
  void (*LetGo)(std::string_view bytes) = [](std::string_view) {};
};

class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(const std::string& path) = 0;
  // For large files that are read in parts.
  virtual MappedFile Map(const std::string& path) = 0;
  // Creates the file and its folder as needed, and returns once the bytes are flushed. A failure may
  // leave part of them behind: files that matter are written with Replace.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  virtual void Append(const std::string& path, std::string_view bytes) = 0;
  // Takes the place of a file at `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A file that is not there counts as removed.
  virtual void Remove(const std::string& path) = 0;

  std::string Read(const std::string& path) { return std::string(Map(path).Bytes); }

  // Whatever goes wrong, and whenever the process dies, the file is either the old one or the new one.
  void Replace(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    Write(draft, bytes);
    Rename(draft, path);
  }
};

}  // namespace engine
