/*
 * Fills an icon and an amount text from an item; the GameItem overload runs the other two methods,
 * and a widget that is not set is skipped.
 */
#include "foundation/ui/price_ui.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/number_text.h"

void PriceUI::Init(ItemKey key) {
  if (!icon) return;
  const InventoryItem* entry = Singleton<GameDataManager>::Instance().Inventory().GetInventoryItem(key);
  if (!entry) {
    engine::LogError("PriceUI: the item catalogue has no entry for " + ItemKeyName(key));
    // Clears the icon, so a failed lookup does not leave the previous item's picture beside the
    // new amount.
    icon->SetSprite(static_cast<const engine::render::Sprite*>(nullptr));
    return;
  }
  icon->SetSprite(entry->icon);
}

void PriceUI::UpdateValue(int amount) {
  if (txtAmount) txtAmount->SetText(FormatInt(amount));
}

void PriceUI::UpdateValue(const GameItem& item) {
  Init(item.key);
  UpdateValue(engine::mathf::ClampCast<int>(item.amount));
}
