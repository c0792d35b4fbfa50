/*
 * Checks scrolling lists and pagers that build rows on demand, together with the table of row
 * heights. The list tests go through MakeList, whose provider picks a component for each index and
 * whose renderer stores the index in the row and counts its calls. Tall rows are 200 and short
 * ones 50, while the list is told to expect 70, so positions must be corrected as rows are really
 * measured. The view is 1000 units high, and ExpectRowsTileTheView checks that the rows cover it
 * without holes.
 */
#include "engine/ui/row_heights.h"
#include "tests/engine/stage_test.h"
#include "tests/support/log_watch.h"

namespace engine::ui {
namespace {

constexpr const char* kRows = R"(
  <component id='short' height='50'/><component id='tall' height='200'/>
  <component id='one'/><component id='two'/><alias id='first' to='one'/>)";

class UiList : public StageTest {
 protected:
  // Every third row is tall, which the list's guess knows nothing of.
  List& MakeList(int count, const std::string& attributes = "") {
    auto& list =
        Show("<list name='it' rowHeight='70' step='100' " + attributes + "/>", kRows).Child<List>("it");
    list.SetProvider([](int index) { return index % 3 ? "ui://short" : "ui://tall"; });
    // The index kept in Data lets the tests tell which row a reused container stands for at the
    // moment.
    list.SetRenderer([this](int index, Container& row) {
      row.Data = index;
      ++rendered;
    });
    list.SetCount(count);
    return list;
  }

  static void ExpectRowsTileTheView(List& list) {
    const std::vector<Container*> rows = list.RowsInView();
    // The assertion leaves this helper before front and back are called on an empty vector; the
    // calling test itself goes on.
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.front()->Bounds().Min.y, 0);
    EXPECT_GE(rows.back()->Bounds().Max.y, 999.9f);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->Data, rows[i - 1]->Data + 1);
      EXPECT_NEAR(rows[i]->Bounds().Min.y, rows[i - 1]->Bounds().Max.y, 0.01);
    }
  }

  int rendered = 0;
};

TEST(RowHeights, AgreesWithPlainSumsAsItGrowsShrinksAndChanges) {
  RowHeights heights;
  std::vector<float> plain;
  // The sizes go up and down on purpose. New rows start at 10 while kept rows hold their earlier
  // height, in both the class and the plain vector. The heights are whole numbers, so the sums can
  // be compared exactly. With 13 rows, row 3 is 16 high and row 4 starts at 13 + 10 + 10 + 16 =
  // 49.
  for (const int count : {1, 13, 5, 64, 37}) {
    heights.Resize(count, 10);
    plain.resize(count, 10);
    for (int row = 0; row < count; row += 3) heights.Set(row, plain[row] = static_cast<float>(row + count));
    double top = 0;
    for (int row = 0; row < count; top += plain[row++]) {
      EXPECT_EQ(heights.Top(row), top);
      EXPECT_EQ(heights.RowAt(top + 0.5), row);
    }
    // Here top is the full height; positions before the first row or past the last are clamped to
    // those rows.
    EXPECT_EQ(heights.RowAt(-5), 0);
    EXPECT_EQ(heights.RowAt(top + 5), count - 1);
  }
}

TEST_F(UiList, ALongListMakesAndRendersOnlyTheRowsInView) {
  List& list = MakeList(4500);
  EXPECT_EQ(rendered, 0) << "drawing waits for the layout";
  list.ScrollToEnd();
  ExpectRowsTileTheView(list);
  EXPECT_EQ(list.RowsInView().back()->Data, 4499);
  EXPECT_TRUE(list.IsAtEnd());
  // From the end, three groups of 50, 50 and 200 and two more short rows fill the 1000 units: 11
  // rows, so the limit leaves one to spare.
  EXPECT_LE(rendered, 12);

  rendered = 0;
  Wait(1);
  EXPECT_EQ(rendered, 0);
  list.ScrollToRow(2000);
  EXPECT_EQ(list.FirstInView(), 2000);
  ExpectRowsTileTheView(list);
  EXPECT_LE(list.ChildCount(), 24) << "rows are used again";
}

TEST_F(UiList, RowsOfUnexpectedHeightComingInFromAboveDoNotJoltTheView) {
  List& list = MakeList(4500);
  list.ScrollToEnd();
  for (int step = 0; step < 40; ++step) {
    // The second row in view is watched because it is still in view after moving down by one step
    // of 100. Rows entering above turn out 50 or 200 high instead of 70, and that difference must
    // not show in its position.
    const int watched = list.FirstInView() + 1;
    const float before = list.RowAt(watched)->Bounds().Min.y;
    list.ScrollSteps(-1, false);
    EXPECT_NEAR(list.RowAt(watched)->Bounds().Min.y, before + 100, 0.1);
    ExpectRowsTileTheView(list);
  }
  list.ScrollToTop(true);
  Wait(3);
  EXPECT_EQ(list.RowAt(0)->Bounds().Min.y, 0);
}

