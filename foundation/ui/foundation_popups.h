#pragma once
// The popups the foundation ships (Toast, PopupConfirmYesNo, PopupShop): their templates, by
// class name, for the catalogue entries of data/catalog/popups.json.
namespace engine {
class AssetLoader;
}

void RegisterFoundationPopups(engine::AssetLoader& loader);
