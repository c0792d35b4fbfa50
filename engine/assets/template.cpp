/*
 * Turns a tree of Elements into live nodes. Describe makes the nodes and components and notes the
 * ids; only then does Build let the components read, so that a reference can point anywhere in the
 * copy. Instantiate keeps the new node inactive throughout and destroys it if anything throws.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <deque>

namespace engine {

// Builds one copy in two passes: first every node and component, then what the components read.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(const std::string& bundle) : bundle_(bundle) {}

  // Answers whether the node is to be active.
  bool Build(const Template& source, Node& node) {
    const bool active = Describe(source.root_, node, scopes_.emplace_back());
    for (const Placed& placed : components_) {
      Node& owner = placed.Made->Owner();
      // The finder refers to locals of this loop, so a component must not keep its Settings after
      // Read.
      placed.Made->Read(Settings(*placed.Source, bundle_,
                                 [&](std::string_view path) { return Find(path, owner, placed.In); }));
      // Without the attribute the present state stays, so an including file that is silent keeps
      // what the included one set.
      placed.Made->SetEnabled(placed.Source->Get("enabled", placed.Made->IsEnabled()));
    }
    return active;
  }

 private:
  // One copy of one file, with the ids in it and in all that it includes.
  struct Scope {
    Scope* Outer = nullptr;
    int Depth = 0;
    std::map<std::string, Node*, std::less<>> Ids{};
  };
  struct Placed {
    const Element* Source;
    Component* Made;
    const Scope* In;
  };
  static constexpr int kDeepestInclude = 32;

  bool Describe(const Element& source, Node& node, Scope& scope) {
    const std::size_t first_included = components_.size();
    bool active = true;
    if (const std::string* file = source.Find("template")) {
      // The outermost file has depth 0, so 32 nested includes pass and the 33rd fails.
      if (scope.Depth == kDeepestInclude) source.Fail(*file + " includes itself");
      Scope& inner = scopes_.emplace_back(Scope{&scope, scope.Depth + 1});
      // The included root is laid onto this same node first, so that the attributes read below
      // override its own.
      active = Describe(LoadAsset<const Template>(bundle_, *file)->root_, node, inner);
    }
    const std::size_t end_of_included = components_.size();

    source.Read("name", node.Name);
    source.Read("layer", node.Layer);
    if (Vec3 position; source.Read("position", position)) node.SetLocalPosition(position);
    if (Vec3 degrees; source.Read("rotation", degrees)) node.SetLocalEuler(degrees);
    if (Vec3 scale; source.Read("scale", scale)) node.SetLocalScale(scale);
    if (const std::string* id = source.Find("id")) {
      scope.Ids[*id] = &node;
      // Outer files see the id as well, but the first one there stays. With two copies of a file,
      // "#bulb" means its own bulb inside each copy, and the first copy's from outside.
      for (Scope* outer = scope.Outer; outer; outer = outer->Outer) outer->Ids.try_emplace(*id, &node);
    }

    for (const Element& child : source.Children) {
      if (child.Tag == "node") {
        Node& below = node.AddChild("");
        below.SetActive(Describe(child, below, scope));
        continue;
      }
      // Taken anew for each child, because the push_back below may move the vector's storage.
      const auto included = std::span(components_).subspan(first_included, end_of_included - first_included);
      const auto same = std::ranges::find_if(included, [&](const Placed& placed) {
        // The owner is compared because the included range also holds the components of nodes
        // further down.
        return &placed.Made->Owner() == &node && placed.Source->Tag == child.Tag;
      });
      Component* component = same != included.end() ? same->Made : &node.Attach(Make(child));
      // A reused component is listed again, so it reads twice: first the included element, then
      // this one on top.
      components_.push_back({&child, component, &scope});
    }
    return source.Get("active", active);
  }

  static std::unique_ptr<Component> Make(const Element& source) {
    const auto& makers = Current().Use<ComponentTypes>().Makers;
    const auto maker = makers.find(source.Tag);
    if (maker == makers.end()) source.Fail("there is no component " + source.Tag);
    return maker->second();
  }

  static Node* Find(std::string_view path, Node& from, const Scope* scope) {
    if (!path.starts_with('#')) return from.Find(path);
    const auto slash = std::min(path.find('/'), path.size());
    for (; scope; scope = scope->Outer) {
      // For "#ring/Spoke" the slash is at 5: the id is "ring" and the rest, from 6, is "Spoke".
      // Without a slash the rest is empty.
      if (const auto found = scope->Ids.find(path.substr(1, slash - 1)); found != scope->Ids.end()) {
        return found->second->Find(path.substr(std::min(slash + 1, path.size())));
      }
    }
    return nullptr;
  }

  const std::string& bundle_;
  // A deque, because growing at the end leaves the pointers to earlier scopes valid.
  std::deque<Scope> scopes_;
  std::vector<Placed> components_;
};

Node& Template::Instantiate(Node& parent, const std::function<void(Node&)>& prepare) const {
  Node& node = parent.AddChild("", false);
  try {
    const bool active = TemplateBuilder(bundle_).Build(*this, node);
    if (prepare) prepare(node);
    node.SetActive(active);
  } catch (...) {
    node.Destroy();
    throw;
  }
  return node;
}

Node& Settings::NodeAt(std::string_view path) const {
  Node* node = find_(path);
  if (!node) Source.Fail("there is no node " + std::string(path));
  return *node;
}

}  // namespace engine
