/*
 * Turns a popup class name into a live instance and routes the back key to the front window. A
 * first ShowPopup queues its callback under the class name and starts DelayShow, which waits for
 * CreatePopup to look up the catalogue, load the template and instantiate it, and then serves what
 * TakePending returns. The list of opened popups is shared: CreatePopup adds to it, GetOpened
 * answers later requests from it, and TopWindow searches it for Update.
 */
#include "foundation/ui/ui_manager.h"

#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "engine/services/ad_network.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/popup_frame.h"

UIManager& UIManager::AddToScene(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("UIManager");
  object.AddComponent<engine::ui::RectTransform>();
  object.AddComponent<engine::ui::Canvas>().SetSortingOrder(kSortingOrder);
  object.AddComponent<engine::ui::CanvasScaler>().SetScaleWithScreenSize(kPopupCanvasSize, 0.5f);
  engine::GameObject& root = scene.CreateObject("Popups", &object.transform());
  auto& rootRect = root.AddComponent<engine::ui::RectTransform>();
  rootRect.StretchToParent();
  auto& manager = object.AddComponent<UIManager>();
  manager.SetPopupRoot(rootRect);
  return manager;
}

void UIManager::SetPopupRoot(engine::ui::RectTransform& root) {
  popupRectTransform = root.RefAs<engine::ui::RectTransform>();
}

// Marks the catalogue as set even when it is empty, so Awake adds nothing to it. It has to be
// called before Awake to prevent the listing by label; a later call replaces the whole list.
void UIManager::SetCatalogue(UIPopupData catalogue) {
  popupCatalogue = std::move(catalogue);
  catalogueSet_ = true;
}

void UIManager::Awake() {
  Singleton<UIManager>::Awake();
  if (catalogueSet_) return;
  const auto& assets = engine().Get<engine::AssetLoader>().catalogue();
  // The address serves as both key and path, so ShowPopup finds a template only if its address
  // equals the popup's class name.
  for (const engine::CatalogueEntry* entry : assets.AssetsWithLabel(popupPrefabLabel))
    popupCatalogue.Add({entry->key, entry->key});
}

void UIManager::Start() {
  if (preLoad) StartRoutine(PreloadTemplates());
}

Popup* UIManager::TopWindow() const {
  Popup* top = nullptr;
  for (const engine::Ref<Popup>& opened : popupOpeneds) {
    Popup* popup = opened.Get();
    // Passes over destroyed instances, hidden ones, and those that refuse the back key, such as
    // the toast.
    if (!popup || !popup->IsShown() || !popup->ClosesOnBack()) continue;
    // Appear puts a window last among its siblings, so the front one has the highest index.
    if (!top || popup->transform().GetSiblingIndex() > top->transform().GetSiblingIndex()) top = popup;
  }
  return top;
}

void UIManager::Update() {
  if (backKeyClaims_ > 0 || !engine().Get<engine::Input>().GetKeyDown(engine::Key::Escape)) return;
  // A full-screen advertisement covers the windows: the key is its, not theirs.
  if (engine().Get<engine::AdNetwork>().IsShowing()) return;
  // One press reaches one window only, so stacked windows close one at a time from the front.
  if (Popup* top = TopWindow()) top->Back();
}

// The key is taken by value because the routine outlives the call that starts it. The reference
// stays valid because DelayShow owns the Ref and waits for this routine to end. Every failure
// returns with it empty, and DelayShow then drops the waiting requests.
engine::Routine UIManager::CreatePopup(std::string key, engine::Ref<Popup>& made) {
  const PopupAsset* entry = popupCatalogue.GetItem(key);
  if (!entry) {
    engine::LogError("Cannot load Asset: " + key + " (the popup catalogue has no entry for it)");
    co_return;
  }
  const std::string address = entry->path;  // the catalogue may change while the load runs
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<engine::Template>(address);
  co_await engine::WaitFor(handle);
  std::shared_ptr<engine::Template> loaded = handle.Result();
  if (!loaded) {
    engine::LogError("Cannot load Asset: " + key + " from '" + address + "': " + handle.OperationException());
    co_return;
  }
  // Holding the shared pointer keeps the template alive after the handle is gone. Nothing suspends
  // between here and Instantiate, so the last element is still this template there.
  popups.push_back(loaded);
  engine::ui::RectTransform* root = popupRectTransform.Get();
  if (!root) {
    engine::LogError("UIManager: there is no popup root to put '" + key + "' under");
    co_return;
  }
  engine::GameObject& copy = engine::Instantiate(scene(), *popups.back(), &root->transform());
  Popup* popup = copy.GetComponent<Popup>();
  if (!popup) {
    engine::LogError("UIManager: the template '" + address + "' has no popup on its root object");
    co_return;
  }
  // From here on GetOpened finds the instance, so later requests for its class skip the load.
  popupOpeneds.push_back(popup->RefAs<Popup>());
  made = popupOpeneds.back();
}

engine::Routine UIManager::PreloadTemplates() {
  // The catalogue is rebuilt from the templates that load, replacing what Awake or SetCatalogue
  // put there. Until an address has loaded, CreatePopup finds no entry for it.
  popupCatalogue.Clear();
  auto& loader = engine().Get<engine::AssetLoader>();
  auto locations = loader.LoadResourceLocations(popupPrefabLabel);
  co_await engine::WaitFor(locations);
  auto addresses = locations.Result();
  if (!addresses) {
    engine::LogError("UIManager: the popup templates labelled '" + popupPrefabLabel + "' could not be listed");
    co_return;
  }
  engine::LogInfo("UIManager: preloading " + std::to_string(addresses->size()) + " popup template(s)");
  // Loads run one after another, and a failed one is skipped without stopping the rest.
  for (const std::string& address : *addresses) {
    auto handle = loader.LoadAsync<engine::Template>(address);
    co_await engine::WaitFor(handle);
    std::shared_ptr<engine::Template> loaded = handle.Result();
    if (!loaded) continue;  // the loader has logged why
    engine::LogInfo("UIManager: loaded " + address);
    popupCatalogue.Add({address, address});
    popups.push_back(std::move(loaded));
  }
}

// Moves the requests out and erases the key. After a failed load this lets the next ShowPopup
// count as the first again and start a new attempt; a key left behind would make it wait for a
// routine that has already ended.
std::vector<UIManager::PendingShow> UIManager::TakePending(const std::string& key) {
  std::vector<PendingShow> waiting;
  auto it = pending_.find(key);
  if (it == pending_.end()) return waiting;
  waiting = std::move(it->second);
  pending_.erase(it);
  return waiting;
}

void UIManager::ReportWrongType(const std::string& key, Popup& made) {
  // Popup has virtual methods, so typeid on the reference names the class actually made, not
  // Popup.
  engine::LogError("UIManager: the template listed as '" + key + "' made a " + engine::SimpleTypeName(typeid(made)) +
                   "; the requests for " + key + " are dropped");
}
