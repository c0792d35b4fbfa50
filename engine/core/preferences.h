// A few named texts that outlast the run, kept in the data folder. Reach them with Current().Use.
// A file that cannot be read or written is logged, and the run goes on with what is in memory.
#pragma once

#include <map>
#include <string>

namespace engine {

class Preferences {
 public:
  Preferences();

  bool Has(const std::string& key) const { return values_.contains(key); }
  std::string Get(const std::string& key) const { return Has(key) ? values_.at(key) : ""; }
  void Set(const std::string& key, std::string value);

 private:
  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
