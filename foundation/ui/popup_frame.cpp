#include "foundation/ui/popup_frame.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/popup.h"

namespace {

engine::GameObject& StretchedChild(engine::Scene& scene, engine::Transform* parent, const std::string& name) {
  engine::GameObject& object = scene.CreateObject(name, parent);
  object.AddComponent<engine::ui::RectTransform>().StretchToParent();
  return object;
}

}  // namespace

PopupFrame BuildPopupFrame(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           engine::Vector2 panelSize) {
  engine::GameObject& root = StretchedChild(scene, parent, name);
  engine::GameObject& content = StretchedChild(scene, &root.transform(), "Content");
  engine::GameObject& blocker = StretchedChild(scene, &content.transform(), "Blocker");
  blocker.AddComponent<engine::ui::Image>().SetSprite("ui_blocker");
  engine::GameObject& panel = scene.CreateObject("Panel", &content.transform());
  panel.AddComponent<engine::ui::RectTransform>().SetSizeDelta(panelSize);
  panel.AddComponent<engine::ui::Image>().SetSprite("ui_panel");
  return PopupFrame{root, content, blocker, panel};
}

void LinkPopup(Popup& popup, const PopupFrame& frame) { popup.SetContent(frame.content); }

engine::ui::Button& AddCloseButton(engine::Scene& scene, engine::GameObject& panel, Popup& popup) {
  engine::GameObject& object = scene.CreateObject("BtnClose", &panel.transform());
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({64.0f, 64.0f});
  rect.SetAnchoredPosition({-16.0f, -16.0f});
  object.AddComponent<engine::ui::Image>().SetSprite("ui_close");
  auto& button = object.AddComponent<engine::ui::Button>();
  button.onClick.Subscribe(popup, [&popup] { popup.Disappear(); });
  return button;
}
