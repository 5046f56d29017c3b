#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"

namespace engine {

namespace {
bool Contains(const std::vector<Key>& keys, Key key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

void Input::InjectPointerDown(int id, Vector2 position) {
  queue_.push_back({QueuedKind::Pointer, {Event::Down, id, position}, Key::None, {}});
}
void Input::InjectPointerMove(int id, Vector2 position) {
  queue_.push_back({QueuedKind::Pointer, {Event::Move, id, position}, Key::None, {}});
}
void Input::InjectPointerUp(int id, Vector2 position) {
  queue_.push_back({QueuedKind::Pointer, {Event::Up, id, position}, Key::None, {}});
}
void Input::InjectKeyDown(Key key) { queue_.push_back({QueuedKind::KeyDown, {}, key, {}}); }
void Input::InjectKeyUp(Key key) { queue_.push_back({QueuedKind::KeyUp, {}, key, {}}); }
void Input::InjectText(std::string utf8) { queue_.push_back({QueuedKind::Text, {}, Key::None, std::move(utf8)}); }

void Input::InjectScroll(Vector2 position, Vector2 delta) {
  queue_.push_back({QueuedKind::Scroll, {}, Key::None, {}, Scroll{position, delta}});
}

const Pointer* Input::GetPointer(int id) const {
  for (const Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

Pointer* Input::FindPointer(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

bool Input::AnotherPointerHeld(int id) const {
  for (const Pointer& p : pointers_)
    if (p.id != id && p.pressed) return true;
  return false;
}

bool Input::GetMouseButtonDown() const {
  const Pointer* p = GetPointer(0);
  return p && p->downThisFrame;
}
bool Input::GetMouseButton() const {
  const Pointer* p = GetPointer(0);
  return p && (p->pressed || p->downThisFrame);
}
bool Input::GetMouseButtonUp() const {
  const Pointer* p = GetPointer(0);
  return p && p->upThisFrame;
}

float Input::GetAxis(std::string_view name) const {
  constexpr float kSensitivity = 0.1f;
  if (name == "Mouse X") return mouseDelta_.x * kSensitivity;
  if (name == "Mouse Y") return -mouseDelta_.y * kSensitivity;
  LogError("Input.GetAxis: unknown axis \"" + std::string(name) + "\"");
  return 0.0f;
}

std::string Input::textThisFrame() const {
  std::string text;
  for (const Typed& t : typing_) text += t.text;
  return text;
}

bool Input::GetKeyDown(Key key) const { return Contains(down_, key); }
bool Input::GetKey(Key key) const { return Contains(held_, key); }
bool Input::GetKeyUp(Key key) const { return Contains(up_, key); }

void Input::ApplyPointer(const Event& e) {
  auto ignoredIt = std::find(ignored_.begin(), ignored_.end(), e.id);
  if (ignoredIt != ignored_.end()) {
    if (e.type == Event::Up) ignored_.erase(ignoredIt);
    return;
  }
  Pointer* p = FindPointer(e.id);
  switch (e.type) {
    case Event::Down: {
      if (p && p->pressed) return;  // a repeated down for a held pointer changes nothing
      if (!multiTouch_ && AnotherPointerHeld(e.id)) {
        ignored_.push_back(e.id);
        return;
      }
      if (!p) {
        pointers_.push_back(Pointer{});
        p = &pointers_.back();
        p->id = e.id;
        p->position = e.position;
      }
      p->delta += e.position - p->position;
      p->position = e.position;
      p->pressPosition = e.position;
      p->pressed = true;
      p->downThisFrame = true;
      break;
    }
    case Event::Move:
      if (!p || !p->pressed) {
        // A hovering mouse: only its position is kept.
        if (e.id == 0) {
          mouseDelta_ += e.position - mousePosition_;
          mousePosition_ = e.position;
        }
        return;
      }
      p->delta += e.position - p->position;
      p->position = e.position;
      break;
    case Event::Up:
      if (!p || !p->pressed) return;  // an up without a down is dropped
      p->delta += e.position - p->position;
      p->position = e.position;
      p->pressed = false;
      p->upThisFrame = true;
      break;
  }
  if (e.id == 0) {
    mouseDelta_ += e.position - mousePosition_;
    mousePosition_ = e.position;
  }
  frameEvents_.push_back(e);
}

void Input::OnInput() {
  // Pointers that went up last frame are gone; the rest start the frame still.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.pressed; });
  for (Pointer& p : pointers_) {
    p.delta = {};
    p.downThisFrame = false;
    p.upThisFrame = false;
  }
  frameEvents_.clear();
  scrolls_.clear();
  down_.clear();
  up_.clear();
  typing_.clear();
  mouseDelta_ = {};

  std::vector<Queued> queue;
  queue.swap(queue_);
  for (const Queued& q : queue) {
    switch (q.kind) {
      case QueuedKind::Pointer:
        ApplyPointer(q.pointer);
        break;
      case QueuedKind::KeyDown:
        if (!Contains(held_, q.key)) {
          held_.push_back(q.key);
          down_.push_back(q.key);
        }
        typing_.push_back({{}, q.key});
        break;
      case QueuedKind::KeyUp:
        if (Contains(held_, q.key)) {
          std::erase(held_, q.key);
          up_.push_back(q.key);
        }
        break;
      case QueuedKind::Text:
        if (!q.text.empty()) typing_.push_back({q.text, Key::None});
        break;
      case QueuedKind::Scroll:
        scrolls_.push_back(q.scroll);
        break;
    }
  }
}

}  // namespace engine
