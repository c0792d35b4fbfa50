/*
 * Takes text through markup, shaping and line breaking to placed glyphs. LayOutText cleans the
 * characters, ShapeRuns measures their glyphs, Trail cuts them if asked, and LineSetter breaks,
 * places and aligns the lines. A glyph's Character index ties it to the text throughout, so the
 * characters must not be added to or removed once shaping has begun.
 */
#include "engine/ui/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"

namespace engine::ui {
namespace {

// The middle of capitals and of Chinese characters lies this far above the baseline.
constexpr float kMiddle = 0.37f;

// The ranges also take in kana and full-width forms. One such character makes the whole text count
// as Chinese.
bool IsChinese(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n'; }

// For each character, whether a line may or must end after it.
std::string FindBreaks(const std::u32string& text, bool chinese) {
  // The library needs init_linebreak before its first use; the static runs it once.
  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  std::string breaks(text.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), chinese ? "zh" : "en",
                       breaks.data());
  return breaks;
}

// Each glyph's position is still its offset from the pen.
std::vector<PlacedGlyph> ShapeRuns(Fonts& fonts, const MarkedText& text, const TextStyle& style, float zoom,
                                   bool chinese) {
  std::vector<PlacedGlyph> glyphs;
  glyphs.reserve(text.Characters.size());
  std::size_t first = 0;
  for (const auto& [end, ink] : text.Runs) {
    const int face = fonts.Find(style.Font, ink.Bold);
    // The least size is applied before the zoom, so shrinking can go below it: size 10 with a
    // least of 20 and a zoom of 0.5 gives 10.
    const float size = std::max(ink.Size, style.LeastSize) * zoom;
    for (const ShapedGlyph& shaped : fonts.Shape(face, text.Characters, first, end, chinese)) {
      // Tracking is a share of the size, like the advance: (0.5 + 0.1) * 20 = 12.
      glyphs.push_back({shaped.Id, face, static_cast<int>(shaped.Character), shaped.Offset * size,
                        (shaped.Advance + style.Tracking) * size, size, ink.Coloured, ink.Top, ink.Bottom});
    }
    first = end;
  }
  return glyphs;
}

// Cuts a line that is too long, and marks the cut.
void Trail(std::vector<PlacedGlyph>& glyphs, PlacedGlyph ellipsis, float width) {
  float length = 0;
  for (const PlacedGlyph& glyph : glyphs) length += glyph.Advance;
  if (length <= width) return;
  // Ten glyphs of 12 in a width of 100, with an ellipsis of 15, are cut to seven: 84 + 15 = 99. At
  // least one glyph stays.
  for (; glyphs.size() > 1 && length + ellipsis.Advance > width; glyphs.pop_back())
    length -= glyphs.back().Advance;
  // The ellipsis was shaped from a text of its own, so it borrows the index of the last glyph
  // kept, which is valid in this text.
  ellipsis.Character = glyphs.back().Character;
  glyphs.push_back(ellipsis);
}

// Good for one call of Set, which moves the result out. It refers to the text and style, which
// must outlive it.
class LineSetter {
 public:
  LineSetter(const std::u32string& text, std::vector<PlacedGlyph> glyphs, const TextStyle& style,
             bool chinese)
      : text_(text), breaks_(FindBreaks(text, chinese)), glyphs_(std::move(glyphs)), style_(style) {}

  TextLayout Set(float width) {
    if (style_.Align == 0.5f) width = BalancedWidth(width);
    // Balancing tries out widths through EndOfLine, which may have set this flag; the real pass
    // starts afresh.
    layout_.SplitsWord = false;
    for (std::size_t first = 0; first < glyphs_.size();) {
      const std::size_t end = EndOfLine(first, width);
      AddLine(first, end);
      first = end;
    }
    std::size_t at = 0;
    // Alignment has to wait until every line is added, since the longest one sets Size.x. A
    // centred line of 60 beside one of 100 moves by 20.
    for (const Line& line : lines_) {
      for (; at < line.End; ++at)
        layout_.Glyphs[at].Position.x += (layout_.Size.x - line.Width) * style_.Align;
    }
    layout_.Lines = static_cast<int>(lines_.size());
    return std::move(layout_);
  }

 private:
  struct Line {
    std::size_t End;
    float Width;
  };

  char32_t CharacterAt(std::size_t glyph) const { return text_[glyphs_[glyph].Character]; }

  // Places nothing, but EndOfLine may set SplitsWord on the way, which callers have to check.
  int CountLines(float width) {
    int count = 0;
    for (std::size_t first = 0; first < glyphs_.size(); first = EndOfLine(first, width)) ++count;
    return count;
  }

