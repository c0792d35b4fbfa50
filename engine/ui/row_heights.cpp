/*
 * Keeps row heights beside a tree of partial sums, which Set, Top and RowAt walk in steps of
 * powers of two.
 */
#include "engine/ui/row_heights.h"

#include <algorithm>
#include <bit>

namespace engine::ui {
namespace {

// Node n, counted from 1, sums this many rows, ending with row n.
int Reach(int node) { return node & -node; }

}  // namespace

void RowHeights::Resize(int count, float guess) {
  if (count < Count()) {
    heights_.resize(count);
    // Cutting the end off is enough, as no node sums rows after its own.
    sums_.resize(count);
  }
  while (Count() < count) {
    const int node = Count() + 1;
    sums_.push_back(guess + Top(node - 1) - Top(node - Reach(node)));
    heights_.push_back(guess);
  }
}

void RowHeights::Set(int row, float height) {
  const double change = static_cast<double>(height) - heights_[row];
  if (change == 0) return;
  heights_[row] = height;
  for (int node = row + 1; node <= Count(); node += Reach(node)) sums_[node - 1] += change;
}

double RowHeights::Top(int row) const {
  double sum = 0;
  for (int node = row; node > 0; node -= Reach(node)) sum += sums_[node - 1];
  return sum;
}

int RowHeights::RowAt(double y) const {
  int passed = 0;
  for (auto stride = static_cast<int>(std::bit_floor(heights_.size())); stride > 0; stride /= 2) {
    // A `y` on a border belongs to the row below it. With three rows of 10 and a `y` of 25, stride
    // 2 passes 20 and leaves 5; stride 1 would need 10, so the answer is row 2.
    if (passed + stride > Count() || sums_[passed + stride - 1] > y) continue;
    passed += stride;
    y -= sums_[passed - 1];
  }
  return std::min(passed, Count() - 1);
}

}  // namespace engine::ui
