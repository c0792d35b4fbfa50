// A list's rows: which exist, and where they come from and go.
#include "engine/ui/list.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/attributes.h"
#include "engine/ui/stage.h"

namespace engine::ui {

void List::Configure(Attributes& attributes) {
  ScrollPane::Configure(attributes);
  attributes.Read("columns", columns_);
  attributes.Read("rowHeight", guess_);
  attributes.Read("placeholder", placeholder_);
  if (columns_ < 1) attributes.Fail("a list needs a column");
}

void List::Finish() {
  for (const auto& child : children_) Shelve(child->As<Container>());
}

void List::SetCount(int count) {
  count_ = std::max(count, 0);
  if (!placeholder_.empty()) Owner()->Child(placeholder_).SetVisible(count_ == 0);
  Refresh();
}

void List::Refresh() {
  for (Row& row : rows_) row.Rendered = false;
  InvalidateLayout();
}

std::vector<Container*> List::RowsInView() {
  Settle();
  std::vector<Container*> views;
  for (const Row& row : rows_) views.push_back(row.View);
  return views;
}

Container* List::RowAt(int index) {
  Settle();
  const auto row = std::ranges::find(rows_, index, &Row::Index);
  return row == rows_.end() ? nullptr : row->View;
}

int List::FirstInView() {
  Settle();
  return rows_.empty() ? 0 : rows_.front().Index;
}

void List::BeginRows() {
  for (Row& row : rows_) row.Wanted = false;
}

Container* List::ShowRow(int index) {
  auto row = std::ranges::lower_bound(rows_, index, {}, &Row::Index);
  if (row == rows_.end() || row->Index != index) row = rows_.insert(row, {index});
  if (!row->Rendered) {
    row->Rendered = true;
    // One bad row is logged and left out; the rest of the list is still shown.
    Guarded([&] { Render(*row); });
  }
  row->Wanted = row->View != nullptr;
  return row->View;
}

void List::Render(Row& row) {
  const std::string provided = provider_ ? provider_(row.Index) : std::string();
  const std::string_view url = GetStage().GetPackage().Resolve(provided);
  if (row.View && row.View->Url() != url) Shelve(*std::exchange(row.View, nullptr));
  if (url.empty()) return;
  if (!row.View) {
    row.View = &TakeFromStock(url);
    // Only a row that has just been added makes its entrance; one that is scrolled to is simply there.
    const bool added = counted_ > 0 && row.Index >= counted_;
    row.View->shown_at_ = added ? GetStage().Time() : kLongAgo;
  }
  // A copy, because a renderer may bind the list anew.
  if (const Renderer renderer = renderer_) renderer(row.Index, *row.View);
}

void List::EndRows() {
  std::erase_if(rows_, [this](const Row& row) {
    if (!row.Wanted && row.View) Shelve(*row.View);
    return !row.Wanted;
  });
  counted_ = count_;
}

Container& List::TakeFromStock(std::string_view url) {
  const auto spare = std::ranges::find(stock_, url, &Container::Url);
  if (spare == stock_.end()) return Add(GetStage().Create(url)).As<Container>();
  Container& row = **spare;
  stock_.erase(spare);
  row.on_page_ = true;
  return row;
}

void List::Shelve(Container& row) {
  row.on_page_ = false;
  stock_.push_back(&row);
}

}  // namespace engine::ui
