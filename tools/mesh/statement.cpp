/*
 * Reads a mesh source into nested statements and typed values. ParseStatements builds the tree
 * line by line; the accessors then turn option strings into text, numbers or vectors on demand.
 * Text records each key it is asked for, so CheckOptionsWereRead makes sense only once the options
 * have been read.
 */
#include "tools/mesh/statement.h"

#include <charconv>
#include <sstream>

#include "tools/art/converter.h"

namespace art {

const std::string& Statement::Word(std::size_t index) const {
  if (index >= Words.size()) Fail("`" + Verb + "` needs more words");
  return Words[index];
}

std::string Statement::Text(const std::string& key, const std::string& fallback) const {
  read_.insert(key);
  return Has(key) ? Options.at(key) : fallback;
}

float Statement::Number(const std::string& key, float fallback) const {
  return Has(key) ? Numbers(Text(key, ""), 1, 1)[0] : fallback;
}

glm::vec3 Statement::Vector(const std::string& key, glm::vec3 fallback) const {
  if (!Has(key)) return fallback;
  const std::string text = Text(key, "");
  if (text.starts_with('#')) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so the end test rejects
    // `#12x456`; the size test rejects `#fff`.
    if (text.size() != 7 || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
      Fail("`" + text + "` is not a colour");
    }
    // `#ff8000` splits into 255, 128 and 0, which gives about (1, 0.5, 0).
    return glm::vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.0f;
  }
  const auto numbers = Numbers(text, 1, 3);
  if (numbers.size() == 2) Fail("`" + key + "` takes one number or three");
  return numbers.size() == 1 ? glm::vec3(numbers[0]) : glm::vec3(numbers[0], numbers[1], numbers[2]);
}

std::vector<float> Statement::Numbers(const std::string& text, std::size_t least, std::size_t most) const {
  std::vector<float> numbers;
  std::istringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    const char* end = item.data() + item.size();
    // Parses straight into a new element. The whole item must be used up, so `1.5x` fails, as does
    // the gap in `1,,2`.
    if (item.empty() || std::from_chars(item.data(), end, numbers.emplace_back()).ptr != end) {
      Fail("`" + item + "` is not a number");
    }
  }
  if (numbers.size() < least || numbers.size() > most) Fail("`" + text + "` has the wrong count of numbers");
  return numbers;
}

void Statement::CheckOptionsWereRead() const {
  for (const auto& [key, value] : Options) {
    if (!read_.contains(key)) Fail("`" + Verb + "` has no option `" + key + "`");
  }
}

void Statement::Fail(const std::string& reason) const { throw SourceError{Line, reason}; }

std::vector<Statement> ParseStatements(std::istream& source) {
  // open[0] is a root without a verb that collects the top-level statements; each later entry is a
  // block still being filled.
  std::vector<Statement> open(1);
  int line_number = 0;
  for (std::string line; std::getline(source, line);) {
    ++line_number;
    std::istringstream tokens(line);
    Statement statement;
    const auto finish = [&] {
      if (!statement.Verb.empty()) open.back().Block.push_back(statement);
      statement = {};
    };
    // Only a token that begins with # starts a comment, so `colour=#ff8000` is kept whole.
    for (std::string token; tokens >> token && token[0] != '#';) {
      if (token == "{") {
        if (statement.Verb.empty()) throw SourceError{line_number, "a block needs a statement"};
        open.push_back(statement);
        statement = {};
      } else if (token == "}") {
        if (open.size() == 1) throw SourceError{line_number, "no block is open"};
        // A statement may share its line with the closing brace, so it is stored first. Then the
        // block's owner leaves the stack and joins its own parent.
        finish();
        statement = std::move(open.back());
        open.pop_back();
        finish();
      } else if (statement.Verb.empty()) {
        statement.Verb = token;
        statement.Line = line_number;
      } else if (const auto equals = token.find('='); equals != std::string::npos) {
        statement.Options[token.substr(0, equals)] = token.substr(equals + 1);
      } else {
        statement.Words.push_back(token);
      }
    }
    // The end of a line ends its statement, so an opening brace must stand on the same line as its
    // verb.
    finish();
  }
  if (open.size() > 1) open.back().Fail("this block is never closed");
  return open[0].Block;
}

}  // namespace art
