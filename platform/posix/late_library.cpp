/*
 * Opens a shared library at run time and looks up functions in it by name, logging what is
 * missing.
 */
#include "platform/posix/late_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace platform {

LateLibrary::LateLibrary(const char* soname)
    : soname_(soname), handle_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)), complete_(handle_ != nullptr) {
  if (!handle_) engine::LogWarning(std::string(soname) + " cannot be opened: " + dlerror());
}

void* LateLibrary::Address(const char* name) {
  void* address = handle_ ? dlsym(handle_, name) : nullptr;
  if (handle_ && !address) engine::LogWarning(std::string(soname_) + " has no " + name);
  // One missing name keeps this false for good, whatever later lookups find.
  complete_ = complete_ && address;
  return address;
}

}  // namespace platform
