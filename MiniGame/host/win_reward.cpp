/*
 * Creates the reward line and refreshes its text each time the component is enabled, so a change
 * in the record shows up the next time.
 */
#include "MiniGame/host/win_reward.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_widgets.h"

namespace Communication {

void WinReward::OnEnable() {
  // AddWinReward adds the component before its label exists; an enable in between leaves the text
  // empty until the next one.
  if (!amount) return;
  const UserData& record = Singleton<UserDataManager>::Instance().GetUserData();
  std::string text = std::to_string(record.MinigameWinGems());
  text.insert(text.begin(), '+');  // not "+" + std::string: g++ 12 warns falsely on that sum
  amount->SetText(text);
}

WinReward& AddWinReward(engine::Scene& scene, engine::Transform& box, engine::Vector2 centre) {
  engine::GameObject& line = widgets::Element(scene, box, "WinReward", {0.5f, 0.5f}, centre, {200.0f, 48.0f});
  auto& reward = line.AddComponent<WinReward>();
  widgets::AddImage(widgets::Element(scene, line.transform(), "Icon", {0.5f, 0.5f}, {-40.0f, 0.0f}, {44.0f, 44.0f}), "icon_gem")
      .SetRaycastTarget(false);
  auto& amount = widgets::Label(scene, line.transform(), "Amount", {0.5f, 0.5f}, {42.0f, 0.0f}, {100.0f, 48.0f}, "", 32.0f, true);
  // The label spans -8 to 92 and the icon ends at -18, so left-aligned text starts 10 units after
  // the icon whatever its length.
  amount.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  reward.amount = amount.RefAs<engine::ui::Text>();
  return reward;
}

}  // namespace Communication
