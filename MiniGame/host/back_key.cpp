#include "MiniGame/host/back_key.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"

namespace Communication {

void BackKey::AddClosable(engine::GameObject& panel, std::function<void()> close) {
  closables_.push_back({panel.ref(), std::move(close)});
}

void BackKey::AddModal(engine::GameObject& panel) { modals_.push_back(panel.ref()); }

void BackKey::SetBack(engine::ui::Button& button) { back_ = button.RefAs<engine::ui::Button>(); }

void BackKey::OnEnable() {
  // A game in a scene without the windows (a test of its own) has nothing to claim from.
  UIManager* windows = scene().FindObjectOfType<UIManager>();
  if (!windows) return;
  windows->ClaimBackKey();
  claimedFrom_ = windows->RefAs<UIManager>();
}

void BackKey::OnDisable() {
  if (UIManager* windows = claimedFrom_.Get()) windows->ReleaseBackKey();
  claimedFrom_ = {};
}

void BackKey::Update() {
  // A full-screen advertisement covers the game: the key is its, not the game's.
  if (engine().Get<engine::Input>().GetKeyDown(engine::Key::Escape) && !engine().Get<engine::AdNetwork>().IsShowing())
    Press();
}

void BackKey::Press() {
  for (auto it = closables_.rbegin(); it != closables_.rend(); ++it) {
    engine::GameObject* panel = it->panel.Get();
    if (panel && panel->activeInHierarchy()) {
      if (it->close) it->close();
      return;
    }
  }
  for (const engine::Ref<engine::GameObject>& modal : modals_)
    if (modal && modal->activeInHierarchy()) return;
  engine::ui::Button* button = back_.Get();
  if (button && button->IsActiveAndEnabled() && button->IsInteractable()) button->onClick.Invoke();
}

}  // namespace Communication
