/*
 * Opens a zip archive over a mapped file and unpacks entries from it by name. The archive reads
 * straight from the mapping, so file_ is declared before archive_ and outlives it.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>
#include <array>

namespace engine {

Bundle::Bundle(Files& files, const std::string& path)
    : name_(path.substr(path.rfind('/') + 1)), file_(files.Map(path)), archive_(nullptr, zip_discard) {
  zip_source_t* source = zip_source_buffer_create(file_.Bytes.data(), file_.Bytes.size(), 0, nullptr);
  // On success the archive owns the source; on failure, or for an empty file, it is still ours to
  // free below.
  if (!file_.Bytes.empty()) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (!archive_) {
    zip_source_free(source);
    throw AssetError(path + ": the bundle is damaged");
  }
}

bool Bundle::Contains(const std::string& name) const {
  return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

AssetFile Bundle::Read(const std::string& name) const {
  if (!Contains(name)) throw AssetError("the bundle " + name_ + " has no " + name);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(archive_.get(), name.c_str(), 0),
                                                                zip_fclose);
  AssetFile asset{name_, name, ""};
  if (zip_stat_t stated; zip_stat(archive_.get(), name.c_str(), 0, &stated) == 0) {
    // The stated size comes from the archive itself, so the reservation is capped by the bundle's
    // size. An asset that unpacks to more still fits, because append grows the string.
    asset.Bytes.reserve(std::min<std::size_t>(stated.size, file_.Bytes.size()));
  }
  // Read to the end rather than by the stated size: that is where the checksum is tested.
  std::array<char, 32768> chunk;
  while (true) {
    // An entry that could not be opened counts as a failed read and ends in the same error.
    const zip_int64_t count = entry ? zip_fread(entry.get(), chunk.data(), chunk.size()) : -1;
    if (count < 0) throw AssetError(name + " in the bundle " + name_ + " is damaged");
    if (count == 0) break;
    asset.Bytes.append(chunk.data(), count);
  }
  file_.LetGo(file_.Bytes);
  return asset;
}

std::vector<std::string> Bundle::AssetNames() const {
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
    if (const char* name = zip_get_name(archive_.get(), i, 0)) names.emplace_back(name);
  }
  return names;
}

}  // namespace engine
