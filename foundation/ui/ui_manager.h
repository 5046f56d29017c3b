#pragma once
// Opens the game's windows by class. The first request for a popup class loads its template by
// address (the catalogue maps the class name to it), makes the one instance under the popup root
// and keeps it; later requests show that instance again. Every request shows the popup (Appear)
// and then runs its callback with it. Requests made while the class's first instance is still
// being made wait for it: one instance is made, and each waiting request is then served in the
// order it came.
//
// Templates are assets: each popup class registers a template builder with the asset loader and
// lists it in a catalogue file under its class name, labelled "Popup" (the foundation's own are in
// data/catalog/popups.json; each screen's file lists its own), for instance
//   {"address": "PopupSettings", "builder": "PopupSettings", "labels": ["Popup"]}
// The popups draw on the manager's canvas (sorting order 100), above the screens' canvases.
//
//   Singleton<UIManager>::Instance().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti("Not enough Gem!"); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/time/routine.h"
#include "foundation/core/singleton.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/ui_popup_data.h"

namespace engine {
class Scene;
struct Template;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kPopupLabel = "Popup";
  // Above the screens' canvases, below the full-screen advertisement.
  static constexpr int kSortingOrder = 100;

  UIManager() = default;

  // The manager as the game scene holds it: an overlay canvas above the screens with the popup
  // root "Popups" stretched over it.
  static UIManager& AddToScene(engine::Scene& scene);

  // Editor value: run the preload path when first enabled.
  bool preLoad = false;

  // Without a catalogue set, the manager lists every asset labelled "Popup" under its own
  // address.
  void SetPopupRoot(engine::ui::RectTransform& root);
  void SetCatalogue(UIPopupData catalogue);

  template <typename T>
  void ShowPopup(std::function<void(T&)> callback = {}) {
    static_assert(std::is_base_of_v<Popup, T>, "ShowPopup opens popups");
    if (T* shown = GetOpened<T>()) {
      shown->Appear();
      if (callback) callback(*shown);
      return;
    }
    const std::string key = engine::SimpleTypeName(typeid(T));
    auto [waiting, first] = pending_.try_emplace(key);
    waiting->second.push_back([callback = std::move(callback)](Popup& popup) {
      if (callback) callback(static_cast<T&>(popup));
    });
    if (first) StartRoutine(DelayShow<T>(key));
  }

  // While a screen above the windows takes the back key for itself (a mini-game), Esc leaves the
  // windows behind it alone. Counted: each claim is released once.
  void ClaimBackKey() { ++backKeyClaims_; }
  void ReleaseBackKey() {
    if (backKeyClaims_ > 0) --backKeyClaims_;
  }

  // The instance of T made so far, or null.
  template <typename T>
  T* GetOpened() const {
    for (const engine::Ref<Popup>& opened : popupOpeneds)
      if (T* popup = dynamic_cast<T*>(opened.Get())) return popup;
    return nullptr;
  }

  const UIPopupData& catalogue() const { return popupCatalogue; }
  engine::ui::RectTransform* popupRoot() const { return popupRectTransform.Get(); }
  // The instances made, in the order they were made.
  const std::vector<engine::Ref<Popup>>& opened() const { return popupOpeneds; }
  // The shown window in front of the others, or null.
  Popup* TopWindow() const;
  // The templates loaded so far (one per popup made, plus the preloaded ones).
  size_t loadedTemplateCount() const { return popups.size(); }

 protected:
  // Lists the labelled popup templates when no catalogue was set.
  void Awake() override;
  // First enable: the preload path, when asked for.
  void Start() override;
  // Esc (a phone's back button) closes the top window; with none shown it does nothing.
  void Update() override;

 private:
  int backKeyClaims_ = 0;
  using PendingShow = std::function<void(Popup&)>;

  template <typename T>
  engine::Routine DelayShow(std::string key) {
    engine::Ref<Popup> made;
    co_await CreatePopup(key, made);
    std::vector<PendingShow> waiting = TakePending(key);
    if (!made) co_return;
    T* popup = dynamic_cast<T*>(made.Get());
    if (!popup) {
      ReportWrongType(key, *made);
      co_return;
    }
    for (PendingShow& show : waiting) {
      popup->Appear();
      show(*popup);
    }
  }

  // Loads the class's template and makes its instance under the popup root; `made` stays empty
  // (with an error logged) when it cannot.
  engine::Routine CreatePopup(std::string key, engine::Ref<Popup>& made);
  engine::Routine PreloadTemplates();
  std::vector<PendingShow> TakePending(const std::string& key);
  static void ReportWrongType(const std::string& key, Popup& made);

  std::string popupPrefabLabel = kPopupLabel;
  UIPopupData popupCatalogue;
  bool catalogueSet_ = false;
  engine::Ref<engine::ui::RectTransform> popupRectTransform;
  std::vector<std::shared_ptr<engine::Template>> popups;
  std::vector<engine::Ref<Popup>> popupOpeneds;
  std::map<std::string, std::vector<PendingShow>> pending_;  // by class name, while its first instance is made
};
