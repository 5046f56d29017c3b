/*
 * Shows and hides a popup by switching its content object, leaving the popup's own object active
 * state alone.
 */
#include "foundation/ui/popup.h"

#include "engine/log/log.h"
#include "engine/core/transform.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"

void Popup::Appear() {
  transform().SetAsLastSibling();
  if (engine::GameObject* body = content())
    body->SetActive(true);
  else
    engine::LogError("Popup '" + name() + "' has no content to show");
}

void Popup::Disappear() {
  if (engine::GameObject* body = content()) body->SetActive(false);
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
}

bool Popup::IsShown() const {
  engine::GameObject* body = content();
  // Checks the whole hierarchy, so active content under an inactive parent counts as hidden.
  return body && body->activeInHierarchy();
}
