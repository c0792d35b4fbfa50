/*
 * Lays a map of changed files over the disk: a path in the map is answered from memory, a null
 * entry hides the file, and a path that is not in it falls through to the disk. Reads and changes
 * pass through Attempt, which throws when the hook says so. CommitToDisk carries the changes over
 * and empties the map.
 */
#include "platform/headless/memory_files.h"

namespace platform {

bool MemoryFiles::Exists(const std::string& path) {
  const auto file = changed_.find(path);
  return file == changed_.end() ? disk_.Exists(path) : file->second != nullptr;
}

engine::MappedFile MemoryFiles::Map(const std::string& path) {
  Attempt(Operation::Read, path);
  return Content(path);
}

void MemoryFiles::Write(const std::string& path, std::string_view bytes) {
  // Half is stored before the attempt, so a failure leaves 5 bytes of 10. A new string takes the
  // old one's place, since a mapped file may still share the old one.
  const auto file = changed_[path] = std::make_shared<std::string>(bytes.substr(0, bytes.size() / 2));
  Attempt(Operation::Write, path);
  *file = bytes;
}

void MemoryFiles::Append(const std::string& path, std::string_view bytes) {
  Attempt(Operation::Append, path);
  // Whoever has the file mapped keeps the bytes they saw.
  if (!changed_.contains(path) || changed_[path].use_count() != 1) {
    // The copy comes before the new entry, which would start as null and read as a removed file.
    auto copy = std::make_shared<std::string>(Exists(path) ? Content(path).Bytes : "");
    changed_[path] = std::move(copy);
  }
  changed_[path]->append(bytes);
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
  Attempt(Operation::Rename, to);
  auto moved = std::make_shared<std::string>(Content(from).Bytes);
  // Removing the old name before storing the new one lets a file be renamed to itself without
  // being lost.
  changed_[from] = nullptr;
  changed_[to] = std::move(moved);
}

void MemoryFiles::Remove(const std::string& path) {
  Attempt(Operation::Remove, path);
  changed_[path] = nullptr;
}

void MemoryFiles::CommitToDisk() {
  // Removals first: a draft that was renamed away has the name that Replace is about to use.
  for (const auto& [path, bytes] : changed_) {
    if (!bytes) disk_.Remove(path);
  }
  for (const auto& [path, bytes] : changed_) {
    if (bytes) disk_.Replace(path, *bytes);
  }
  changed_.clear();
}

void MemoryFiles::Attempt(Operation operation, const std::string& path) const {
  if (Fails && Fails(operation, path)) throw engine::FileError(path, "the disk failed");
}

engine::MappedFile MemoryFiles::Content(const std::string& path) {
  const auto file = changed_.find(path);
  if (file == changed_.end()) return disk_.Map(path);
  if (!file->second) throw engine::FileError(path, "No such file or directory");
  return {*file->second, file->second};
}

}  // namespace platform
