// A place in the scene: a transform, ordered children and components. A node is owned by its parent;
// keep a Handle to one, never a pointer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Node : public Object {
 public:
  explicit Node(std::string name) : Name(std::move(name)) {}

  std::string Name;
  int Layer = 0;
  bool SurvivesSceneLoads = false;  // Counts on the root's children.

  // The tree.
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;  // Throws when there is none.
  std::vector<Handle<Node>> Children() const;
  int SiblingIndex() const;
  // By names joined with "/", where "." is this node and ".." its parent; null when there is none.
  Node* Find(std::string_view path);
  std::string Path() const;
  Node& AddChild(std::string name, bool active = true);
  // Makes this the last child of `parent`. With `keep_place` it stays where it is in the world.
  void SetParent(Node& parent, bool keep_place = true);
  // Ends the node and all below it. Handles turn null at once; the memory lasts to the frame's end.
  void Destroy();

  // A node is active in the world when it and all above it are active.
  bool IsActive() const { return active_; }
  bool IsActiveInWorld() const { return active_in_world_; }
  void SetActive(bool active);

  // The transform, relative to the parent.
  const Vec3& LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  const Vec3& LocalScale() const { return scale_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

  // The transform in the world.
  const Mat4& WorldMatrix() const { return Placed().Matrix; }
  Vec3 Position() const { return WorldMatrix()[3]; }
  const Quat& Rotation() const { return Placed().Rotation; }
  const Vec3& WorldScale() const { return Placed().Scale; }  // Ignores shear.
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(const Vec3& local_point) const { return WorldMatrix() * Vec4(local_point, 1); }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void LookAt(const Vec3& point);
  void Rotate(const Vec3& degrees);  // About the node's own axes.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component& Attach(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // The same, but throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T));
  }
  // Calls `visit` with this node and all below it, parents first. It must not change the tree.
  template <class Visit>
  void ForEachBelow(const Visit& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEachBelow(visit);
  }

 private:
  friend class Scene;

  struct Placement {
    Mat4 Matrix{1};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};
  };

  const Placement& Placed() const {
    if (moved_) Place();
    return placement_;
  }
  void Place() const;
  void MarkMoved();
  void RefreshActivity();
  void MarkActivity();
  void SettleComponents();
  std::unique_ptr<Node> Release();
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Placement placement_;
  mutable bool moved_ = true;  // Whenever a node is marked, so is everything below it.
  bool active_ = true, active_in_world_ = false;
};

template <class T>
T& GetOrAddComponent(Node& node) {
  T* existing = node.Get<T>();
  return existing ? *existing : node.Add<T>();
}

}  // namespace engine
