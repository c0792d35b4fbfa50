/*
 * Builds Pages first, so derived views' member initialisers can use them.
 */
#include "screen/view.h"

#include "screen/main_views.h"

namespace velmora {

View::View(MainViews& views) : Pages(views.Frame), views_(views) {}

}  // namespace velmora
