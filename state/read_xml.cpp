/*
 * Parses an asset as XML and returns it re-serialised without indentation or declaration, so
 * callers get compact text, not the file's bytes; a null asset and a failed parse raise the same
 * AssetError.
 */
#include <pugixml.hpp>
#include <sstream>

#include "foundation/res_manager.h"
#include "state/data_manager.h"

namespace velmora {

std::string DataManager::ReadXML(const std::string& path) {
  const auto file = ResManager::Instance().LoadRes<engine::AssetFile>(path);
  pugi::xml_document document;
  if (!file || !document.load_buffer(file->Bytes.data(), file->Bytes.size())) {
    throw engine::AssetError(path + " holds no XML");
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

}  // namespace velmora
