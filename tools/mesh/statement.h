// A mesh source as a tree of statements: a verb, plain words, key=value options and perhaps a
// block. Every accessor reports a bad value as a SourceError with the statement's line.
#pragma once

#include <glm/vec3.hpp>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

class Statement {
 public:
  int Line = 0;
  std::string Verb;
  std::vector<std::string> Words;
  std::map<std::string, std::string> Options;
  std::vector<Statement> Block;

  const std::string& Word(std::size_t index) const;
  bool Has(const std::string& key) const { return Options.contains(key); }
  std::string Text(const std::string& key, const std::string& fallback) const;
  float Number(const std::string& key, float fallback) const;
  bool Flag(const std::string& key) const { return Text(key, "no") == "yes"; }
  // "x,y,z", one number for all three, or a colour "#rrggbb".
  glm::vec3 Vector(const std::string& key, glm::vec3 fallback) const;
  // Comma-separated numbers, of which there must be from `least` to `most`.
  std::vector<float> Numbers(const std::string& text, std::size_t least, std::size_t most) const;

  // Fails on an option that nothing has asked for, which is nearly always a misspelling.
  void CheckOptionsWereRead() const;
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  mutable std::set<std::string> read_;
};

std::vector<Statement> ParseStatements(std::istream& source);

}  // namespace art
