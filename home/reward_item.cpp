/*
 * Builds a reward cell and fills it with an item's icon and amount. AddRewardCells creates one
 * cell per item and passes each through SetData, while UpdateStatus later switches the lock and
 * tick overlays without touching the item.
 */
#include "home/reward_item.h"

#include <string>

#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/ui/ui_widgets.h"

engine::Template RewardItem::MakeTemplate() {
  return engine::Template{"RewardItem", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& cell = scene.CreateObject("RewardItem", parent);
    cell.AddComponent<engine::ui::RectTransform>().SetSizeDelta({110.0f, 110.0f});
    widgets::AddImage(cell, "home_card").SetRaycastTarget(false);
    engine::GameObject& iconObject = widgets::Element(scene, cell.transform(), "Icon", {0.5f, 0.5f}, {0.0f, 10.0f}, {72.0f, 72.0f});
    auto& icon = widgets::AddImage(iconObject, "icon_gold");
    icon.SetRaycastTarget(false);
    auto& amount = widgets::Label(scene, cell.transform(), "Amount", {0.5f, 0.0f}, {0.0f, 2.0f}, {106.0f, 34.0f}, "0", 22.0f, true);
    engine::GameObject& lock = widgets::Stretched(scene, cell.transform(), "Lock");
    widgets::AddImage(lock, "ui_lock").SetRaycastTarget(false);
    // Both overlays start hidden; the lock's state is then set by SetData, the tick's only by
    // UpdateStatus.
    lock.SetActive(false);
    engine::GameObject& tick = widgets::Element(scene, cell.transform(), "Tick", {1.0f, 1.0f}, {4.0f, 4.0f}, {40.0f, 40.0f});
    widgets::AddImage(tick, "ui_tick").SetRaycastTarget(false);
    tick.SetActive(false);
    auto& item = cell.AddComponent<RewardItem>();
    item.rewardIcon = icon.RefAs<engine::ui::Image>();
    item.amount = amount.RefAs<engine::ui::Text>();
    item.itemLock = lock.ref();
    item.itemTick = tick.ref();
    return cell;
  }};
}

// Applies isLock as it stands, so set that field before calling. An item missing from the
// catalogue is logged and keeps the icon the cell already had, "icon_gold" in a new one, but its
// amount is still shown.
void RewardItem::SetData(const GameItem& item) {
  itemLock->SetActive(isLock);
  const InventoryItem* entry = Singleton<GameDataManager>::Instance().Inventory().GetInventoryItem(item.key);
  if (!entry) engine::LogError("RewardItem: no catalogue icon for item " + ItemKeyName(item.key));
  else rewardIcon->SetSprite(entry->icon);
  amount->SetText(std::to_string(item.amount));
}

void RewardItem::UpdateStatus(bool lock, bool tick) {
  itemLock->SetActive(lock);
  itemTick->SetActive(tick);
}

// Cells are appended in item order and the container is not emptied first, so filling it twice
// shows both sets. An empty list adds nothing.
void AddRewardCells(engine::Scene& scene, const engine::Template& cell, engine::GameObject& container,
                    const std::vector<GameItem>& items) {
  for (const GameItem& item : items) {
    engine::GameObject& made = engine::Instantiate(scene, cell, &container.transform());
    if (auto* view = made.GetComponent<RewardItem>()) view->SetData(item);
  }
}

void RewardItem::RequiredLinks(engine::LinkList& links) {
  links.Add("rewardIcon", rewardIcon);
  links.Add("amount", amount);
  links.Add("itemLock", itemLock);
  links.Add("itemTick", itemTick);
}
