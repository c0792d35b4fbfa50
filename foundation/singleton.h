// The ways to a manager's single instance. Every instance belongs to the running engine and ends with
// it, newest first, so a game can be closed and opened again inside one process. Main thread only.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/scene.h"

namespace velmora {

// A plain class, made on first use.
template <class T>
class T_SingleTonBase {
 public:
  static T& Instance() { return engine::Current().Use<T>(); }

  T_SingleTonBase() = default;
  T_SingleTonBase(const T_SingleTonBase&) = delete;
  T_SingleTonBase& operator=(const T_SingleTonBase&) = delete;
};

// The same, for a class that can be disposed of. Disposing leaves the instance in place.
template <class T>
class Singleton : public T_SingleTonBase<T> {
 public:
  virtual ~Singleton() = default;
  virtual void Dispose() {}
};

// A component of the scene that announces itself as its class's instance.
template <class T>
class SceneInstance : public engine::Component {
 public:
  // Throws while there is none.
  static T& Instance() { return *Kept(); }
  static T* InstanceOrNull() { return Kept().Get(); }

 protected:
  void BecomeInstance() { Kept() = static_cast<T*>(this); }

 private:
  static engine::Handle<T>& Kept() { return engine::Current().Use<engine::Handle<T>>(); }
};

// A class's name without its namespace.
std::string SimpleNameOf(const std::type_info& type);

// A component that gets a node of its own on first use, and a new one if that node was destroyed.
template <class T>
class SingletonMono : public engine::Component {
 public:
  static T& Instance() {
    auto& kept = engine::Current().Use<engine::Handle<T>>();
    if (!kept) {
      // Inactive until the component is known, so that OnAwake may already ask for the instance.
      engine::Node& node = engine::SceneRoot().AddChild(SimpleNameOf(typeid(T)), false);
      node.SurvivesSceneLoads = true;
      kept = &engine::GetOrAddComponent<T>(node);
      node.SetActive(true);
    }
    return *kept;
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void BeforeOnDestroy() {}

 private:
  void WhenCreated() final { OnAwake(); }
  void WhenStarted() final { OnStart(); }
  void EachFrame() final { OnUpdate(); }
  void WhenDestroyed() final { BeforeOnDestroy(); }
};

}  // namespace velmora
