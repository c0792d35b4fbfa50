// A virtual list: only the rows in view exist, and each is made from the layout that the provider names and
// filled in by the renderer. Rows may differ in height, and nothing costs more because the list is long.
//
// Rows are drawn at the next layout, not inside SetCount or Refresh. A row that leaves the view is kept and
// used again for the same id, so references to rows stay valid as long as the list. Rows written into the
// list's own layout are its first stock, and can be taken with ChildAt before they are ever shown.
#pragma once

#include "engine/ui/row_heights.h"
#include "engine/ui/scroll_pane.h"

namespace engine::ui {

class List : public ScrollPane {
 public:
  using Provider = std::function<std::string(int index)>;
  using Renderer = std::function<void(int index, Container& row)>;

  using ScrollPane::ScrollPane;

  // A row whose id is empty is left out.
  void SetProvider(Provider provider) { provider_ = std::move(provider); }
  void SetRenderer(Renderer renderer) { renderer_ = std::move(renderer); }
  int Count() const { return count_; }
  // Also refreshes. The rows in view stay where they are.
  void SetCount(int count);
  // Has every row in view provided and rendered again.
  void Refresh();

  // The rows that exist now, in order.
  std::vector<Container*> RowsInView();
  // Null while that row is out of view.
  Container* RowAt(int index);
  virtual int FirstInView();
  // Brings a row to the top of the view, or as near as the end allows.
  virtual void ScrollToRow(int index, bool animated = false);
  // Moves as little as brings all of a row inside the padding, clear of the faded top; a row taller than
  // that room comes to the top. A row out of view is placed by the guess at its height.
  void ScrollRowIntoView(int index, bool animated = false);

 protected:
  void Configure(Attributes& attributes) override;
  void Finish() override;
  Vec2 Arrange(const Room& room) override;

  // A layout pass asks for each row it shows; rows it does not ask for go back to the stock.
  void BeginRows();
  Container* ShowRow(int index);
  void EndRows();

 private:
  struct Row {
    int Index = 0;
    Container* View = nullptr;
    bool Rendered = false;
    bool Wanted = false;
  };

  Container& TakeFromStock(std::string_view url);
  void Render(Row& row);
  void Shelve(Container& row);
  float ColumnWidth(float width) const;
  // Shows and measures one line of rows, and returns its height with the gap below it.
  float MeasureLine(int line, float width);
  void MeasureEnd(Vec2 view);
  void MeasureView(Vec2 view);
  void PlaceRows(const Rect& inside);
  void UpdateLimit(float view_height);

  std::string placeholder_;  // The sibling that is visible while there are no rows.
  Provider provider_;
  Renderer renderer_;
  std::vector<Row> rows_;
  std::vector<Container*> stock_;
  RowHeights lines_;
  int count_ = 0;
  int columns_ = 1;
  float guess_ = 120;   // The height of a line that has not been seen yet.
  int counted_ = 0;     // The count at the last layout.
  int first_line_ = 0;  // The first line in view at the last layout.
};

}  // namespace engine::ui
