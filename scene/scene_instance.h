// The base of a component of which the scene has one. It announces itself when it is created.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace velmora {

template <class T>
class SceneInstance {
 public:
  // Throws while there is none.
  static T& Instance() { return *engine::Current().Use<Slot>().Announced; }
  // Null while there is none.
  static T* Find() { return engine::Current().Use<Slot>().Announced.Get(); }

 protected:
  static void Announce(T& instance) { engine::Current().Use<Slot>().Announced = &instance; }

 private:
  struct Slot {
    engine::Handle<T> Announced;
  };
};

}  // namespace velmora
