/*
 * Opens the window that popupName selects, playing the click sound first. The sound is played
 * inside the cases, so a target that opens nothing also stays silent. The chapter preview is
 * requested from the callback given to ShowPopup, not after that call returns.
 */
#include "home/add_button.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"
#include "foundation/ui/ui_manager.h"
#include "home/popup_npc_reward.h"
#include "home/popup_pve.h"
#include "home/popup_reward_preview.h"

void AddButton::OnClick() {
  auto& popups = Singleton<UIManager>::Instance();
  switch (popupName) {
    case PopupName::DailyGift:
      Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
      popups.ShowPopup<PopupNpcReward>();
      break;
    case PopupName::Pve:
      Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
      // The preview is opened once the campaign window stands, so that it is the one on top.
      popups.ShowPopup<PopupPvE>([](PopupPvE&) { Singleton<UIManager>::Instance().ShowPopup<PopupRewardPreview>(); });
      break;
    case PopupName::Minigame:
      break;
  }
}
