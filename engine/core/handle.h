// Handles never dangle: a handle turns null when its object is gone, and using a null handle throws
// instead of crashing.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

struct NullHandleError : std::logic_error {
  NullHandleError() : std::logic_error("a null handle was used") {}
};

// The base of everything that handles can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

 protected:
  // Turns every handle null now, ahead of the destructor.
  void Retire() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// T may be incomplete wherever the handle is only stored, tested or compared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object) {
    if (object) alive_ = static_cast<const Object*>(object)->alive_;
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw NullHandleError();
    return *object_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
