/*
 * Registers three popup templates with the asset loader under fixed names, which must stay equal
 * to those the popup catalogue uses.
 */
#include "foundation/ui/foundation_popups.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/template.h"
#include "foundation/ui/popup_confirm_yes_no.h"
#include "foundation/ui/popup_shop.h"
#include "foundation/ui/toast.h"

void RegisterFoundationPopups(engine::AssetLoader& loader) {
  loader.RegisterTemplate("Toast", Toast::MakeTemplate());
  loader.RegisterTemplate("PopupConfirmYesNo", PopupConfirmYesNo::MakeTemplate());
  loader.RegisterTemplate("PopupShop", PopupShop::MakeTemplate());
}
