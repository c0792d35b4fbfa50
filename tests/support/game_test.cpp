/*
 * Changes the attributes of the start-up object in the packed scene, for games opened afterwards.
 * SetSwitches() reads the entry, edits its text and has WithEntry() rebuild the whole archive in
 * memory before writing it back. Failures are thrown, so a test cannot go on with an unchanged
 * scene.
 */
#include "tests/support/game_test.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/bundle.h"

namespace {

constexpr const char* kStartUp = "start_up.xml";

// The archive with one entry replaced, as bytes.
std::string WithEntry(std::string archive, const std::string& name, const std::string& bytes) {
  // The 0 leaves the buffer with the caller: libzip reads from `archive` itself, which therefore
  // has to live until the result has been read back.
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
  zip_t* writer = source ? zip_open_from_source(source, 0, nullptr) : nullptr;
  if (!writer) {
    zip_source_free(source);
    throw std::runtime_error("the scene cannot be opened for writing");
  }
  // The archive lets go of its source when it closes; the rewritten bytes are read from it after.
  zip_source_keep(source);
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> kept(source, zip_source_free);
  // `bytes` is not copied here but read by zip_close(), so it must stay alive until then. The
  // entry belongs to the archive only once zip_file_add() succeeds.
  zip_source_t* entry = zip_source_buffer(writer, bytes.data(), bytes.size(), 0);
  if (!entry || zip_file_add(writer, name.c_str(), entry, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(entry);
    zip_discard(writer);
    throw std::runtime_error("the scene cannot take a new " + name);
  }
  // A failed close leaves the archive open, so it still has to be discarded.
  if (zip_close(writer) < 0) {
    zip_discard(writer);
    throw std::runtime_error("the scene cannot be rewritten");
  }
  zip_stat_t stated;
  std::string written;
  if (zip_source_stat(source, &stated) == 0 && zip_source_open(source) == 0) {
    written.resize(stated.size);
    const zip_int64_t count = zip_source_read(source, written.data(), written.size());
    zip_source_close(source);
    if (count == static_cast<zip_int64_t>(written.size())) return written;
  }
  throw std::runtime_error("the rewritten scene cannot be read back");
}

}  // namespace

void GameTest::SetSwitches(const std::string& attributes) {
  const std::string path = Device.AssetFolder + "/AssetBundles/scene";
  std::string start_up = engine::Bundle(Disk, path).Read(kStartUp).Bytes;
  const std::string tag = "<GameManager/>";
  // Only the tag without attributes is found, so a second call on the same files throws.
  const std::size_t at = start_up.find(tag);
  if (at == std::string::npos) throw std::runtime_error("the start-up object has no plain GameManager");
  start_up.replace(at, tag.size(), "<GameManager " + attributes + "/>");
  Disk.Write(path, WithEntry(Disk.Read(path), kStartUp, start_up));
}
