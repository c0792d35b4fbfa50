// The heights of a list's rows, with every sum and search in logarithmic time (a Fenwick tree).
#pragma once

#include <vector>

namespace engine::ui {

class RowHeights {
 public:
  int Count() const { return static_cast<int>(heights_.size()); }
  // Rows that remain keep their heights; new ones get the guess.
  void Resize(int count, float guess);
  void Set(int row, float height);

  // The sum of the heights before `row`.
  double Top(int row) const;
  double Total() const { return Top(Count()); }
  // The row that covers `y`, or the nearest one. There must be a row.
  int RowAt(double y) const;

 private:
  std::vector<float> heights_;
  std::vector<double> sums_;
};

}  // namespace engine::ui
