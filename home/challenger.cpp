/*
 * Fills one arena row from a record it points to and passes a tap on the fight button on as an
 * event carrying that record. FillData and Start may come in either order: both end in ShowLabels,
 * which does nothing until there is a record. Greying the button changes only its colour, so a tap
 * on a grey one still sends the event.
 */
#include "home/challenger.h"

#include <string>

#include "engine/core/links.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"

void Challenger::Start() {
  battle->onClick.Subscribe(this, &Challenger::OnClickSendData);
  ShowLabels();  // a row started before it was given a record shows nothing
}

void Challenger::FillData(const UserCharacterData& record) {
  // Keeps the address, not a copy, so the record must outlive its use by this row.
  userCharacterData = &record;
  ShowLabels();
}

void Challenger::ShowLabels() {
  if (!userCharacterData) return;
  point->SetText("Rank: " + std::to_string(userCharacterData->pvpRank));
  combatPower->SetText("CP: " + std::to_string(userCharacterData->combatPower));
}

void Challenger::ShowFightAffordable(bool affordable) {
  if (auto* image = battle->gameObject().GetComponent<engine::ui::Image>())
    image->SetColor(affordable ? engine::Color::White() : kSpentLook);
}

void Challenger::OnClickSendData() {
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
  // Without a record the tap only makes the sound.
  if (userCharacterData) OnClickUserCharacterData.Invoke(*userCharacterData);
}

void Challenger::RequiredLinks(engine::LinkList& links) {
  links.Add("avatar", avatar);
  links.Add("playerName", playerName);
  links.Add("point", point);
  links.Add("combatPower", combatPower);
  links.Add("foodReward", foodReward);
  links.Add("gemReward", gemReward);
  links.Add("battle", battle);
}

void TopPlayer::RequiredLinks(engine::LinkList& links) {
  links.Add("combatPower", combatPower);
}
