// Reads one line of a texture source, working out each expression as it goes. Anything it does
// not understand is a SourceError.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/texture/field.h"

namespace art {

struct Canvas {
  std::size_t Width = 0;
  std::size_t Height = 0;
  std::map<std::string, Field> Variables;
};

class LineReader {
 public:
  LineReader(std::string_view text, int line, const Canvas& canvas)
      : rest_(text), line_(line), canvas_(canvas) {}

  // True at the end of the line or of all but its comment.
  bool AtEnd();
  bool Accept(char symbol);
  void Expect(char symbol);
  std::string Name();
  float Number();
  Field Expression();
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  char Peek();
  Field Product();
  Field Factor();
  Field Operand();
  Field Color();
  Field Call(const std::string& name, const std::vector<Field>& arguments) const;

  std::string_view rest_;
  int line_;
  const Canvas& canvas_;
};

}  // namespace art
