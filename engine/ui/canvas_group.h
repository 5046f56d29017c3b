#pragma once
// Fades and gates a whole subtree: alpha multiplies down nested groups, interactable and
// blocksRaycasts are and-ed down them (a group that ignores its parents starts afresh). A group
// at alpha 0 draws nothing but still takes pointers unless blocksRaycasts is off.
#include "engine/math/mathf.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class CanvasGroup : public UiBehaviour {
 public:
  CanvasGroup() : UiBehaviour(Role::CanvasGroup) {}

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// The combined effect of the enabled groups on `object` and above it.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine::ui
