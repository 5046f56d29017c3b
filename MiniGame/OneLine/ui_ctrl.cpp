/*
 * Ends the attempt in one of two ways: a clear shows the reward and reports a win after a delay,
 * while Home or Escape reports a loss at once. clearShown_ is what keeps the two apart, since it
 * is set before the delay starts.
 */
#include "MiniGame/OneLine/ui_ctrl.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/core/singleton.h"
#include "foundation/data/user_data_manager.h"

namespace OneLine {

void UICtrl1::GameClearUI() {
  // A second call would start a second routine, and with it a second report.
  if (clearShown_) return;
  clearShown_ = true;
  gameClear->SetActive(true);
  if (engine::Transform* view = gameClear->transform().Find("View")) view->gameObject().SetActive(true);
  // The amount comes from the user data at the moment of the clear; 5 gems read "+5 Gems".
  const int gems = Singleton<UserDataManager>::Instance().GetUserData().MinigameWinGems();
  std::string reward = "+";
  reward += std::to_string(gems);
  reward += " Gems";
  rewardText->SetText(reward);
  StartRoutine(EndCoroutine());
}

engine::Routine UICtrl1::EndCoroutine() {
  co_await engine::WaitForSeconds(kReportDelay);
  attempt->ReportOutcome(true, Communication::AfterReport::Leaves);
}

void UICtrl1::Home() {
  // The clear view covers the home button: a win that shows is always paid.
  if (clearShown_) return;
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
}

void UICtrl1::ShowFault() { fault->SetActive(true); }

void UICtrl1::Update() {
  // Escape goes through Home() and so meets the same check; the covering view alone would not stop
  // a key.
  if (engine().Get<engine::Input>().GetKeyDown(engine::Key::Escape)) Home();
}

void UICtrl1::RequiredLinks(engine::LinkList& links) {
  links.Add("gameClear", gameClear);
  links.Add("rewardText", rewardText);
  links.Add("fault", fault);
  links.Add("attempt", attempt);
}

}  // namespace OneLine
