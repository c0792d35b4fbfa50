#include "engine/ui/pager.h"

namespace engine::ui {
namespace {

// The scroller counts this much to a page whatever the page's width, so a new size keeps the place.
constexpr double kPageSpan = 1000;

}  // namespace

void Pager::Configure(Attributes& attributes) {
  List::Configure(attributes);
  flow_.reset();
}

void Pager::UpdateLimit() { scroller_.SetLimit((Count() - 1) * kPageSpan); }

int Pager::NearestPage(double position) const {
  return std::clamp(static_cast<int>(std::lround(position / kPageSpan)), 0, std::max(Count() - 1, 0));
}

int Pager::FirstInView() { return NearestPage(scroller_.Position()); }

void Pager::ScrollToRow(int index, bool animated) {
  UpdateLimit();
  const double position = NearestPage(index * kPageSpan) * kPageSpan;
  if (animated) {
    scroller_.GlideTo(position);
  } else {
    scroller_.JumpTo(position);
    grabbed_page_ = FirstInView();
  }
  Moved();
}

void Pager::TurnPages(int by, bool animated) {
  UpdateLimit();
  ScrollToRow(NearestPage(scroller_.Destination()) + by, animated);
}

Vec2 Pager::Arrange(const Room& room) {
  UpdateLimit();
  const double at = scroller_.Position() / kPageSpan;
  BeginRows();
  for (int index = std::max(0, static_cast<int>(std::floor(at))); index < Count() && index < at + 1;
       ++index) {
    const Vec2 corner{(index - at) * room.Size.x, 0};
    if (Container* page = ShowRow(index)) page->Layout({corner, corner + room.Size});
  }
  EndRows();

  // A page out of view is laid out only when something on it is being measured.
  for (const auto& page : children_) {
    if (page->IsVisible()) continue;
    if (page->settling_) {
      page->Layout({Vec2{0}, room.Size});
    } else if (page->size_ != room.Size) {
      page->dirty_ = true;
    }
  }
  return room.Size;
}

bool Pager::BeginDrag(Axis axis) {
  if (axis != kHorizontal || !IsSwipeEnabled() || Count() < 2) return false;
  grabbed_page_ = FirstInView();
  scroller_.Grab();
  return true;
}

void Pager::Drag(Vec2, Vec2 moved) {
  // Swiping may be switched off halfway, by the very page that the drag brought in.
  if (!IsSwipeEnabled()) return;
  scroller_.Pull(-moved.x / Box().Size().x * kPageSpan);
  Moved();
}

void Pager::EndDrag(Vec2 velocity) {
  constexpr double kTurningShare = 0.2;
  constexpr double kLookAheadSeconds = 0.2;
  const double lead =
      scroller_.Position() / kPageSpan - grabbed_page_ - velocity.x / Box().Size().x * kLookAheadSeconds;
  const int turned = grabbed_page_ + (lead > kTurningShare) - (lead < -kTurningShare);
  scroller_.Fling(0);
  ScrollToRow(IsSwipeEnabled() ? turned : FirstInView(), true);
}

}  // namespace engine::ui
