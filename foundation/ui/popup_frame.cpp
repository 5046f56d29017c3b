/*
 * Assembles the object tree that windows share and hands back references to its four objects. A
 * window's builder calls BuildPopupFrame first, adds its own popup component to the root, passes
 * both to LinkPopup, and then hangs its widgets on the panel. The close-button functions read the
 * panel's RectTransform, so they need a panel that already has its final size.
 */
#include "foundation/ui/popup_frame.h"

#include <algorithm>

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
  // Created before the panel, so it lies behind it: among siblings the later one is in front. In
  // the other order the blocker would cover the panel's own buttons.
  engine::GameObject& blocker = StretchedChild(scene, &content.transform(), "Blocker");
  blocker.AddComponent<engine::ui::Image>().SetSprite("ui_blocker");
  engine::GameObject& panel = scene.CreateObject("Panel", &content.transform());
  panel.AddComponent<engine::ui::RectTransform>().SetSizeDelta(panelSize);
  panel.AddComponent<engine::ui::Image>().SetSprite("ui_panel");
  return PopupFrame{root, content, blocker, panel};
}

void LinkPopup(Popup& popup, const PopupFrame& frame) { popup.SetContent(frame.content); }

engine::ui::Button& AddCloseButton(engine::Scene& scene, engine::GameObject& panel, Popup& popup) {
  engine::ui::Button& button = AddUnwiredCloseButton(scene, panel);
  button.onClick.Subscribe(popup, [&popup] { popup.Disappear(); });
  return button;
}

engine::ui::Button& AddUnwiredCloseButton(engine::Scene& scene, engine::GameObject& panel) {
  engine::GameObject& object = scene.CreateObject("BtnClose", &panel.transform());
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  constexpr float kSide = 64.0f, kInset = 16.0f, kCanvasMargin = 4.0f;
  rect.SetSizeDelta({kSide, kSide});
  // A centred panel's corner button reaches kSide / 2 - kInset past the panel's edge.
  const engine::Vector2 half = panel.GetComponent<engine::ui::RectTransform>()->sizeDelta() * 0.5f;
  // The inset is measured from the panel's corner to the button's centre. On the 540-wide canvas a
  // 480-wide panel gives 240 + 32 - 16 - 266 = -10, so the inset stays 16. A 540-wide panel gives
  // 270 + 32 - 16 - 266 = 20, so it becomes 36 and the button ends 4 units inside the canvas.
  auto inset = [&](float panelHalf, float canvasHalf) {
    const float overhang = panelHalf + kSide * 0.5f - kInset - (canvasHalf - kCanvasMargin);
    return kInset + std::max(0.0f, overhang);
  };
  rect.SetAnchoredPosition({-inset(half.x, kPopupCanvasSize.x * 0.5f), -inset(half.y, kPopupCanvasSize.y * 0.5f)});
  object.AddComponent<engine::ui::Image>().SetSprite("ui_close");
  return object.AddComponent<engine::ui::Button>();
}
