#pragma once
// One row of the arena: a challenger's avatar, rank, power and the reward of its rank band, and
// the button that fights it. And the row of a top player, which shows only its power.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "foundation/data/user_character_data.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Challenger : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  engine::Ref<engine::ui::Image> avatar;
  engine::Ref<engine::ui::Text> playerName;
  engine::Ref<engine::ui::Text> point;
  engine::Ref<engine::ui::Text> combatPower;
  engine::Ref<engine::ui::Text> foodReward;
  engine::Ref<engine::ui::Text> gemReward;
  engine::Ref<engine::ui::Button> battle;
  const UserCharacterData* userCharacterData = nullptr;  // the window's record; none for a hidden row
  engine::Event<const UserCharacterData&> OnClickUserCharacterData;

  void FillData(const UserCharacterData& record);
  void OnClickSendData();
  // Greys the fight button out when a fight cannot be paid for; it stays tappable.
  void ShowFightAffordable(bool affordable);
  static constexpr engine::Color kSpentLook{0.45f, 0.45f, 0.45f, 1.0f};

 protected:
  void Start() override;

 private:
  void ShowLabels();
};

class TopPlayer : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  engine::Ref<engine::ui::Text> combatPower;
};
