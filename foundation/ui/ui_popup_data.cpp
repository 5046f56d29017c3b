/*
 * Finds an entry by scanning in order for an exact key match.
 */
#include "foundation/ui/ui_popup_data.h"

const PopupAsset* UIPopupData::GetItem(const std::string& name) const {
  for (const PopupAsset& asset : popupAssets)
    if (asset.key == name) return &asset;
  return nullptr;
}
