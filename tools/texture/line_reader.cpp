/*
 * Parses by recursive descent and computes as it goes, with no syntax tree. Expression handles
 * sums and calls Product, which calls Factor, which calls Operand, and that nesting gives the
 * operators their precedence. All of them consume the same `rest_` from the front. Operators,
 * components and named functions alike end in Call, which hands finished fields to CallFunction.
 */
#include "tools/texture/line_reader.h"

#include <cctype>
#include <charconv>

#include "tools/art/converter.h"
#include "tools/texture/functions.h"

namespace art {

// Skips spaces but not tabs. The '\0' at the end matches no symbol that the grammar asks for.
char LineReader::Peek() {
  while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  return rest_.empty() ? '\0' : rest_[0];
}

// Peek runs first to strip the spaces that would hide a comment. A `#` opens one only before a
// space or the line's end; `#ff8000` is a colour.
bool LineReader::AtEnd() { return Peek() == '\0' || rest_ == "#" || rest_.starts_with("# "); }

bool LineReader::Accept(char symbol) {
  if (Peek() != symbol) return false;
  rest_.remove_prefix(1);
  return true;
}

void LineReader::Expect(char symbol) {
  if (!Accept(symbol)) Fail(std::string("expected `") + symbol + "`");
}

std::string LineReader::Name() {
  Peek();
  std::string name(rest_.substr(0, rest_.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_")));
  if (name.empty()) Fail("expected a name");
  rest_.remove_prefix(name.size());
  return name;
}

float LineReader::Number() {
  Peek();
  float number = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
  if (error != std::errc()) Fail("expected a number");
  rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
  return number;
}

Field LineReader::Expression() {
  Field sum = Product();
  // Folding into `sum` makes equal operators group from the left: 8 - 3 - 2 is 3.
  for (char sign = Peek(); Accept('+') || Accept('-'); sign = Peek()) sum = Call({sign}, {sum, Product()});
  return sum;
}

Field LineReader::Product() {
  Field product = Factor();
  for (char sign = Peek(); Accept('*') || Accept('/'); sign = Peek())
    product = Call({sign}, {product, Factor()});
  return product;
}

Field LineReader::Factor() {
  // Negation is 0 minus the factor. It takes in a component, so `-p.x` negates p.x.
  if (Accept('-')) return Call("-", {Field(glm::vec3(0)), Factor()});
  Field operand = Operand();
  // The dot becomes part of the function's name. Name never yields a dot, so a source cannot reach
  // these by an ordinary call.
  return Accept('.') ? Call("." + Name(), {operand}) : operand;
}

Field LineReader::Operand() {
  if (Accept('#')) return Color();
  if (Accept('(')) {
    Field inner = Expression();
    Expect(')');
    return inner;
  }
  if (!std::isalpha(static_cast<unsigned char>(Peek()))) return Field(glm::vec3(Number()));

  const std::string name = Name();
  // The bracket alone decides, so a variable may share its name with a function.
  if (!Accept('(')) {
    if (!canvas_.Variables.contains(name)) Fail("`" + name + "` has no value");
    return canvas_.Variables.at(name);
  }
  std::vector<Field> arguments;
  do {
    arguments.push_back(Expression());
  } while (Accept(','));
  Expect(')');
  return Call(name, arguments);
}

Field LineReader::Color() {
  unsigned rgb = 0;
  // Counts the hex digits read, so `fff` fails with three. The digits must follow the `#`
  // directly, as no spaces are skipped here.
  if (std::from_chars(rest_.data(), rest_.data() + rest_.size(), rgb, 16).ptr - rest_.data() != 6) {
    Fail("a colour has six digits");
  }
  rest_.remove_prefix(6);
  return Field(glm::vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.0f);
}

Field LineReader::Call(const std::string& name, const std::vector<Field>& arguments) const {
  auto result = CallFunction(name, arguments, canvas_.Width);
  if (!result) Fail("no function `" + name + "` takes these arguments");
  return std::move(*result);
}

void LineReader::Fail(const std::string& reason) const { throw SourceError{line_, reason}; }

}  // namespace art
