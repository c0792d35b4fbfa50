// A tree of nodes described in XML, from which any number of copies can be made:
//
//   <node name="Ring" id="ring" position="0 1 0" rotation="0 90 0" scale="2" layer="9" active="false">
//     <Rota RoteSpeed="4" Center="#planet" enabled="false"/>    any other tag is a component
//     <node name="Spoke"/>
//     <node template="parts/lamp.xml" position="1 0 0">         another file of the bundle, in this place
//       <Lamp Colour="#33C4BD"/>                                changes that file's Lamp, or adds one
//     </node>
//   </node>
//
// A component names a node by a path from its own node ("../Spoke") or from an id ("#ring/Spoke"). An id is
// looked for in the same copy of the same file first, then in the files around it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/element.h"
#include "engine/core/node.h"

namespace engine {

class Template {
 public:
  explicit Template(const AssetFile& file) : bundle_(file.BundleName), root_(file) {}

  // Builds the whole copy before any of its components is created. `prepare` sees it at that moment,
  // while it is still inactive. A template that is wrong throws and leaves nothing behind.
  Node& Instantiate(Node& parent, const std::function<void(Node&)>& prepare = nullptr) const;

 private:
  friend class TemplateBuilder;
  std::string bundle_;
  Element root_;
};

// What a template says about one component. Each Read leaves the field alone when it says nothing of it.
class Settings {
 public:
  using NodeFinder = std::function<Node*(std::string_view path)>;
  Settings(const Element& source, const std::string& bundle, NodeFinder find)
      : Source(source), BundleName(bundle), find_(std::move(find)) {}

  const Element& Source;
  const std::string& BundleName;

  template <class T>
  bool Read(std::string_view name, T& field) const {
    return Source.Read(name, field);
  }
  // A node, or the component T on that node.
  template <class T>
  bool Read(std::string_view name, Handle<T>& field) const {
    return ReadReference(name, field);
  }
  // An asset of the same bundle.
  template <class T>
  bool Read(std::string_view name, std::shared_ptr<T>& field) const {
    return ReadReference(name, field);
  }
  template <class T>
  bool Read(std::string_view name, std::vector<Handle<T>>& field) const {
    return ReadReference(name, field);
  }
  template <class T>
  bool Read(std::string_view name, std::vector<std::shared_ptr<T>>& field) const {
    return ReadReference(name, field);
  }

  // Throws when there is no such node.
  Node& NodeAt(std::string_view path) const;
  // The same for an element nested in the component's.
  Settings Nested(const Element& child) const { return {child, BundleName, find_}; }

 private:
  template <class Field>
  bool ReadReference(std::string_view name, Field& field) const {
    const std::string* text = Source.Find(name);
    if (text) Resolve(*text, field);
    return text != nullptr;
  }
  void Resolve(std::string_view path, Handle<Node>& field) const { field = &NodeAt(path); }
  template <class T>
  void Resolve(std::string_view path, Handle<T>& field) const {
    field = &NodeAt(path).Require<T>();
  }
  template <class T>
  void Resolve(std::string_view path, std::shared_ptr<T>& field) const {
    field = LoadAsset<T>(BundleName, std::string(path));
  }
  template <class T>
  void Resolve(std::string_view list, std::vector<T>& field) const {
    field.clear();
    for (const std::string_view path : SplitList(list)) Resolve(path, field.emplace_back());
  }

  NodeFinder find_;
};

// The components that templates may name.
struct ComponentTypes {
  std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> Makers;
};

template <class T>
void RegisterComponent(std::string tag) {
  Current().Use<ComponentTypes>().Makers[std::move(tag)] = []() -> std::unique_ptr<Component> {
    return std::make_unique<T>();
  };
}

}  // namespace engine
