/*
 * Reads numbers out of table cells and turns backslash escapes into the characters they stand for.
 * The To... number functions share ToNumber, which trims the cell and gives 0 instead of failing,
 * while ToUnescape throws for an escape it cannot read. The escape helpers take a reference to the
 * remaining text and shorten it, so each one leaves off where the next must begin.
 */
#include "foundation/util.h"

#include <utf8cpp/utf8.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/format.h"
#include "foundation/language.h"

namespace velmora::Util {
namespace {

template <class Number>
Number ToNumber(std::optional<std::string_view> cell) {
  std::string text(Trim(cell.value_or("")));
  // std::from_chars knows no plus sign, so it goes first. "+-5" keeps its plus and so gives 0
  // instead of -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
  // "1,234.5" becomes 1234.5 as a double, but "1,234" gives 0 as an int because the comma stays.
  if constexpr (std::floating_point<Number>) std::erase(text, ',');
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: "12a" gives 0, and so does "40000" for a short, which
  // reports an overflow.
  return error == std::errc() && end == text.data() + text.size() ? number : Number{};
}

// Takes `least` to `most` digits from the front of `text`.
char32_t TakeCode(std::string_view& text, int base, std::size_t least, std::size_t most) {
  const std::string_view digits = text.substr(0, most);
  unsigned code = 0;
  // Nothing is taken from the text until the count is known to suffice. \x4G has one hexadecimal
  // digit of two and throws.
  const std::size_t taken = std::from_chars(digits.begin(), digits.end(), code, base).ptr - digits.begin();
  if (taken < least) throw std::invalid_argument("an escape lacks its digits");
  text.remove_prefix(taken);
  return code;
}

// Takes what follows a backslash from the front of `text`.
void TakeEscape(std::string_view& text, std::string& plain) {
  constexpr std::string_view kLetters = "abefnrtv", kMeanings = "\a\b\x1B\f\n\r\t\v";
  if (text.empty()) throw std::invalid_argument("a text ends in a backslash");
  const char letter = text.front();
  // The digit stays in the text, being part of the code: \101 is octal for 65, an "A".
  if (letter >= '0' && letter <= '7') return utf8::append(TakeCode(text, 8, 1, 3), plain);
  text.remove_prefix(1);
  if (letter == 'x') return utf8::append(TakeCode(text, 16, 2, 2), plain);
  if (letter == 'u') return utf8::append(TakeCode(text, 16, 4, 4), plain);
  if (const auto known = kLetters.find(letter); known != kLetters.npos)
    return plain.push_back(kMeanings[known]);
  // Only punctuation may stand for itself, as in \. or \\.
  if (std::isalnum(static_cast<unsigned char>(letter))) {
    throw std::invalid_argument(std::string("there is no escape \\") + letter);
  }
  plain.push_back(letter);
}

}  // namespace

std::int16_t ToShort(std::optional<std::string_view> text) { return ToNumber<std::int16_t>(text); }
int ToInt(std::optional<std::string_view> text) { return ToNumber<int>(text); }
std::int64_t ToLong(std::optional<std::string_view> text) { return ToNumber<std::int64_t>(text); }
float ToFloat(std::optional<std::string_view> text) { return ToNumber<float>(text); }
double ToDouble(std::optional<std::string_view> text) { return ToNumber<double>(text); }

std::string NumFormat3(double number) { return engine::FormatNumber(number, "N0"); }

// The result is a view into `text` and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlank);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlank) + 1 - first);
}

std::string ToUnescape(std::string_view text) {
  std::string plain;
  // What an escape produced goes to `plain` and is not searched again, so two backslashes and an n
  // give one backslash and an n.
  for (std::size_t at; (at = text.find('\\')) != text.npos;) {
    plain += text.substr(0, at);
    text.remove_prefix(at + 1);
    TakeEscape(text, plain);
  }
  return plain.append(text);
}

const std::string& ToLanguageText(std::string_view key) { return MultiLanguageCtrl::Instance().GetText(key); }

std::shared_ptr<const engine::Picture> ToLanguageImg(std::string_view key) {
  return MultiLanguageCtrl::Instance().GetImg(key);
}

}  // namespace velmora::Util
