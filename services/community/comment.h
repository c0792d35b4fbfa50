// The way to a store's review page. This build is in no store.
#pragma once

namespace velmora {

struct Comment {
  static void GoToComment() {}
};

}  // namespace velmora
