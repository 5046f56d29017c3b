#include "home/challenger.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"

void Challenger::Start() {
  if (battle) battle->onClick.Subscribe(this, &Challenger::OnClickSendData);
  ShowLabels();  // a row started before it was given a record shows nothing
}

void Challenger::FillData(const UserCharacterData& record) {
  userCharacterData = &record;
  ShowLabels();
}

void Challenger::ShowLabels() {
  if (!userCharacterData) return;
  if (point) point->SetText("Rank: " + std::to_string(userCharacterData->pvpRank));
  if (combatPower) combatPower->SetText("CP: " + std::to_string(userCharacterData->combatPower));
}

void Challenger::ShowFightAffordable(bool affordable) {
  if (!battle) return;
  if (auto* image = battle->gameObject().GetComponent<engine::ui::Image>())
    image->SetColor(affordable ? engine::Color::White() : kSpentLook);
}

void Challenger::OnClickSendData() {
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
  if (userCharacterData) OnClickUserCharacterData.Invoke(*userCharacterData);
}
