/*
 * Checks text layout, markup, atlas use and the pixels that widgets put on screen. Pixel tests
 * pass a widget to Render and read single pixels of the resulting picture, while others look at
 * the draw list from stage.Paint(), at laid-out glyphs or at widget bounds. The tests get their
 * layout through Show, which sets a new package and adds a component to the root beside whatever
 * is there already. Tests of motion step the stage with Update before each drawing, so time passes
 * in frames of kFrame and not by the clock.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/ui/atlas.h"
#include "engine/ui/bitmaps.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text/code_points.h"
#include "engine/ui/text/markup.h"
#include "platform/posix/disk_files.h"
#include "tests/engine/stage_test.h"
#include "tests/support/scratch_folder.h"
#include "tools/pack/bundles.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

// Splits laid-out text back into strings, so that a test can state line breaks as plain text.
class UiText : public StageTest {
 protected:
  // An empty component is enough here: Show also sets the package that declares the font, which
  // has to be there before the layout asks the stage for its fonts.
  UiText() { Show(""); }

  // The text of each line, as laid out in type of size 10.
  std::vector<std::string> Lines(const std::string& text, float width,
                                 const TextStyle& style = {.Size = 10}) {
    // Glyphs refer to their character by its index in code points, not bytes, so the text is
    // decoded once for the lookup below.
    const std::u32string characters = ToCodePoints(text);
    std::vector<std::string> lines;
    float baseline = 0;
    for (const PlacedGlyph& glyph : LayOutText(stage.GetFonts(), text, style, width).Glyphs) {
      // A glyph whose baseline differs from that of the glyph before it starts a new line. The
      // starting value of 0 relies on the first baseline being something else, since lines.back()
      // needs a line to exist. A newline character adds nothing to the strings, as "three" in the
      // first test shows.
      if (std::exchange(baseline, glyph.Position.y) != glyph.Position.y) lines.emplace_back();
      lines.back() += ToUtf8({&characters[glyph.Character], 1});
    }
    return lines;
  }
};

TEST_F(UiText, LinesBreakBetweenWordsAndNeverBeforeChinesePunctuation) {
  EXPECT_THAT(Lines("one two three\nfour", 50), ElementsAre("one two ", "three", "four"));
  // At about 10 units a character, four fit into 41. Filling the first line would leave the comma
  // to start the second, so the character before it moves down too and the first line keeps three.
  EXPECT_THAT(Lines("星星很远，我们走。", 41), ElementsAre("星星很", "远，我们", "走。"));
  // A run without spaces is cut where the width ends. Five figures fit into 30 and six do not, so
  // each is more than 5 and at most 6 units wide.
  EXPECT_THAT(Lines("00000000", 30), ElementsAre("00000", "000"));
  // Centred lines are balanced instead of filled. Four groups would fit into 60 and leave one
  // alone below, but the break comes after three.
  EXPECT_THAT(Lines("00 00 00 00 00", 60, {.Size = 10, .Align = 0.5f}), ElementsAre("00 00 00 ", "00 00"));
  // Six characters would fit into 61, yet the centred text breaks after the comma, where the
  // phrase ends, and gives lines of three and five.
  EXPECT_THAT(Lines("星星，我们走吧。", 61, {.Size = 10, .Align = 0.5f}),
              ElementsAre("星星，", "我们走吧。"));
}

TEST_F(UiText, FiguresAreOfEqualWidthAndEachScriptGetsItsOwnForms) {
  const auto laid = [&](const char* text) { return LayOutText(stage.GetFonts(), text, {}, 1000); };
  // Both numbers have four figures and one comma, so their widths agree if a narrow-looking 1
  // takes as much room as an 8.
  EXPECT_FLOAT_EQ(laid("1,117").Size.x, laid("8,040").Size.x);
  const auto simplified = laid("骨").Glyphs.at(0).Id;
  // The script belongs to the stage and acts on later layouts, so the first glyph's number has to
  // be taken before this call. The same code point then has to give another glyph.
  stage.SetScript("zh-Hant");
  EXPECT_NE(laid("骨").Glyphs.at(0).Id, simplified);
}

TEST(UiMarkup, TagsNestAndAnythingElseInBracketsIsText) {
  // The tail holds what must stay text: an unknown tag, a closing tag with nothing to close and a
  // size that is no number. The last byte is not valid UTF-8 and turns into U+FFFD.
  const MarkedText marked =
      ReadMarkup("[size=20]a[color=#ff0000,#0000ff]星[/color][/size][x][/b][size=big]\xff", {.Size = 10});
  EXPECT_EQ(ToUtf8(marked.Characters), "a星[x][/b][size=big]\uFFFD");
  ASSERT_EQ(marked.Runs.size(), 3u);
  // End is one past the run's last character: the letter is at 0 and the star at 1, so the second
  // run ends at 2.
  EXPECT_EQ(marked.Runs[1].End, 2u);
  // The inner tag sets colour alone, so the size of the tag around it still holds. Of its two
  // colours the second is the one at the bottom.
  EXPECT_EQ(marked.Runs[1].Look.Size, 20);
  EXPECT_EQ(marked.Runs[1].Look.Bottom, Color(0, 0, 1, 1));
  EXPECT_EQ(marked.Runs[2].Look.Size, 10);
  EXPECT_FALSE(marked.Runs[2].Look.Coloured);
}

TEST_F(UiText, OnlyATextWithMarkupReadsTags) {
  Container& top =
      Show("<text name='plain' text='[b]a[/b]'/><text name='rich' text='[b]a[/b]' markup='true'/>");
  // Without markup the tags are shown as they stand, eight characters against one, which leaves
  // ample room for the factor of 3 even if the single letter is bold.
  EXPECT_GT(top.Child("plain").Size().x, 3 * top.Child("rich").Size().x);
}

TEST_F(UiText, IsLaidOutAgainOnlyWhenItChangesAndIsNeeded) {
  Container& top = Show("<text name='free' text='a'/><text name='boxed' size='100'/>");
  auto &free = top.Child<Text>("free"), &boxed = top.Child<Text>("boxed");
  for (int frame = 0; frame < 5; ++frame) {
    // Setting the same text again must not count as a change, or the free text would be laid out
    // in each of the five frames.
    free.SetText("a");
    boxed.SetText(std::to_string(frame));
    stage.Update(kFrame);
  }
  // This text has a fixed size, so Update needs no layout to place it. Its five changes cost
  // nothing until Paint, which lays out the last one, and the second Paint reuses that.
  EXPECT_EQ(boxed.LayoutCount(), 0) << "nobody has drawn it";
  stage.Paint();
  stage.Paint();
  EXPECT_EQ(free.LayoutCount(), 1);
  EXPECT_EQ(boxed.LayoutCount(), 1);
}

TEST_F(UiText, ShrinksOrTrailsOffToStayInItsBox) {
  Container& top = Show(
      "<text name='it' width='100' height='40' wrap='false'/><text name='cut' width='100' ellipsis='true'/>");
  auto& text = top.Child<Text>("it");
  text.SetText("0000000");
  // With wrapping off, seven figures have to end up within 100 units, shrunk if need be. Thirty
  // still overflow, so the shrinking has a lower bound.
  EXPECT_FALSE(text.Overflows());
  text.SetText(std::string(30, '0'));
  EXPECT_TRUE(text.Overflows());

  auto& cut = top.Child<Text>("cut");
  cut.SetText("many words\non several lines");
  EXPECT_FALSE(cut.Overflows());
  // No height is given, so the text's own height tells whether it was cut with an ellipsis or went
  // on to further lines.
  EXPECT_LT(cut.Size().y, 50);
}

class UiDrawing : public StageTest {
 protected:
  // Rows are stored one after another with four bytes a pixel: in a picture 50 wide, pixel (1, 2)
  // starts at byte (2 * 50 + 1) * 4 = 404. The result holds ints so that a failed match prints
  // numbers and not characters.
  static std::array<int, 4> PixelAt(const Picture& picture, int x, int y) {
    const std::uint8_t* pixel = &picture.Pixels.at((y * picture.Width + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
};

TEST_F(UiDrawing, ARoundedBoxIsEvenInsideAndClearAtItsCorners) {
  // At a scale of 0.5 the box is 50 pixels wide and its radius 10. Pixel (0, 0) then lies outside
  // the corner's arc and (4, 4) well inside it, which is why the loop below starts at 4.
  const Picture picture =
      Render(Show("<shape name='it' size='100' radius='20' fill='#ff000080'/>").Child("it"), 0.5f);
  ASSERT_EQ(picture.Width, 50);
  EXPECT_EQ(PixelAt(picture, 0, 0)[3], 0);
  EXPECT_EQ(PixelAt(picture, 49, 49)[3], 0);
  // The pieces it is made of must neither overlap nor leave a seam.
  for (int y = 4; y < 46; ++y) {
    // The colour is not multiplied by alpha, so red stays 255 at an alpha of 128. Where two pieces
    // overlapped, alpha would rise to about 192.
    for (int x = 4; x < 46; ++x)
      ASSERT_THAT(PixelAt(picture, x, y), ElementsAre(255, 0, 0, 128)) << x << "," << y;
  }
}

TEST_F(UiDrawing, ABarClipsAndAPictureKeepsItsProportions) {
  Container& top = Show(R"(
    <bar name='bar' size='100' value='30'><shape name='bar' fill='#00ff00'/></bar>
    <group name='box' size='100'><group size='50' clip='true'><image name='image' size='100'/></group></group>)");
  // A value of 30 fills 30 of the 100 units, so column 29 is the last one drawn.
  const Picture bar = Render(top.Child("bar"));
  EXPECT_EQ(PixelAt(bar, 29, 50)[3], 255);
  EXPECT_EQ(PixelAt(bar, 30, 50)[3], 0);

  top.Child<Image>("image").SetPicture(
      std::make_shared<Picture>(Picture{2, 1, {0, 0, 255, 255, 0, 0, 255, 255}}));
  // The picture is twice as wide as high, so in a box of 100 it covers rows 25 to 74, and the
  // group around it clips at 50. The three pixels test just inside both limits, just above the
  // picture and just right of the clip.
  const Picture box = Render(top.Child("box"));
  EXPECT_THAT(PixelAt(box, 49, 25), ElementsAre(0, 0, 255, 255));
  EXPECT_EQ(PixelAt(box, 49, 24)[3], 0);
  EXPECT_EQ(PixelAt(box, 50, 25)[3], 0);
}

TEST(UiPictures, AShrunkPictureKeepsItsColoursAndTakesNoneFromClearPixels) {
  // Opaque red on the left, with clear green beside it; the edge falls inside the squares that get halved.
  Picture picture{64, 32, {}};
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      // This value serves as red and as alpha, and green is its opposite, so the clear pixels
      // carry a strong colour that would show if it leaked.
      const std::uint8_t red = x < 21 ? 255 : 0;
      picture.Pixels.insert(picture.Pixels.end(), {red, static_cast<std::uint8_t>(255 - red), 0, red});
    }
  }
  for (const int side : {40, 16, 8}) {
    const Bitmap shrunk = ScalePicture(picture, {.Box = glm::ivec2(side)});
    // A picture of 64 by 32 becomes 40 by 20, 16 by 8 and 8 by 4. It is centred in its square box,
    // so at 40 it starts 10 rows down.
    ASSERT_EQ(shrunk.Size, glm::ivec2(side, std::lround(side / 2.f))) << side;
    EXPECT_EQ(shrunk.Offset.y, (side - shrunk.Size.y) / 2) << side;
    for (std::size_t at = 0; at < shrunk.Pixels.size(); at += 4) {
      // Averaging colours without weighing them by alpha would bring in green at the edge. Red may
      // not exceed alpha, because the bitmap holds colours already multiplied by it.
      ASSERT_EQ(shrunk.Pixels[at + 1], 0) << side << " at " << at / 4;
      ASSERT_LE(shrunk.Pixels[at], shrunk.Pixels[at + 3]) << side << " at " << at / 4;
    }
    EXPECT_EQ(shrunk.Pixels[3], 255) << side;
    // This is the alpha of the last pixel in the first row, on the clear side.
    EXPECT_EQ(shrunk.Pixels[shrunk.Size.x * 4 - 1], 0) << side;
  }
}

// A bundle that keeps a picture of 160 by 80 at four sizes, each of its own colour, so that what is drawn
// tells which was decoded.
class UiPictureSizes : public UiDrawing {
 protected:
  static constexpr std::array<std::uint8_t, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255},
      kWhite{255, 255, 255};

  UiPictureSizes() {
    std::vector<AssetFile> files{{"", "package.xml", "<package><folder id='art' path='art'/></package>"}};
    const std::pair<std::string, std::array<std::uint8_t, 3>> levels[] = {
        {"", kRed}, {".half", kGreen}, {".quarter", kBlue}, {".eighth", kWhite}};
    // Each level has half the width of the one before: 160, 80, 40 and 20, with heights of 80, 40,
    // 20 and 10.
    int width = 160;
    for (const auto& [suffix, colour] : levels) {
      Picture solid{width, width / 2, {}};
      for (int pixel = 0; pixel < solid.Width * solid.Height; ++pixel)
        solid.Pixels.insert(solid.Pixels.end(), {colour[0], colour[1], colour[2], 255});
      files.push_back({"", "art/wide" + suffix + ".png", solid.ToPng()});
      width /= 2;
    }
    pack::WriteBundle(scratch.Path + "/uipanel", files);
    bundle.emplace(disk, scratch.Path + "/uipanel");
  }

  // The colour at the middle of the picture drawn in an image of this size, and how wide and high it is
  // drawn.
  std::pair<std::array<int, 3>, glm::ivec2> Draw(glm::ivec2 box, bool stretch) {
    Image& image =
        Show("<image name='it' src='ui://art/wide' width='" + std::to_string(box.x) + "' height='" +
             std::to_string(box.y) + "' stretch='" + (stretch ? "true" : "false") + "'/>")
            .Child<Image>("it");
    // Show has just set a package of its own, so the bundle has to replace it on every call,
    // before Render needs the picture.
    stage.SetPackage(std::make_shared<Package>(*bundle));
    const Picture drawn = Render(image);
    const auto [red, green, blue, alpha] = PixelAt(drawn, box.x / 2, box.y / 2);
    glm::ivec2 size{0};
    // The width is counted along the middle row and the height down the middle column, which works
    // because the drawn picture is centred and solid.
    for (int x = 0; x < drawn.Width; ++x) size.x += PixelAt(drawn, x, box.y / 2)[3] > 0;
    for (int y = 0; y < drawn.Height; ++y) size.y += PixelAt(drawn, box.x / 2, y)[3] > 0;
    return {{red, green, blue}, size};
  }

  // Members are destroyed in reverse order, so the bundle goes before the disk it was opened with
  // and the folder that holds its file. It is optional because the constructor must write that
  // file first.
  ScratchFolder scratch;
  platform::DiskFiles disk;
  std::optional<Bundle> bundle;
};

TEST_F(UiPictureSizes, APictureIsDecodedFromTheSmallestSizeThatNeedNotBeEnlarged) {
  // What counts is the size drawn, not the box: 24 by 10 draws 20 by 10, so the smallest level
  // does. At 30 by 15 that level would be enlarged and the 40 wide one is taken. Stretched to 40
  // by 10 the smallest is high enough but too narrow. At 300 even the largest has to be enlarged.
  const struct {
    glm::ivec2 Box;
    bool Stretch;
    std::array<std::uint8_t, 3> Decoded;
    glm::ivec2 Drawn;
  } cases[] = {
      {{20, 10}, false, kWhite, {20, 10}},   {{24, 10}, false, kWhite, {20, 10}},
      {{30, 15}, false, kBlue, {30, 15}},    {{40, 40}, false, kBlue, {40, 20}},
      {{50, 25}, false, kGreen, {50, 25}},   {{100, 50}, false, kRed, {100, 50}},
      {{300, 300}, false, kRed, {300, 150}}, {{40, 10}, true, kBlue, {40, 10}},
  };
  for (const auto& [box, stretch, decoded, drawn] : cases) {
    const auto [colour, size] = Draw(box, stretch);
    EXPECT_THAT(colour, ElementsAre(decoded[0], decoded[1], decoded[2])) << box.x << "x" << box.y;
    EXPECT_EQ(size, drawn) << box.x << "x" << box.y;
  }
}

TEST_F(UiDrawing, NothingIsDrawnForWhatCannotBeSeen) {
  // One element for each reason to draw nothing: hidden, fully transparent, a picture that the
  // package does not have, and a place beyond the right edge of the 1000 unit stage.
  Show(
      R"(<shape fill='#ffffff' visible='false'/><shape fill='#ffffff' alpha='0'/><image src='ui://icon/none'/>
          <text text='far away' left='2000' width='100'/>)");
  EXPECT_TRUE(stage.Paint().Indices.empty());
}

TEST_F(UiDrawing, OnlyAFirstOrOpaqueCoverOfTheWholeScreenIsAVeil) {
  // A translucent cover counts when nothing lies beneath it, since otherwise it has to blend with
  // what does. An opaque one counts in any position, and one that starts 10 units down leaves a
  // strip free and does not.
  const std::pair<const char*, float> cases[] = {
      {"<shape fill='#000000/80'/><shape size='500' fill='#ffffff'/>", 0.8f},
      {"<shape size='500' fill='#ffffff'/><shape fill='#000000/80'/>", 0},
      {"<shape size='500' fill='#ffffff'/><shape fill='#000000'/>", 1},
      {"<shape top='10' fill='#000000'/>", 0},
  };
  for (const auto& [body, alpha] : cases) {
    Container& top = Show(body);
    const DrawList& frame = stage.Paint();
    EXPECT_FLOAT_EQ(frame.Veil.a, alpha) << body;
    if (alpha > 0) {
      // Six indices make one rectangle, so the two shapes of the case do not share the first
      // batch.
      EXPECT_EQ(frame.Batches.front().IndexCount, 6) << body;
    }
    // Show adds to the root, so without this the next case would be drawn over the shapes of this
    // one.
    stage.Root().Remove(top);
  }
}

TEST_F(UiDrawing, AGlidingWidgetEasesIntoItsNewAlphaWhileDrawnAndTakesItAtOnceAfterAGap) {
  Container& top = Show("<group name='box' size='10'><shape name='it' fill='#ffffff' glide='0.2'/></group>");
  Widget& it = top.Child("it");
  const auto drawn = [&] {
    stage.Update(kFrame);
    return PixelAt(Render(top.Child("box")), 5, 5)[3];
  };
  EXPECT_EQ(drawn(), 255);
  it.SetAlpha(0.2f);
  // At 60 frames a second this is 0.4 seconds, twice the glide, so the last frame has to be at 0.2
  // * 255 = 51.
  std::vector<int> frames(24);
  std::ranges::generate(frames, drawn);
  EXPECT_LT(frames.front(), 255);
  EXPECT_GT(frames.front(), 150);
  // Sorted when read backwards means that alpha never rises on its way down.
  EXPECT_TRUE(std::is_sorted(frames.rbegin(), frames.rend()));
  EXPECT_NEAR(frames.back(), 51, 2);

  it.SetAlpha(1);
  // Wait updates the stage without drawing, which makes the gap: the next drawing has to show the
  // full alpha in its first frame.
  Wait(0.2f);
  EXPECT_EQ(drawn(), 255);
}

TEST_F(UiDrawing, AScrolledPaneFadesItsContentTowardEachEdgeWithMoreBeyondIt) {
  Container& top = Show(R"(<group name='box' size='300'>
      <scroll name='pane' size='300' softBottom='true'><shape height='900' fill='#ffffff'/></scroll></group>)");
  const auto drawn = [&](int y) {
    stage.Update(kFrame);
    return PixelAt(Render(top.Child("box")), 50, y)[3];
  };
  // The content is 900 high in a pane of 300. At the start nothing lies above, so the upper edge
  // stays sharp while the lower one fades.
  EXPECT_EQ(drawn(1), 255);
  EXPECT_EQ(drawn(150), 255);
  EXPECT_LT(drawn(298), 20);
  EXPECT_GT(drawn(250), drawn(280));

  top.Child<ScrollPane>("pane").ScrollToEnd();
  // At the end 600 units lie above and none below, so the fade has changed sides.
  EXPECT_LT(drawn(1), 20);
  EXPECT_EQ(drawn(150), 255);
  EXPECT_EQ(drawn(298), 255);
}

TEST_F(UiDrawing, ASpotlightsCaptionStandsOnTheRoomierSideUnlessToldWhere) {
  Container& top = Show(R"(<button name='low' top='700' size='100'/><button name='high' top='100' size='100'/>
      <spotlight name='roomier' target='low'><group name='caption' size='50'/></spotlight>
      <spotlight name='below' target='low' captionSide='below' captionGap='100' visible='false'>
        <group name='caption' size='50'/></spotlight>
      <spotlight name='above' target='high' captionSide='above' visible='false'>
        <group name='caption' size='50'/></spotlight>)");
  stage.Paint();
  // The button covers 700 to 800, which leaves 700 units above it and 200 below, so the caption
  // goes above. The gap is 48 where none is given, while the next spotlight asks for 100.
  EXPECT_FLOAT_EQ(top.Child("roomier/caption").Bounds().Max.y, 700 - 48);
  top.Child("below").SetVisible(true);
  stage.Paint();
  EXPECT_FLOAT_EQ(top.Child("below/caption").Bounds().Min.y, 800 + 100);
  top.Child("above").SetVisible(true);
  stage.Paint();
  EXPECT_FLOAT_EQ(top.Child("above/caption").Bounds().Max.y, 100 - 48);
}

// The dimming and the caption go softly when the target stops taking presses, and come back so when it takes
// them again, and while it goes the spotlight holds none of the presses.
TEST_F(UiDrawing, ASpotlightWithAFadeEasesOutAndInWithItsTarget) {
  Container& top = Show(R"(<group name='box' size='300'>
      <button name='it' size='100'/><button name='other' top='200' size='100'/>
      <spotlight name='lit' target='it' dim='#000000' fade='0.6 0.4'>
        <group name='caption' size='50'><shape left='0' size='50' fill='#ffffff'/></group></spotlight></group>)");
  Widget& it = top.Child("it");
  Widget& other = top.Child("other");
  bool other_held = false;
  // Renders each frame for the given time. The first pixel lies away from the buttons and shows
  // the dimming by its alpha. The second is the caption's middle, whose red tells its white from
  // the black dimming.
  const auto frames = [&](float seconds) {
    std::vector<std::array<int, 2>> drawn;  // The dimming and the caption.
    for (float passed = 0; passed < seconds; passed += kFrame) {
      stage.Update(kFrame);
      const Picture picture = Render(top.Child("box"));
      const Rect caption = top.Child("lit/caption").Bounds();
      drawn.push_back({PixelAt(picture, 250, 150)[3], PixelAt(picture, static_cast<int>(caption.Centre().x),
                                                              static_cast<int>(caption.Centre().y))[0]});
      // While the target takes no presses, the other button has to be free in every frame of the
      // fade, not just at its end.
      other_held = other_held || (!it.IsTouchable() && !stage.CanPress(other));
    }
    return drawn;
  };
  const auto eases = [](const std::vector<std::array<int, 2>>& drawn, int from, int to) {
    for (int part : {0, 1}) {
      std::vector<int> values;
      for (const auto& frame : drawn) values.push_back(frame[part]);
      // A fade of 0.4 seconds has about 24 frames, of which at least half must show a value
      // clearly between the two ends.
      const auto between = std::ranges::count_if(values, [](int value) { return value > 5 && value < 250; });
      EXPECT_GE(between, 12) << "part " << part << " changed in one frame";
      EXPECT_NEAR(values.back(), to, 2) << part;
      EXPECT_TRUE(from < to ? std::ranges::is_sorted(values) : std::ranges::is_sorted(values, std::greater{}))
          << part;
    }
  };
  // The first number of the fade is the time for going and the second for coming: 0.5 seconds are
  // enough to come in 0.4, and 0.7 to go in 0.6.
  eases(frames(0.5f), 0, 255);
  EXPECT_FALSE(stage.CanPress(other));
  it.SetTouchable(false);
  eases(frames(0.7f), 255, 0);
  EXPECT_FALSE(other_held) << "the spotlight held presses while it went";
  it.SetTouchable(true);
  eases(frames(0.5f), 0, 255);
  EXPECT_TRUE(stage.CanPress(it));
}

TEST_F(UiDrawing, AFrameThatOutgrowsTheAtlasIsStillComplete) {
  std::string body;
  // Each size needs a glyph image of its own. Twenty of over 400 by 400 pixels come to more than
  // three million, while an atlas with sides of 1024 holds about one million, so it has to grow
  // during the frame.
  for (int size = 400; size < 420; ++size)
    body += "<text text='星' fontSize='" + std::to_string(size) + "'/>";
  Show(body);
  const DrawList& frame = stage.Paint();
  EXPECT_GT(frame.Texture->Side(), 1024);
  // Each star is one rectangle of six indices. A single batch means that glyphs placed before the
  // growth are drawn from the same texture as those after it.
  EXPECT_EQ(frame.Indices.size(), 20u * 6);
  EXPECT_EQ(frame.Batches.size(), 1u);
}

}  // namespace
}  // namespace engine::ui
