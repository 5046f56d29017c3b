#pragma once
// Base of every window of the home game. A popup is made once, on its first opening, and then
// only shown and hidden: Appear brings it to the front and shows its content, Disappear hides
// the content with the button click that every close of the game makes.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class Popup : public engine::Component {
 public:
  ~Popup() override = default;

  virtual void Appear();
  virtual void Disappear();

  // Editor link: the visible body (the modal blocker included) that showing and hiding switch.
  void SetContent(engine::GameObject& content) { content_ = content.ref(); }
  engine::GameObject* content() const { return content_.Get(); }
  bool IsShown() const;

  // Esc, or a phone's back button, while this is the top window: what its own close control
  // does. A popup with no such control (a toast) is not a window and lets the key pass.
  virtual bool ClosesOnBack() const { return true; }
  virtual void Back() { Disappear(); }

 protected:
  Popup() = default;

 private:
  engine::Ref<engine::GameObject> content_;
};
