// A shared library that the game opens at its first use instead of linking it, so that starting the game
// waits neither on it nor on what it depends on. Its names stay out of the program's own: the graphics
// driver, which is opened at the start, need not look through them.
#pragma once

#include <optional>

namespace platform {

class LateLibrary {
 public:
  // Opens it by its soname. When it cannot be opened, says so in the log.
  explicit LateLibrary(const char* soname);

  // Points `function` at the library's function of that name. When there is none, says so in the log and
  // leaves `function` null.
  template <typename Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Address(name));
  }

  // Whether the library was opened and has every function asked of it so far.
  bool Complete() const { return complete_; }

  // A table of the library's functions, which `fill(library, table)` finds, once for the whole run; each
  // `fill` has a table of its own. Null when the library or any function of it is missing.
  template <typename Table, typename Fill>
  static const Table* Functions(const char* soname, Fill fill) {
    static const std::optional<Table> opened = [&]() -> std::optional<Table> {
      LateLibrary library(soname);
      Table table{};
      fill(library, table);
      if (!library.Complete()) return std::nullopt;
      return table;
    }();
    return opened ? &*opened : nullptr;
  }

 private:
  void* Address(const char* name);

  const char* soname_;
  // Never closed: what was found in it stays valid for as long as the game runs.
  void* handle_;
  bool complete_;
};

}  // namespace platform
