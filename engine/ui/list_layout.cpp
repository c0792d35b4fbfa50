// Where a list's rows go. Rows stand in lines of one or more columns. A line's height is a guess until the
// line has been in view, so measuring may move the very view that decides what to measure.
#include <algorithm>
#include <utility>

#include "engine/ui/list.h"

namespace engine::ui {

Vec2 List::Arrange(const Room& room) {
  const Vec2 view{Inside(room.Size).Size().x, room.Size.y};
  lines_.Resize((count_ + columns_ - 1) / columns_, guess_ + gap_);
  if (std::exchange(wants_end_, false)) MeasureEnd(view);

  constexpr int kMostAttempts = 4;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    UpdateLimit(view.y);
    const double position = scroller_.Position();
    BeginRows();
    MeasureView(view);
    UpdateLimit(view.y);
    if (scroller_.Position() == position) break;
  }
  EndRows();
  PlaceRows(Inside(room.Size));
  return room.Size;
}

void List::UpdateLimit(float view_height) {
  SetContentHeight(std::max(0.0, lines_.Total() - gap_) + padding_.Min.y + padding_.Max.y, view_height);
}

float List::ColumnWidth(float width) const { return (width + gap_) / static_cast<float>(columns_) - gap_; }

float List::MeasureLine(int line, float width) {
  float height = 0;
  for (int index = line * columns_; index < std::min(count_, (line + 1) * columns_); ++index) {
    Container* row = ShowRow(index);
    if (!row || !row->IsVisible()) continue;
    row->Measure({ColumnWidth(width), kEndless});
    height = std::max(height, row->size_.y);
  }
  // A line always has some height, so that a run of empty ones still ends at the bottom of the view.
  height = std::max(height + gap_, 1.f);
  lines_.Set(line, height);
  return height;
}

void List::MeasureEnd(Vec2 view) {
  float filled = 0;
  for (int line = lines_.Count() - 1; line >= 0 && filled < view.y; --line)
    filled += MeasureLine(line, view.x);
  UpdateLimit(view.y);
  scroller_.JumpTo(scroller_.Limit());
  first_line_ = 0;
}

void List::MeasureView(Vec2 view) {
  if (lines_.Count() == 0) return;
  const auto top = [this] { return scroller_.Position() - padding_.Min.y; };
  const int first = lines_.RowAt(top());
  for (int line = first; line < lines_.Count() && lines_.Top(line) < top() + view.y; ++line) {
    const double guessed = lines_.Top(line + 1) - lines_.Top(line);
    const double error = MeasureLine(line, view.x) - guessed;
    // A line that comes in from above must not push away what the reader is looking at.
    if (line < first_line_ && std::abs(error) > 0.01) scroller_.Displace(error);
  }
  first_line_ = first;
}

void List::PlaceRows(const Rect& inside) {
  const float width = ColumnWidth(inside.Size().x);
  for (const Row& row : rows_) {
    const Vec2 corner = inside.Min + Vec2{static_cast<float>(row.Index % columns_) * (width + gap_),
                                          lines_.Top(row.Index / columns_) - scroller_.Position()};
    row.View->Position({corner, corner + Vec2{width, row.View->size_.y}});
  }
}

void List::ScrollToRow(int index, bool animated) {
  Settle();
  if (lines_.Count() == 0) return;
  first_line_ = 0;
  ScrollTo(static_cast<float>(lines_.Top(std::clamp(index / columns_, 0, lines_.Count() - 1))), animated);
}

void List::ScrollRowIntoView(int index, bool animated) {
  Settle();
  if (lines_.Count() == 0) return;
  const int line = std::clamp(index / columns_, 0, lines_.Count() - 1);
  const double top = lines_.Top(line) + padding_.Min.y;
  const double bottom = lines_.Top(line + 1) - gap_ + padding_.Min.y;
  // The positions at which the row's top is clear of the faded edge, and at which its bottom is in view.
  const double highest = std::max(0.0, top - std::max(padding_.Min.y, kSoftTop));
  const double lowest = bottom + padding_.Max.y - ViewHeight();
  const double now = scroller_.Destination();
  const double goal = std::min(std::max(now, lowest), highest);
  if (goal != now) ScrollTo(static_cast<float>(goal), animated);
}

}  // namespace engine::ui
