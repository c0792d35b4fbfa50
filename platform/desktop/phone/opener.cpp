/*
 * Starts xdg-open on a link or a file; true means only that it started, not that it could open the
 * target.
 */
#include "platform/desktop/phone/opener.h"

#include <glib.h>

#include <array>
#include <filesystem>

namespace platform {
namespace {

// Taken by value because the argument array needs writable text.
bool Open(std::string target) {
  std::string program = "xdg-open";
  std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
  return g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                       nullptr);
}

}  // namespace

bool OpenLink(const std::string& link) {
  return (link.starts_with("https://") || link.starts_with("http://")) && Open(link);
}

// An absolute path cannot be taken for an option.
bool OpenFile(const std::string& path) { return Open(std::filesystem::absolute(path)); }

}  // namespace platform
