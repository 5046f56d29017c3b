#include "foundation/ui/ui_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace widgets {

engine::GameObject& Element(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::GameObject& Stretched(engine::Scene& scene, engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<engine::ui::RectTransform>().StretchToParent();
  return object;
}

engine::ui::Image& AddImage(engine::GameObject& object, const std::string& sprite) {
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetSprite(sprite);
  return image;
}

engine::ui::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize, bool bold) {
  auto& label = object.AddComponent<engine::ui::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetBold(bold);
  label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label.SetRaycastTarget(false);
  return label;
}

engine::ui::Text& Label(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, const std::string& text, float fontSize, bool bold) {
  return AddLabel(Element(scene, parent, name, anchor, position, size), text, fontSize, bold);
}

engine::ui::Button& TextButton(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                               const std::string& caption, float fontSize) {
  engine::GameObject& object = Element(scene, parent, name, anchor, position, size);
  auto& image = AddImage(object, sprite);
  auto& button = object.AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&image);
  AddLabel(Stretched(scene, object.transform(), "Text"), caption, fontSize, true);
  return button;
}

}  // namespace widgets
