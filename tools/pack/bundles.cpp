/*
 * Packs assets into a zip archive without compression and builds the index from asset paths to the
 * assets in such bundles. IndexOf opens finished bundles, so they must be written before it runs.
 * Its result is itself an asset, ready for WriteBundle.
 */
#include "tools/pack/bundles.h"

#include <zip.h>

#include <array>
#include <filesystem>

#include "engine/assets/element.h"
#include "foundation/bundle_index.h"
#include "platform/posix/disk_files.h"

namespace pack {
namespace {

// Which assets have an asset path, and what it is.
struct PathRule {
  std::string_view Bundle, Folder, Extension;
  std::string_view PathFolder, PathExtension;
  std::vector<std::string> Needs;
};

// An asset that matches no rule stays out of the index.
const std::array kPathRules{
    PathRule{"sounds", "", ".mp3", "Assets/GameData/Sounds/", ".mp3"},
    PathRule{"scene", "templates/", ".xml", "Assets/GameData/", ".prefab", {"sounds"}},
};

}  // namespace

void WriteBundle(const std::string& path, std::span<const engine::AssetFile> assets) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                   zip_discard);
  if (!archive) throw engine::FileError(path, "cannot be written");
  const auto check = [&](zip_int64_t result) {
    if (result < 0) throw engine::FileError(path, zip_strerror(archive.get()));
    return result;
  };
  for (const engine::AssetFile& asset : assets) {
    // The element is dropped at once; only the parse matters, and it comes before anything is
    // written to the archive file.
    if (asset.Name.ends_with(".xml")) engine::Element{asset};
    // The final 0 leaves the bytes with the caller. libzip may read them as late as zip_close, so
    // `assets` must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive.get(), asset.Bytes.data(), asset.Bytes.size(), 0);
    const zip_int64_t entry =
        check(zip_file_add(archive.get(), asset.Name.c_str(), source, ZIP_FL_ENC_UTF_8));
    // The large assets are compressed already, and the game starts sooner without inflating the rest.
    check(zip_set_file_compression(archive.get(), entry, ZIP_CM_STORE, 0));
  }
  // A failed close does not free the archive, so the pointer gives it up only after the check.
  check(zip_close(archive.get()));
  std::ignore = archive.release();  // Closing freed it.
}

engine::AssetFile IndexOf(std::span<const std::string> bundle_paths) {
  platform::DiskFiles disk;
  velmora::ABLoadConfig index;
  for (const std::string& bundle_path : bundle_paths) {
    const engine::Bundle bundle(disk, bundle_path);
    for (const std::string& name : bundle.AssetNames()) {
      for (const PathRule& rule : kPathRules) {
        if (bundle.Name() != rule.Bundle || !name.starts_with(rule.Folder) || !name.ends_with(rule.Extension))
          continue;
        std::string path(rule.PathFolder);
        // In `scene`, `templates/intro.xml` has 19 characters; taking off 10 for the folder and 4
        // for the extension leaves `intro`, so the path is `Assets/GameData/intro.prefab`.
        path.append(name, rule.Folder.size(), name.size() - rule.Folder.size() - rule.Extension.size());
        path.append(rule.PathExtension);
        index.ABResList.push_back(
            {path, velmora::T_Crc32Creater::GetCrc32(path), bundle.Name(), name, rule.Needs});
      }
    }
  }
  return {velmora::ABLoadConfig::kBundle, velmora::ABLoadConfig::kAsset, index.ToJson()};
}

}  // namespace pack
