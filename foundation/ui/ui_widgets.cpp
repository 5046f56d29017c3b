/*
 * Helpers that build common widgets in code, layered so that the larger ones reuse the smaller.
 * Element and Stretched create a placed object, AddImage and AddLabel put a graphic on it, and the
 * rest combine these into labels, buttons, bars, sliders and dropdowns. Each returns the object or
 * component the caller goes on to configure, already attached under the given parent.
 */
#include "foundation/ui/ui_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace widgets {

// One value serves as both anchors and pivot, so the position is the offset between matching
// points of the element and its parent. With anchor {1, 1} and position {-8, -8}, the element's
// top-right corner lies 8 units in from the parent's top-right corner.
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
  // Labels take no touches, so a press on a button's caption reaches the button beneath it.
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
  // The button's graphic is its own background image, so the image has to be added first.
  button.SetTargetGraphic(&image);
  // The caption is a separate child stretched over the button, so it follows the button's size and
  // is centred in it.
  AddLabel(Stretched(scene, object.transform(), "Text"), caption, fontSize, true);
  return button;
}

// Builds a slider for display only: it cannot be dragged, its images take no touches, and its
// value moves in whole steps. The caller sets the range and value on the returned slider.
engine::ui::Slider& Bar(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, const std::string& fillSprite) {
  engine::GameObject& bar = Element(scene, parent, name, anchor, position, size);
  AddImage(bar, "ui_bar_back").SetRaycastTarget(false);
  // The fill sits inside an area stretched over the bar, so the slider sizes the fill against the
  // bar's full extent.
  engine::GameObject& area = Stretched(scene, bar.transform(), "Fill Area");
  engine::GameObject& fill = Stretched(scene, area.transform(), "Fill");
  AddImage(fill, fillSprite).SetRaycastTarget(false);
  auto& slider = bar.AddComponent<engine::ui::Slider>();
  slider.SetFillRect(fill.GetComponent<engine::ui::RectTransform>());
  slider.SetInteractable(false);
  slider.SetWholeNumbers(true);
  return slider;
}

// Starts from a display bar, adds a knob, and turns interaction back on. The whole-number steps
// set by Bar stay in force, so dragging moves between integers unless the caller changes that.
engine::ui::Slider& DragSlider(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
  engine::ui::Slider& slider = Bar(scene, parent, name, anchor, position, size);
  // Added after the fill area, so the knob lies in front of the fill.
  engine::GameObject& area = Stretched(scene, slider.transform(), "Handle Slide Area");
  engine::GameObject& handle = scene.CreateObject("Handle", &area.transform());
  auto& rect = handle.AddComponent<engine::ui::RectTransform>();
  // The knob is a square 16 units larger than the bar's height, so it stands out by 8 above and
  // below: a bar 24 high gets a knob of 40.
  rect.SetSizeDelta({size.y + 16.0f, size.y + 16.0f});
  AddImage(handle, "ui_knob");
  slider.SetHandleRect(&rect);
  // Undoes the setting made by Bar; without this the knob would show but could not be dragged.
  slider.SetInteractable(true);
  return slider;
}

// Builds the closed box of a dropdown, with a caption and an arrow, and passes on the sizes for
// its list items. No options are added here; that is left to the caller.
engine::ui::Dropdown& DropdownBox(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize) {
  engine::GameObject& box = Element(scene, parent, name, anchor, position, size);
  auto& image = AddImage(box, "ui_dropdown");
  auto& dropdown = box.AddComponent<engine::ui::Dropdown>();
  dropdown.SetTargetGraphic(&image);
  // List items take the box's own height and font size, so the open list matches the closed box.
  dropdown.itemHeight = size.y;
  dropdown.itemFontSize = fontSize;
  engine::GameObject& caption = Stretched(scene, box.transform(), "Label");
  // The caption starts empty and is handed to the dropdown below as its caption text.
  auto& text = AddLabel(caption, "", fontSize, true);
  text.SetColor(engine::Color::FromBytes(28, 36, 56));
  dropdown.SetCaptionText(&text);
  // The arrow is a square as high as the box, held 8 units in from its right edge: in a box 200 by
  // 40 it covers 152 to 192 across. Its glyph is drawn at 0.8 of the caption's size, so 30 becomes
  // 24.
  AddLabel(Element(scene, box.transform(), "Arrow", {1.0f, 0.5f}, {-8.0f, 0.0f}, {size.y, size.y}), "▼", fontSize * 0.8f)
      .SetColor(engine::Color::FromBytes(28, 36, 56));
  return dropdown;
}

}  // namespace widgets
