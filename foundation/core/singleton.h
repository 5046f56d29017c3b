#pragma once
// The single-instance base of the game's managers: Singleton<T>::Instance() finds the T of the
// running scene, or makes one on an object named "<T> (Singleton)" that survives scene loads.
//
// Base creation step: the first T to be created registers itself and survives scene loads; a
// later one destroys its own object. Managers that declare their own Awake replace this step:
// nothing registers them and duplicates stay; Instance() finds them by the scene search.
//
// The registration is a weak handle, so a destroyed instance counts as absent.
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"

template <typename T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (!_instance) {
      engine::Scene& scene = RunningScene();
      if (T* found = scene.FindObjectOfType<T>()) _instance = found->template RefAs<T>();
    }
    if (!_instance) {
      engine::Scene& scene = RunningScene();
      engine::GameObject& object = scene.CreateObject(engine::SimpleTypeName(typeid(T)) + " (Singleton)");
      T& made = object.AddComponent<T>();
      _instance = made.template RefAs<T>();
      scene.DontDestroyOnLoad(object);
    }
    return *_instance;
  }

  // The instance registered or found so far, without searching or making one; null when none.
  static T* Existing() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    return _instance.Get();
  }

 protected:
  void Awake() override {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    T* self = static_cast<T*>(this);
    if (_instance) {
      if (_instance.Get() != self) scene().Destroy(gameObject());
      return;
    }
    _instance = self->template RefAs<T>();
    scene().DontDestroyOnLoad(gameObject());
  }

 private:
  static engine::Scene& RunningScene() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
      const std::string what = "Singleton<" + engine::SimpleTypeName(typeid(T)) + ">: no engine is running";
      engine::LogError(what);
      throw std::logic_error(what);
    }
    return engine->scene();
  }

  static inline engine::Ref<T> _instance;
  // Recursive: making the instance runs its creation step, which may ask for it.
  static inline std::recursive_mutex _lock;
};
