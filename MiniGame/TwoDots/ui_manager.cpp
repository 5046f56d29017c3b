#include "MiniGame/TwoDots/ui_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/ui/text.h"
#include "foundation/core/singleton.h"
#include "foundation/data/user_data_manager.h"

namespace TwoDots {

void UIManager::RequiredLinks(engine::LinkList& links) {
  links.Add("WinUI", WinUI);
  links.Add("LoseUI", LoseUI);
  links.Add("winReward", winReward);
}

void UIManager::ShowPopUpWin() {
  // What the host pays for a won level, as the record will be credited.
  std::string reward = "+";
  reward += std::to_string(Singleton<UserDataManager>::Instance().GetUserData().MinigameWinGems());
  reward += " gems";
  winReward->SetText(reward);
  WinUI->SetActive(true);
}

void UIManager::ShowPopUpLose() { LoseUI->SetActive(true); }

void UIManager::ClosePopUp() {
  WinUI->SetActive(false);
  LoseUI->SetActive(false);
}

}  // namespace TwoDots