TEST_F(UiList, AGlideFollowsARowThatArrivesOnTheWayButARestingListStaysPut) {
  List& list = MakeList(30);
  list.ScrollToEnd();
  // Ten steps of 100 aim past the end, and the new row arrives after one frame of the glide, so
  // the glide has to finish at the new end.
  list.ScrollSteps(10);
  stage.Update(kFrame);
  list.SetCount(31);
  Wait(2);
  EXPECT_TRUE(list.IsAtEnd());

  const float position = list.ScrollPosition();
  list.SetCount(40);
  Wait(1);
  EXPECT_EQ(list.ScrollPosition(), position);
  EXPECT_FALSE(list.IsAtEnd());

  list.SetCount(2);
  EXPECT_EQ(list.ScrollPosition(), 0);
  // The real heights, 200 + 50. That is less than the view, so the position falls back to 0.
  EXPECT_EQ(list.ContentHeight(), 250);
  list.SetCount(0);
  EXPECT_TRUE(list.RowsInView().empty());
}

TEST_F(UiList, BringsARowWholeInsideItsPaddingAndBelowTheFadedTopByTheLeastMove) {
  struct Case {
    const char* Padding;
    float From;
    int Index;
    float Top;  // Where the row's top ends up in the view.
  };
  // Rows 3, 6 and 9 are tall, from 300, 600 and 900 down; row 9 runs out of the view at 1000.
  for (const auto [padding, from, index, top] : {Case{"0 0 100 0", 0, 3, 300},
                                                 {"0 0 100 0", 0, 9, 700},
                                                 {"0 0 100 0", 1000, 6, 48},
                                                 {"0 0 100 0", 100, 0, 0},
                                                 {"0 0 850 0", 0, 9, 48}}) {
    // With 100 at the bottom, row 9 must end at 900 and so starts at 700. Row 6 comes from above
    // and stops at 48, but row 0 cannot, since the list does not scroll before its start. With 850
    // at the bottom a row of 200 does not fit, and its top wins.
    List& list = MakeList(30, std::string("padding='") + padding + "'");
    list.ScrollTo(from);
    list.ScrollRowIntoView(index, true);
    Wait(2);
    EXPECT_NEAR(list.RowAt(index)->Bounds().Min.y, top, 0.5)
        << padding << ", from " << from << ", row " << index;
  }
}

TEST_F(UiList, ColumnsShareTheWidthAndALineIsAsTallAsItsTallestRow) {
  List& list = MakeList(3, "columns='2' gap='20' padding='10'");
  // Each column is (1000 - 2 * 10 - 20) / 2 = 480 wide, so the second starts at 510. The tall row
  // 0 sets the line's height, which puts the next line at 10 + 200 + 20 = 230.
  EXPECT_EQ(list.RowAt(1)->Bounds(), (Rect{{510, 10}, {990, 60}}));
  EXPECT_EQ(list.RowAt(2)->Bounds().Min, Vec2(10, 230));
}

TEST_F(UiList, ARowThatCannotBeMadeIsLoggedAndLeftOut) {
  List& list = MakeList(3);
  list.SetProvider([](int index) { return index == 1 ? "ui://missing" : "ui://short"; });
  // Expected before RowsInView is called, since that call makes the rows and so logs the error.
  const ExpectedError error("ui://missing");
  EXPECT_EQ(list.RowsInView().size(), 2u);
}

class UiPager : public StageTest {
 protected:
  UiPager() {
    // The name first is an alias of one, so page 0 must be matched with the written child by what
    // the alias leads to. Pages 1 and 2 both ask for two, which is written only once.
    pager.SetProvider([](int index) { return index == 0 ? "ui://first" : "ui://two"; });
    pager.SetCount(3);
  }

  Pager& pager =
      Show("<pager name='it'><use id='one'><list name='inner'/></use><use id='two'/></pager>", kRows)
          .Child<Pager>("it");
};

TEST_F(UiPager, ShowsThePagesWrittenIntoItAndMeasuresThemEvenOutOfView) {
  auto& first = pager.ChildAt<Container>(0);
  EXPECT_EQ(pager.RowAt(0), &first);
  pager.ScrollToRow(1);
  EXPECT_EQ(pager.RowAt(1), &pager.ChildAt(1));
  EXPECT_FALSE(first.IsShown());
  stage.SetScreenSize({500, 1000});
  stage.Update(kFrame);
  EXPECT_EQ(first.Child<List>("inner").ViewHeight(), 2000);
}

TEST_F(UiPager, TurnsOnePageForALongDragOrAFlickAndStopsAtTheEnds) {
  struct Case {
    float Distance, Rest;
    int Page;
  };
  // Each case starts on the page where the last one ended. A drag of 120 turns the page only
  // without a rest before release, one of 400 turns it even after a rest, and 900 still turns just
  // one page.
  for (const auto [distance, rest, page] :
       {Case{400, 0.5f, 0}, {-120, 0.5f, 0}, {-120, 0, 1}, {-400, 0.5f, 2}, {-400, 0, 2}, {900, 0, 1}}) {
    Swipe({500, 500}, {distance, 0}, rest);
    Wait(1);
    ASSERT_EQ(pager.FirstInView(), page) << distance;
    EXPECT_EQ(pager.RowAt(page)->Bounds().Min.x, 0);
  }
  pager.TurnPages(-1);
  pager.TurnPages(1);
  pager.TurnPages(1);
  Wait(1);
  EXPECT_EQ(pager.FirstInView(), 2) << "quick presses add up";
  pager.SetCount(1);
  EXPECT_EQ(pager.FirstInView(), 0);
}

}  // namespace
}  // namespace engine::ui
