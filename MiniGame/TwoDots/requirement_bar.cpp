/*
 * Builds and updates the row of quota icons along with the move and level texts. SetRequirement
 * runs at the start of a level: it removes the old icons, makes one per quota and keeps a
 * reference to each in dotItems_. UpdateCollectedDots then pairs icons with the round's quotas by
 * position, so both must come from the same level in the same order.
 */
#include "MiniGame/TwoDots/requirement_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace TwoDots {

namespace {

constexpr float kIconStep = 118.0f;
constexpr float kIconSize = 40.0f;

}  // namespace

// The fallback is worked out even when `type` has a name, so Red must always have one.
std::string DotSpriteKey(DotType type) {
  return "two_dots/" + std::string(SpriteName(type).value_or(*SpriteName(DotType::Red)));
}

void DotItem::RequiredLinks(engine::LinkList& links) {
  links.Add("image", image);
  links.Add("text", text);
}

void DotItem::InitDot(DotType dot, int requirementQuantity) {
  dotType = dot;
  image->SetSprite(DotSpriteKey(dot));
  text->SetText("0/" + std::to_string(requirementQuantity));
}

void DotItem::UpdateCollectedQuantity(const Quota& quota) { text->SetText(quota.Text()); }

void RequirementBar::RequiredLinks(engine::LinkList& links) {
  links.Add("requirementHolder", requirementHolder);
  links.Add("moves", moves);
  links.Add("movesLeft", movesLeft);
  links.Add("level", level);
}

void RequirementBar::DeleteLevelRequirement() {
  // An icon may already be gone, in which case its reference gives null. The whole object is
  // destroyed, not just the DotItem on it.
  for (const auto& item : dotItems_)
    if (DotItem* live = item.Get()) scene().Destroy(live->gameObject());
  dotItems_.clear();
}

void RequirementBar::SetRequirement(const LevelData& levelData) {
  DeleteLevelRequirement();
  engine::GameObject& holder = *requirementHolder;
  const auto& quotas = levelData.dotTypeRequirements;
  // Centres the row: 3 quotas start at -118, giving -118, 0 and 118. The count is unsigned, so
  // with no quotas 1 must not be taken from it.
  const float first = -kIconStep * static_cast<float>(quotas.size() - (quotas.empty() ? 0 : 1)) / 2.0f;
  for (size_t i = 0; i < quotas.size(); ++i) {
    engine::GameObject& icon = widgets::Element(scene(), holder.transform(), "DotItem" + std::to_string(i), {0.5f, 0.5f},
                                                {first + kIconStep * static_cast<float>(i), 0.0f}, {kIconStep - 8.0f, 56.0f});
    auto& item = icon.AddComponent<DotItem>();
    engine::GameObject& picture = widgets::Element(scene(), icon.transform(), "Icon", {0.0f, 0.5f}, {6.0f, 0.0f},
                                                   {kIconSize, kIconSize * 1.3f});
    item.image = widgets::AddImage(picture, DotSpriteKey(quotas[i].dotType)).RefAs<engine::ui::Image>();
    item.text = widgets::Label(scene(), icon.transform(), "Count", {1.0f, 0.5f}, {-2.0f, 0.0f}, {62.0f, 48.0f}, "", 24.0f, true)
                    .RefAs<engine::ui::Text>();
    // Has to follow the two assignments above, as InitDot uses image and text without a check.
    item.InitDot(quotas[i].dotType, quotas[i].quantity);
    dotItems_.push_back(item.RefAs<DotItem>());
  }
  moves->SetText("Moves");
  movesLeft->SetText(std::to_string(levelData.numberOfMoves));
  level->SetText(std::to_string(levelData.level));
}

void RequirementBar::UpdateCollectedDots(const DotsRound& round) {
  const auto& quotas = round.quotas();
  // Stops at the shorter of the two lists, so a mismatch leaves icons unchanged rather than
  // reading past an end.
  for (size_t i = 0; i < dotItems_.size() && i < quotas.size(); ++i)
    if (DotItem* item = dotItems_[i].Get()) item->UpdateCollectedQuantity(quotas[i]);
}

void RequirementBar::UpdateMoveLeft(int moveLeft) { movesLeft->SetText(std::to_string(moveLeft)); }

}  // namespace TwoDots
