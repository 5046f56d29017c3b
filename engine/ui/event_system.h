#pragma once
// Turns this frame's pointer events into widget events, in the order a touch screen gives them:
//   press: enter (the objects newly under the finger), down (bubbling to the nearest handler),
//          and the drag handler is offered the press;
//   move:  exit/enter as the finger crosses objects (also while pressed), begin-drag once it has
//          moved `pixelDragThreshold` pixels from the press, then drag;
//   release: up to the object that got the down (wherever the finger is now), click when the
//          finger is released over the object that would take the click, drop, end-drag (after
//          the up), and exit for everything the finger was over.
// When a drag begins on an object that is not the one pressed (a button inside a scroll list),
// the pressed one gets its up at once and no click follows.
// Targets are the UI raycast targets in reverse draw order; canvas groups that do not block
// raycasts let the pointer through; world pickers are asked when no widget is hit.
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/world_picker.h"

namespace engine::ui {

class EventSystem : public EngineSystem {
 public:
  explicit EventSystem(Engine& engine);

  int pixelDragThreshold = 10;

  void AddWorldPicker(WorldPicker* picker);
  void RemoveWorldPicker(WorldPicker* picker);

  // What a pointer at this point reaches: the topmost UI raycast target, else a world pick.
  GameObject* RaycastObject(Vector2 screen);
  // Whether a widget (not a world object) is under the point.
  bool IsPointerOverUi(Vector2 screen);

  // Keyboard focus: the selected object gets OnDeselect when focus moves away.
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // The state of a pointer that is down now, or null.
  const PointerEventData* GetPointerData(int pointerId) const;

  void OnInput() override;

 private:
  void ProcessPress(int id, Vector2 position);
  void ProcessMove(int id, Vector2 position);
  void ProcessRelease(int id, Vector2 position);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* target);

  Engine& engine_;
  std::map<int, PointerEventData> pointers_;
  std::vector<WorldPicker*> pickers_;
  Ref<GameObject> selected_;
};

// Calling handlers. Only enabled components of active objects are called; what a handler throws
// is logged and does not stop the others.
namespace execute {

template <typename Handler>
bool CanHandle(GameObject* object) {
  if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
  for (const auto& c : object->components())
    if (!c->IsDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// Calls `call(handler)` on each handler component of the object; true when there was one.
template <typename Handler, typename Call>
bool Execute(GameObject* object, const char* what, Call&& call) {
  if (!CanHandle<Handler>(object)) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->components())
    if (!c->IsDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) targets.push_back(c->ref());
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    Scene::SafeCall(*c, what, [&] { call(*dynamic_cast<Handler*>(c)); });
  }
  return true;
}

// The object itself or the nearest parent with a handler.
template <typename Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (CanHandle<Handler>(&t->gameObject())) return &t->gameObject();
  return nullptr;
}

template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* object, const char* what, Call&& call) {
  GameObject* target = GetEventHandler<Handler>(object);
  if (target) Execute<Handler>(target, what, std::forward<Call>(call));
  return target;
}

}  // namespace execute

}  // namespace engine::ui
