#pragma once
// Pointer (mouse and touch) and keys, as the frame sees them. Hosts feed events in (the window
// host from SDL, tests and the headless host by injection); the input phase of each frame turns
// them into this frame's state: pointers down, held and up this frame, keys down and up this frame.
// Positions are screen pixels, origin top-left, y down.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vector2.h"

namespace engine {

enum class Key : int32_t {
  None = 0,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space = ' ',
  Return = 1000, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
};

struct Pointer {
  int id = 0;           // 0 is the mouse or first finger
  Vector2 position;     // current
  Vector2 pressPosition;
  Vector2 delta;        // movement this frame
  bool pressed = false; // held
  bool downThisFrame = false;
  bool upThisFrame = false;
};

class Input : public EngineSystem {
 public:
  explicit Input(Engine&) {}

  // Feeding (any time between frames; applied in the next input phase, in order).
  void InjectPointerDown(int id, Vector2 position);
  void InjectPointerMove(int id, Vector2 position);
  void InjectPointerUp(int id, Vector2 position);
  void InjectKeyDown(Key key);
  void InjectKeyUp(Key key);
  void InjectText(std::string utf8);
  // A mouse wheel turned with the pointer at `position`: `delta` in wheel steps, y up (away from
  // the player), as SDL reports it.
  void InjectScroll(Vector2 position, Vector2 delta);

  // This frame's state: pointers held, and those that went up this frame (a press and release
  // within one frame shows as down and up this frame, not held).
  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* GetPointer(int id) const;
  int pointerCount() const { return static_cast<int>(pointers_.size()); }
  // The primary pointer is id 0 (the mouse, or the first finger).
  bool GetMouseButtonDown() const;
  bool GetMouseButton() const;
  bool GetMouseButtonUp() const;
  // Last known position of the primary pointer, also while it hovers.
  Vector2 mousePosition() const { return mousePosition_; }
  // Primary pointer movement this frame, y down.
  Vector2 mouseDelta() const { return mouseDelta_; }
  // "Mouse X" and "Mouse Y": the primary pointer's movement this frame scaled by 0.1, with y up
  // as the axes have it. Any other name logs an error and reads 0.
  float GetAxis(std::string_view name) const;
  bool GetKeyDown(Key key) const;
  bool GetKey(Key key) const;
  bool GetKeyUp(Key key) const;
  // The text typed this frame, joined (typingThisFrame without the keys).
  std::string textThisFrame() const;
  // What was typed this frame, in order: text, and key presses with the keyboard's repeats of a
  // held key (which GetKeyDown does not count), so that a text field sees "ab", Backspace, "c"
  // as the player typed them and a held Backspace deletes on.
  struct Typed {
    std::string text;      // empty for a key
    Key key = Key::None;   // None for text
  };
  const std::vector<Typed>& typingThisFrame() const { return typing_; }

  // With multi-touch off, only the first finger counts: a finger that comes down while another is
  // held is ignored until it lifts. The switch is global to the game.
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  // Raw events in the order they came this frame (the UI event system replays them so that a
  // down and up within one frame still make a click). Ignored fingers do not appear here.
  struct Event {
    enum Type { Down, Move, Up } type;
    int id;
    Vector2 position;
  };
  const std::vector<Event>& pointerEventsThisFrame() const { return frameEvents_; }
  struct Scroll {
    Vector2 position;
    Vector2 delta;
  };
  const std::vector<Scroll>& scrollsThisFrame() const { return scrolls_; }

  void OnInput() override;

 private:
  enum class QueuedKind { Pointer, KeyDown, KeyUp, Text, Scroll };
  struct Queued {
    QueuedKind kind;
    Event pointer;
    Key key;
    std::string text;
    Scroll scroll{};
  };
  void ApplyPointer(const Event& e);
  Pointer* FindPointer(int id);
  bool AnotherPointerHeld(int id) const;

  std::vector<Queued> queue_;
  std::vector<Pointer> pointers_;
  std::vector<int> ignored_;  // fingers refused while multi-touch is off
  std::vector<Event> frameEvents_;
  std::vector<Scroll> scrolls_;
  std::vector<Key> held_, down_, up_;
  std::vector<Typed> typing_;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  bool multiTouch_ = true;
};

}  // namespace engine
