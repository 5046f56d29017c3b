/*
 * Raises OnAddItem on a button click and rewrites the amount when a matching item changes; unset
 * links are skipped.
 */
#include "foundation/ui/item_amount_ui.h"

#include "foundation/data/number_text.h"

void ItemAmountUI::Start() {
  if (btnAdd) btnAdd->onClick.Subscribe(this, &ItemAmountUI::RaiseAddItem);
}

void ItemAmountUI::OnItemChange(const GameItem& item) {
  if (item.key != itemKey || !txtAmount) return;
  txtAmount->SetText(FormatInt(item.amount));
}
