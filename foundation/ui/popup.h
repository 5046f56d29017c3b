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

 protected:
  Popup() = default;

 private:
  engine::Ref<engine::GameObject> content_;
};
