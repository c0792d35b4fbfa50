/*
 * Keeps the tree and its activity in step: a parent owns its children, and each node caches
 * whether it is active in the world. Moving a node goes through Release, which hands over
 * ownership, and then RefreshActivity, which marks the subtree before its components settle.
 * Destroy ends a subtree from the bottom up and parks the nodes in the scene's destroyed_ list, so
 * code still running inside one keeps its memory.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene.h"

namespace engine {

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  }
  return *children_[index];
}

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> handles;
  handles.reserve(children_.size());
  for (const auto& child : children_) handles.emplace_back(child.get());
  return handles;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Each call takes one name off the front: "lamp/bulb" looks for a child lamp, which then looks for
// bulb. Among children of the same name the first is followed, with no return to the others.
Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const auto slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (name == ".") return Find(rest);
  if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->Name == name) return child->Find(rest);
  }
  return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + Name : Name; }

Node& Node::AddChild(std::string name, bool active) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
  child.parent_ = this;
  child.active_ = active;
  child.active_in_world_ = active && active_in_world_;
  return child;
}

void Node::SetParent(Node& parent, bool keep_place) {
  for (const Node* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(Path() + " cannot become its own descendant");
  }
  // Measured before the release, while the old parent still counts.
  const Placement before = Placed();
  parent.children_.push_back(Release());
  parent_ = &parent;
  MarkMoved();
  if (keep_place) {
    SetPosition(before.Matrix[3]);
    SetRotation(before.Rotation);
    // A world scale of 2 under a parent of 4 becomes a local 0.5; an axis the parent flattens to 0
    // keeps its old local value. Writing scale_ without MarkMoved works because SetRotation has
    // just marked this node.
    for (int axis = 0; axis < 3; ++axis) {
      if (const float outer = parent.WorldScale()[axis]; outer != 0)
        scale_[axis] = before.Scale[axis] / outer;
    }
  }
  RefreshActivity();
}

std::unique_ptr<Node> Node::Release() {
  if (!parent_) throw std::logic_error(Name + " is not part of the scene");
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::Destroy() {
  if (!parent_) return;
  SetActive(false);
  while (!children_.empty()) children_.back()->Destroy();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->End();
  Retire();
  Current().World().destroyed_.push_back(Release());
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

// The whole subtree learns its new state before any component hears of it.
void Node::RefreshActivity() {
  // Switching a node on below an inactive parent stops here: only active_ has changed.
  if (!parent_ || active_in_world_ == (active_ && parent_->active_in_world_)) return;
  MarkActivity();
  SettleComponents();
}

void Node::MarkActivity() {
  active_in_world_ = active_ && parent_->active_in_world_;
  for (const auto& child : children_) {
    // A child that is itself off was already inactive in the world, so its subtree needs no
    // change.
    if (child->active_) child->MarkActivity();
  }
}

void Node::SettleComponents() {
  // By index, because a step may attach a component and reallocate the list.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Settle();
  // The steps may rearrange the children, so walk them as they are now.
  for (const Handle<Node>& child : Children()) {
    if (child) child->SettleComponents();
  }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  // Settles last, so that code run from here already finds the component through Get.
  attached.Settle();
  return attached;
}

void Node::ThrowMissing(const std::type_info& component) const {
  throw std::runtime_error(Path() + " has no component " + component.name());
}

}  // namespace engine
