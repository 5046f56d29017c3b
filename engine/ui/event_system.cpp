/*
 * Replays the frame's scrolls and pointer events as handler calls, keeping one record per pointer
 * that is down. A press creates the record and stores the targets for up, click and drag; moves
 * and the release then act on those stored targets. The release erases the record, so a move or
 * release without a press before it is ignored. A press or move settles enter and exit before its
 * own handlers run, while a release ends with the exits. Targets are held as references and looked
 * up again between steps, because a handler may destroy them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// The nearest shared ancestor, which can be one of the two objects itself; null when they sit in
// separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = &a->transform(); ta; ta = ta->parent())
    for (Transform* tb = &b->transform(); tb; tb = tb->parent())
      if (ta == tb) return &ta->gameObject();
  return nullptr;
}

Ref<GameObject> RefOf(GameObject* object) { return object ? object->ref() : Ref<GameObject>(); }

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine_.Get<Input>();  // made first, so its input phase runs before ours
}

// Pickers are asked in the order they were added, and duplicates are dropped. Only the pointer is
// kept, so a picker must be removed before it is destroyed.
void EventSystem::AddWorldPicker(WorldPicker* picker) {
  if (picker && std::find(pickers_.begin(), pickers_.end(), picker) == pickers_.end()) pickers_.push_back(picker);
}

void EventSystem::RemoveWorldPicker(WorldPicker* picker) { std::erase(pickers_, picker); }

GameObject* EventSystem::RaycastObject(Vector2 screen) {
  std::vector<UiHit> hits = engine_.Get<UiSystem>().RaycastAll(screen);
  if (!hits.empty()) return hits.front().object;
  // Iterates over a copy, so a picker that adds or removes pickers during Pick does not disturb
  // the loop.
  const std::vector<WorldPicker*> pickers = pickers_;
  for (WorldPicker* picker : pickers)
    if (GameObject* picked = picker->Pick(screen)) return picked;
  return nullptr;
}

bool EventSystem::IsPointerOverUi(Vector2 screen) { return !engine_.Get<UiSystem>().RaycastAll(screen).empty(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the handlers run, so both OnDeselect and OnSelect already see the new selection.
  selected_ = RefOf(object);
  execute::Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
  execute::Execute<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::OnInput() {
  // All wheel events go out before the first pointer event, whatever order they arrived in.
  for (const Input::Scroll& s : engine_.Get<Input>().scrollsThisFrame())
    execute::ExecuteHierarchy<IScrollHandler>(RaycastObject(s.position), "OnScroll",
                                              [&](IScrollHandler& h) { h.OnScroll(s.delta); });
  const std::vector<Input::Event> events = engine_.Get<Input>().pointerEventsThisFrame();
  for (const Input::Event& e : events) {
    switch (e.type) {
      case Input::Event::Down:
        ProcessPress(e.id, e.position);
        break;
      case Input::Event::Move:
        ProcessMove(e.id, e.position);
        break;
      case Input::Event::Up:
        ProcessRelease(e.id, e.position);
        break;
    }
  }
}

// Exits climb from the old object and enters climb from the new one, both stopping below their
// common ancestor. Going from one button to its sibling in a panel, the first gets exit, the
// second gets enter and the panel hears nothing. A null target means the pointer has left
// everything.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* target) {
  if (!target || !data.pointerEnter) {
    // Everything the pointer was inside gets its exit, deepest first.
    std::vector<GameObject*> leaving;
    for (Transform* t = data.pointerEnter ? &data.pointerEnter->transform() : nullptr; t; t = t->parent())
      leaving.push_back(&t->gameObject());
    // Also covers objects that were entered but are no longer on the parent chain, for example
    // after being moved in the tree.
    for (const Ref<GameObject>& h : data.hovered)
      if (h && std::find(leaving.begin(), leaving.end(), h.Get()) == leaving.end()) leaving.push_back(h.Get());
    std::vector<Ref<GameObject>> hovered;
    // Emptied before the calls, so exit handlers see no hovered objects; the old list then filters
    // out parents that never got an enter.
    hovered.swap(data.hovered);
    for (GameObject* go : leaving) {
      const bool wasInside = std::any_of(hovered.begin(), hovered.end(), [go](const Ref<GameObject>& h) { return h.Get() == go; });
      if (!wasInside) continue;
      execute::Execute<IPointerExitHandler>(go, "OnPointerExit", [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
    if (!target) {
      data.pointerEnter.Reset();
      return;
    }
  }
  GameObject* previous = data.pointerEnter.Get();
  if (previous == target) return;
  GameObject* common = CommonRoot(previous, target);
  for (Transform* t = previous ? &previous->transform() : nullptr; t; t = t->parent()) {
    GameObject* go = &t->gameObject();
    if (go == common) break;
    // Removed before its exit handler runs, and dead references are swept out along with it.
    std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go || !h; });
    execute::Execute<IPointerExitHandler>(go, "OnPointerExit", [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
  }
  data.pointerEnter = RefOf(target);
  for (Transform* t = &target->transform(); t; t = t->parent()) {
    GameObject* go = &t->gameObject();
    if (go == common) break;
    data.hovered.push_back(go->ref());
    execute::Execute<IPointerEnterHandler>(go, "OnPointerEnter", [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
  }
}

void EventSystem::ProcessPress(int id, Vector2 position) {
  PointerEventData& data = pointers_[id];
  // Starts afresh, so nothing from an earlier press with this id carries over.
  data = PointerEventData{};
  data.pointerId = id;
  data.position = position;
  data.pressPosition = position;
  data.eligibleForClick = true;

  GameObject* over = RaycastObject(position);
  data.pointerCurrentRaycast = RefOf(over);
  HandleEnterExit(data, over);

  // A press anywhere but on the focused object (or its handler) takes the focus away.
  if (GameObject* selected = selected_.Get(); selected && execute::GetEventHandler<ISelectHandler>(over) != selected)
    SetSelectedGameObject(nullptr);

  GameObject* pressed = execute::ExecuteHierarchy<IPointerDownHandler>(
      over, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  GameObject* click = execute::GetEventHandler<IPointerClickHandler>(over);
  // Without a down handler the click target counts as pressed, which lets ProcessDrag notice a
  // drag that belongs to another object.
  if (!pressed) pressed = click;
  data.pointerPress = RefOf(pressed);
  data.rawPointerPress = RefOf(over);
  data.pointerClick = RefOf(click);
  data.pointerDrag = RefOf(execute::GetEventHandler<IDragHandler>(over));
  execute::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), "OnInitializePotentialDrag",
                                                    [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(int id, Vector2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  GameObject* over = RaycastObject(position);
  data.pointerCurrentRaycast = RefOf(over);
  HandleEnterExit(data, over);
  ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || (data.delta.x == 0.0f && data.delta.y == 0.0f)) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Measured from the press, not from the last move, and compared as squares: with a threshold
    // of 10, an offset of (6, 8) gives 100 and starts the drag.
    if (!data.useDragThreshold || (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold) {
      execute::Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      // Set after the call, so OnBeginDrag still sees dragging as false.
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // Takes the press away from a button when its scroll list starts to drag; later moves find no
  // pressed object and send no second up. If one object is both pressed and dragged, it keeps the
  // press and can still get a click after the drag.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    execute::Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  execute::Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(int id, Vector2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Catches up on enter, exit and drag at the final position first; this can itself begin a drag
  // and so cancel the click.
  if (position != it->second.position) ProcessMove(id, position);
  PointerEventData& data = it->second;
  data.delta = {};
  GameObject* over = RaycastObject(position);
  data.pointerCurrentRaycast = RefOf(over);

  execute::Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = execute::GetEventHandler<IPointerClickHandler>(over);
  GameObject* click = data.pointerClick.Get();
  // The click needs the same handler at press and release. A delivered click rules out a drop,
  // even if the pointer was dragging.
  if (click && click == clickHandler && data.eligibleForClick) {
    execute::Execute<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (data.pointerDrag && data.dragging) {
    execute::ExecuteHierarchy<IDropHandler>(over, "OnDrop", [&](IDropHandler& h) { h.OnDrop(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  // By now the press is cleared, but dragging stays true until OnEndDrag has run.
  if (data.pointerDrag && data.dragging)
    execute::Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag.Reset();
  HandleEnterExit(data, nullptr);  // the finger has left the screen
  // Erased last, because `data` refers into this record up to here.
  pointers_.erase(id);
}

}  // namespace engine::ui