  // Chinese may break in the middle of a word. It reads better broken at its punctuation, if that takes no
  // more lines.
  bool BreakOnlyAtPauses(float width, int lines) {
    constexpr std::u32string_view kPauses = U"，。；：！？、";
    if (text_.find_first_of(kPauses) == text_.npos) return false;
    const std::string anywhere = breaks_;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      // This also wipes forced breaks, which does no harm to newlines: EndOfLine recognises them
      // by character.
      if (kPauses.find(text_[i]) == kPauses.npos) breaks_[i] = LINEBREAK_NOBREAK;
    }
    if (CountLines(width) == lines && !layout_.SplitsWord) return true;
    breaks_ = anywhere;
    layout_.SplitsWord = false;
    return false;
  }

  // The least width that needs no more lines, so that a centred text does not end in one lonely word.
  float BalancedWidth(float width) {
    constexpr int kMostLines = 4;
    constexpr float kStep = 0.96f;
    const int lines = CountLines(width);
    // The order matters: if breaking at pauses works, breaks_ stays restricted and the full width
    // is kept.
    if (lines < 2 || lines > kMostLines || BreakOnlyAtPauses(width, lines)) return width;
    // The width shrinks by 4% a step, 400 to 384 to 368.64, while the line count holds and no word
    // splits, and stays above half.
    const float least = width / 2;
    while (width * kStep > least && CountLines(width * kStep) == lines && !layout_.SplitsWord) width *= kStep;
    return width;
  }

  std::size_t EndOfLine(std::size_t first, float width) {
    std::size_t last_chance = first;
    float pen = 0;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
      const int character = glyphs_[i].Character;
      // Several glyphs may share a character, and no line may break between them.
      if (i > first && character > glyphs_[i - 1].Character &&
          breaks_[character - 1] == LINEBREAK_ALLOWBREAK) {
        last_chance = i;
      }
      if (CharacterAt(i) == U'\n') return i + 1;
      pen += glyphs_[i].Advance;
      // The first glyph is accepted however wide, so every line advances. Blanks may hang over the
      // edge.
      if (!style_.Wraps || pen <= width || i == first || IsBlank(CharacterAt(i))) continue;
      // In "aa bb", with advances of 25 and a width of 90, the first b reaches 100 and the line
      // ends after the blank, at index 3.
      if (last_chance > first) return last_chance;
      layout_.SplitsWord = true;
      return i;
    }
    return glyphs_.size();
  }

  void AddLine(std::size_t first, std::size_t end) {
    float size = 0;
    for (std::size_t i = first; i < end; ++i) size = std::max(size, glyphs_[i].Size);
    // At size 100 and leading 1.4 the line is 140 high and its baseline lies at 107, so the middle
    // of capitals, 37 higher, falls at 70, half the height.
    Vec2 pen{0, layout_.Size.y + size * (style_.Leading / 2 + kMiddle)};
    float width = 0;
    for (std::size_t i = first; i < end; ++i) {
      if (CharacterAt(i) == U'\n') continue;
      PlacedGlyph& glyph = layout_.Glyphs.emplace_back(glyphs_[i]);
      glyph.Position += pen;
      pen.x += glyph.Advance;
      // Trailing blanks and the last letter's tracking are left out, or they would push aligned
      // lines off their place.
      if (!IsBlank(CharacterAt(i))) width = pen.x - style_.Tracking * glyph.Size;
    }
    // End counts placed glyphs, from which newlines are missing, so it can differ from the end
    // passed in.
    lines_.push_back({layout_.Glyphs.size(), width});
    layout_.Size = {std::max(layout_.Size.x, width), layout_.Size.y + size * style_.Leading};
  }

  const std::u32string& text_;
  std::string breaks_;
  const std::vector<PlacedGlyph> glyphs_;
  const TextStyle& style_;
  std::vector<Line> lines_;
  TextLayout layout_;
};

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, float width, float zoom) {
  const Ink plain{style.Size, style.Bold};
  MarkedText marked = style.Markup ? ReadMarkup(text, plain) : ReadPlain(text, plain);
  // Empty text keeps the height of one line, though Lines stays 0.
  if (marked.Characters.empty()) return {.Glyphs = {}, .Size = {0, style.Size * style.Leading * zoom}};
  for (char32_t& character : marked.Characters) {
    if (style.Capitals && character >= U'a' && character <= U'z') character += U'A' - U'a';
    // Tabs and other control characters become blanks, and so do newlines in a text that trails.
    // Replacing them one for one keeps the runs' ends valid.
    if (character < U' ' && (character != U'\n' || style.Trails)) character = U' ';
  }
  const bool chinese = std::ranges::any_of(marked.Characters, IsChinese);
  std::vector<PlacedGlyph> glyphs = ShapeRuns(fonts, marked, style, zoom, chinese);
  if (style.Trails)
    Trail(glyphs, ShapeRuns(fonts, ReadPlain("…", plain), style, zoom, chinese).front(), width);
  return LineSetter(marked.Characters, std::move(glyphs), style, chinese).Set(width);
}

}  // namespace engine::ui
