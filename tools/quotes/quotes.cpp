/*
 * Turns straight quotation marks into typographic ones in the English column of a CSV text and
 * copies the other bytes through. TypesetSource goes line by line: CellsOf finds the byte range of
 * each cell, and the English one is unquoted, typeset and quoted again in its place. Typeset
 * decodes the text to code points for a Setter, which serves one run. The Setter chooses each mark
 * from what it has already written, the source text after it, and whether a double quotation is
 * open.
 */
#include "tools/quotes/quotes.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quotes {
namespace {

// kNone is what Before and After give at the edge of the text. IsSpace accepts it, so a mark at
// the very start opens as it would after a space.
constexpr char32_t kNone = 0, kSpace = U' ';

// What a stretch of the text is to the quotation marks beside it.
enum class Kind {
  Letter,  // Any character, or an escape other than a line break.
  Break,   // The escape \n, a line break.
  Aside,   // A markup tag or a place such as {0}: the marks look beyond it.
};

struct Stretch {
  std::size_t Length = 1;
  Kind Is = Kind::Letter;
};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool IsSpace(char32_t c) { return c == kNone || c == kSpace || c == U'\t' || c == U'\u00A0'; }
bool IsOpening(char32_t c) { return c == U'(' || c == U'[' || c == U'{' || c == U'“' || c == U'‘'; }
bool IsDash(char32_t c) { return c == U'—' || c == U'–'; }

// Letters of any script count, but not the punctuation that English texts use beyond ASCII.
bool IsLetter(char32_t c) {
  constexpr std::u32string_view kPunctuation = U"’‘”“′″—–…\u00A0";
  return IsAsciiLetter(c) || (c >= 0x80 && kPunctuation.find(c) == kPunctuation.npos);
}

bool IsTagName(std::u32string_view name) { return name == U"b" || name == U"size" || name == U"color"; }

// The stretch that starts at `at`: an escape, a markup tag, a place, or else one character.
Stretch StretchAt(std::u32string_view text, std::size_t at) {
  // An escape is taken whole, so the mark in \" is copied as it stands. A backslash that ends the
  // text has no partner and counts as one plain character.
  if (text[at] == U'\\' && at + 1 < text.size()) {
    return {
        2, text[at + 1] == U'n' || text[at + 1] == U'r' || text[at + 1] == U't' ? Kind::Break : Kind::Letter};
  }
  if (text[at] == U'[') {
    // A second bracket or a quotation mark before the closing bracket means that this is no tag.
    // In [/color] the slash is dropped before the name is compared, and in [size=3] the name ends
    // at the equals sign.
    const auto end = text.find_first_of(U"][\"'", at + 1);
    if (end == text.npos || text[end] != U']') return {};
    std::u32string_view tag = text.substr(at + 1, end - at - 1);
    if (tag.starts_with(U'/')) tag.remove_prefix(1);
    if (IsTagName(tag.substr(0, tag.find(U'=')))) return {end - at + 1, Kind::Aside};
  }
  if (text[at] == U'{') {
    const auto end = text.find(U'}', at + 1);
    // all_of holds for an empty range, so {} has to be ruled out by the test on `end`. The place
    // {12} gives a stretch of 4.
    if (end != text.npos && end > at + 1 && std::all_of(text.begin() + at + 1, text.begin() + end, IsDigit)) {
      return {end - at + 1, Kind::Aside};
    }
  }
  return {};
}

// Typesets one text; the output keeps, for each character, the kind of stretch that it belongs to.
class Setter {
 public:
  explicit Setter(std::u32string_view text) : text_(text) {}

  std::u32string Run() {
    for (std::size_t at = 0; at < text_.size();) {
      const Stretch stretch = StretchAt(text_, at);
      const char32_t c = text_[at];
      if (stretch.Length == 1 && stretch.Is == Kind::Letter && (c == U'\'' || c == U'"')) {
        Put(c == U'\'' ? Apostrophe(at) : Quotation(at), Kind::Letter);
      } else {
        for (std::size_t i = 0; i < stretch.Length; ++i) Put(text_[at + i], stretch.Is);
      }
      at += stretch.Length;
    }
    return out_;
  }

 private:
  // Keeps out_ and kinds_ equally long, as Before reads both with one index. Typographic marks
  // already in the source also open and close quotations here.
  void Put(char32_t c, Kind kind) {
    out_.push_back(c);
    kinds_.push_back(kind);
    if (c == U'“') open_ = true;
    if (c == U'”') open_ = false;
  }

  // The character before the mark, as set already, past any tags and places; a line break counts as a space.
  char32_t Before() const {
    for (std::size_t i = out_.size(); i-- > 0;) {
      if (kinds_[i] == Kind::Break) return kSpace;
      if (kinds_[i] == Kind::Letter) return out_[i];
    }
    return kNone;
  }

  char32_t After(std::size_t at) const {
    for (std::size_t i = at + 1; i < text_.size();) {
      const Stretch stretch = StretchAt(text_, i);
      if (stretch.Is == Kind::Break) return kSpace;
      if (stretch.Is == Kind::Letter) return text_[i];
      i += stretch.Length;
    }
    return kNone;
  }

