/*
 * Implements the game's file access with POSIX calls. Reading maps a file into memory, while Write
 * and Append open a scoped descriptor and share one loop that pushes the bytes out. A failed call
 * ends in ThrowFileError, which reads errno, so nothing may come between the two.
 */
#include "platform/posix/disk_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/posix/descriptor.h"

namespace platform {
namespace {

// One write() may take fewer bytes than offered: of 10 bytes it may take 4, and the next turn
// offers the other 6. A call interrupted by a signal (EINTR) is simply repeated.
void WriteAll(const Descriptor& file, const std::string& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowFileError(path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

}  // namespace

bool DiskFiles::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

engine::MappedFile DiskFiles::Map(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) ThrowFileError(path);
  const auto size = static_cast<std::size_t>(status.st_size);
  // mmap refuses a length of 0, so an empty file gets an empty view with no mapping behind it.
  if (size == 0) return {""};
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Number(), 0);
  if (start == MAP_FAILED) ThrowFileError(path);
  // The mapping outlives the descriptor, which closes on return. The shared pointer unmaps it and
  // has to remember the size, because munmap asks for it.
  return {
      {static_cast<const char*>(start), size},
      std::shared_ptr<void>(start, [size](void* mapping) { munmap(mapping, size); }),
      [](std::string_view bytes) { madvise(const_cast<char*>(bytes.data()), bytes.size(), MADV_DONTNEED); }};
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(file, path, bytes);
  if (fdatasync(file.Number()) != 0) ThrowFileError(path);
}

void DiskFiles::Append(const std::string& path, std::string_view bytes) {
  WriteAll(Descriptor(path, O_WRONLY | O_CREAT | O_APPEND), path, bytes);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowFileError(to);
}

void DiskFiles::Remove(const std::string& path) {
  // A file that is already gone counts as removed.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError(path);
}

std::string AssetFolder() {
  const auto program_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto installed = program_folder.parent_path() / "share/velmora/assets";
  const auto beside = program_folder / "assets";
  // For /opt/game/bin/velmora the candidates are /opt/game/bin/assets and
  // /opt/game/share/velmora/assets. When neither exists, the first is returned.
  return !exists(beside) && exists(installed) ? installed : beside;
}

}  // namespace platform
