// One tab's list of things to buy. At most one row is expanded to show its buy button, and the others are
// dimmed meanwhile. Rows are reused while scrolling, so that state lives in the records, and the work of each
// frame covers only the rows in view.
#pragma once

#include "screen/view.h"

namespace velmora {

class ShopList : public View {
 public:
  // Draws the records as they are.
  void Redraw();
  // The game state has changed the list: every row starts collapsed.
  void Rebuild();
  // Collapses and undims every row.
  void ResetListItemRes();
  void Update();

  // Points an overlay at the next thing to press for that item: its row, and then its buy button. The crank
  // stays within reach while energy is lacking.
  void PointAt(ui::Spotlight& overlay, int id);

  bool HasSelection() const { return CurItemIndex != kNone; }
  // Closes the open row, if any, and lifts the list back to full strength.
  void Fold();
  void SetSwipeEnabled(bool enabled) { list_.SetSwipeEnabled(enabled); }

 protected:
  ShopList(MainViews& views, const char* list_name, int tab);
  ~ShopList() = default;

  virtual int Count() const = 0;
  // Null past the end.
  virtual ItemInfoBase* Record(int index) const = 0;
  // `button` is the row's "btn_Project", which already has what all three kinds share.
  virtual void Describe(const Item_Project& item, ui::Container& button, ui::Container& buy) = 0;
  virtual bool LooksAffordable(const Item_Project& item) const { return !item.IsCannotBuy; }
  // Answers false when the energy fell short, which the row then says.
  virtual bool Buy(Item_Project& item) = 0;

  // Asks the energy itself, which IsCannotBuy follows only once a frame.
  bool HasEnergyFor(const Item_Project& item) const {
    return CurData.CurPower >= static_cast<double>(item.Cost);
  }
  static void PlayPurchaseSound(const Item_Project& item, bool succeeded);
  // `kind`, `id` and `action` are the publisher's words for what was bought.
  void ReportPurchase(const Item_Project& item, const char* kind, int id, const char* action,
                      int before) const;

  ui::List& list_;

 private:
  static constexpr int kNone = -1;

  Item_Project* ItemOf(const ui::Container& row) const;
  std::string GetListItemRes(int index) const;
  void SetListItemRes(int index, ui::Container& row);
  void SelectItem(ui::Container& row);
  // The only way the open row changes.
  void Select(int index);
  // How much of a row the list shows clear of its faded edges, from 0 to 1.
  float ShareInView(int index);
  void BuyBtnClick(ui::Container& row);
  // The failure clip alone leaves a player who plays muted thinking the press was lost.
  static void SayShort(ui::Container& row);
  // Ends that at once, since a row that is drawn again may be drawn for another record.
  static void Hush(ui::Container& row);
  // Makes the row as expanded and as dim as its record says.
  void ChangeClickItem(ui::Container& row);
  void CheckIsCanBuy(ui::Container& row);

  int tab_;
  int CurItemIndex = kNone;        // The expanded row,
  int PreItemIndex = kNone;        // and the one that the other rows were last dimmed for.
  bool open_row_came_in_ = false;  // The open row has been all but wholly in view.
};

}  // namespace velmora