  // A word that starts by leaving out its first letters, such as ’em.
  bool ElisionAfter(std::size_t at) const {
    constexpr std::array<std::u32string_view, 7> kElisions{U"em",  U"n",     U"tis", U"twas",
                                                           U"til", U"cause", U"bout"};
    std::u32string word;
    // Setting the bit 0x20 lowercases an ASCII letter. The whole word is compared: 'Tis matches,
    // 'emperor does not.
    for (std::size_t i = at + 1; i < text_.size() && IsAsciiLetter(text_[i]); ++i) {
      word.push_back(text_[i] | 0x20);
    }
    return std::ranges::find(kElisions, word) != kElisions.end();
  }

  // The order of the tests matters. The mark in 5' becomes a prime, but in 90's a letter follows,
  // so the next test makes it an apostrophe. After a full stop or a comma it closes. What is left
  // opens, unless a digit, a known elision or a space follows: '90s and 'em take an apostrophe,
  // 'word an opening mark.
  char32_t Apostrophe(std::size_t at) const {
    const char32_t before = Before(), after = After(at);
    if (IsDigit(before) && !IsLetter(after)) return U'′';
    if (IsLetter(before) || IsDigit(before)) return U'’';
    if (!IsSpace(before) && !IsOpening(before) && !IsDash(before)) return U'’';
    if (IsDigit(after) || ElisionAfter(at) || IsSpace(after)) return U'’';
    return U'‘';
  }

  // With no quotation open, 10" gives a double prime; inside one, as in "Route 66", the same mark
  // closes it. A mark between two spaces, or after a dash, closes an open quotation and otherwise
  // opens one.
  char32_t Quotation(std::size_t at) const {
    const char32_t before = Before(), after = After(at);
    if (IsSpace(before) || IsOpening(before)) return IsSpace(after) && open_ ? U'”' : U'“';
    if (IsDash(before)) return open_ ? U'”' : U'“';
    if (IsDigit(before) && !open_) return U'″';
    return U'”';
  }

  std::u32string_view text_;
  std::u32string out_;
  std::vector<Kind> kinds_;
  bool open_ = false;  // Whether a double quotation is open.
};

struct Cell {
  std::size_t Begin = 0, End = 0;
  bool Quoted = false;
};

std::vector<Cell> CellsOf(std::string_view line, int number) {
  const auto fail = [&] {
    throw std::runtime_error("line " + std::to_string(number) + ": a quotation mark is out of place");
  };
  std::vector<Cell> cells;
  for (std::size_t at = 0;;) {
    Cell cell{at, at, at < line.size() && line[at] == '"'};
    if (cell.Quoted) {
      std::size_t close = at + 1;
      // Steps over doubled marks in pairs. In "a""b" the mark at 2 is followed by another, so the
      // search goes on from 4 and finds the closing one at 5.
      for (;; close += 2) {
        close = line.find('"', close);
        if (close == line.npos) fail();
        if (close + 1 >= line.size() || line[close + 1] != '"') break;
      }
      cell.End = close + 1;
      if (cell.End < line.size() && line[cell.End] != ',') fail();
    } else {
      cell.End = std::min(line.find(',', at), line.size());
      if (line.substr(at, cell.End - at).find('"') != line.npos) fail();
    }
    cells.push_back(cell);
    if (cell.End >= line.size()) return cells;
    at = cell.End + 1;
  }
}

std::string Unquoted(std::string_view cell, bool quoted) {
  if (!quoted) return std::string(cell);
  std::string plain;
  cell = cell.substr(1, cell.size() - 2);
  for (std::size_t at = 0; at < cell.size(); ++at) {
    plain.push_back(cell[at]);
    if (cell[at] == '"') ++at;
  }
  return plain;
}

std::string Quoted(std::string_view plain, bool quoted) {
  if (!quoted && plain.find_first_of(",\"") == plain.npos) return std::string(plain);
  std::string cell = "\"";
  for (const char c : plain) cell += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
  return cell + '"';
}

}  // namespace

std::string Typeset(std::string_view english) {
  if (!utf8::is_valid(english)) throw std::runtime_error("the text is not UTF-8");
  return utf8::utf32to8(Setter(utf8::utf8to32(english)).Run());
}

std::string TypesetSource(std::string_view source) {
  std::string typeset;
  // Empty until the header row has been read, then the index of the column en, or npos if there is
  // none, after which the remaining lines are copied unparsed.
  std::optional<std::size_t> english;
  int number = 0;
  for (std::string_view rest = source; !rest.empty();) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    const std::string_view ending = end == rest.npos ? "" : "\n";
    rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    ++number;
    const bool has_return = line.ends_with('\r');
    if (has_return) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#') || (english && *english == std::string_view::npos)) {
      typeset.append(line).append(has_return ? "\r" : "").append(ending);
      continue;
    }
    const std::vector<Cell> cells = CellsOf(line, number);
    std::string changed(line);
    if (!english) {
      english = std::string_view::npos;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [begin, cell_end, quoted] = cells[i];
        if (Unquoted(line.substr(begin, cell_end - begin), quoted) == "en") english = i;
      }
    } else if (*english < cells.size()) {
      // A row too short to have the column is copied as it is. The cell's offsets still fit
      // `changed`, which equals the line until this one replacement.
      const Cell& cell = cells[*english];
      const std::string text = Unquoted(line.substr(cell.Begin, cell.End - cell.Begin), cell.Quoted);
      changed.replace(cell.Begin, cell.End - cell.Begin, Quoted(Typeset(text), cell.Quoted));
    }
    typeset.append(changed).append(has_return ? "\r" : "").append(ending);
  }
  return typeset;
}

}  // namespace quotes
