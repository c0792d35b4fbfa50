// A table is loaded whole at the first use of its model's Instance() and never changes afterwards.
// A load that fails throws and keeps nothing, so the next use tries again.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/tables/entity.h"

namespace velmora {

// T names its file in `kFileName` and takes each data row in `MakeDic(const GameDataTableParser&)`.
template <class T>
class TableModel {
 public:
  static T& Instance() { return engine::Current().Use<Loaded>().Model; }

 private:
  struct Loaded {
    Loaded() {
      const std::string path = engine::Machine().Device.AssetFolder + T::kFolder + T::kFileName;
      for (GameDataTableParser parser(path); !parser.Eof(); parser.Next()) Model.MakeDic(parser);
    }
    T Model;
  };
};

// The language table.
template <class T>
struct AbstractDic : TableModel<T> {
  static constexpr const char* kFolder = "/AutoLanguage/";
};

// A table of settings.
template <class T>
struct AbstractConfig : TableModel<T> {
  static constexpr const char* kFolder = "/AutoConfig/";
};

// A game table, whose rows are of type P.
template <class T, class P>
class AbstractDBModel : public TableModel<T> {
 public:
  using Row = P;
  static constexpr const char* kFolder = "/AutoCreate/";
  static constexpr const char* kFileName = P::kFileName;

  // In file order.
  const std::vector<P>& GetList() const { return list_; }
  // Null when no row has the id; of two that have it, the later.
  const P* Get(int id) const {
    const auto found = dic_.find(id);
    return found == dic_.end() ? nullptr : &list_[found->second];
  }

  static P MakeEntity(const CellSource& cells) { return P{AbstractEntity(cells)}; }
  void MakeDic(const GameDataTableParser& parser) {
    list_.push_back(
        MakeEntity([&](std::string_view column, CellType) { return parser.GetFieldValue(column); }));
    dic_[list_.back().ID] = list_.size() - 1;
  }

 private:
  std::vector<P> list_;
  std::unordered_map<int, std::size_t> dic_;
};

// The model of a table that has no behaviour of its own.
template <class P>
struct DBModelOf : AbstractDBModel<DBModelOf<P>, P> {};

}  // namespace velmora
