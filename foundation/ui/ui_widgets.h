#pragma once
// Small builders the screens and windows share, so each layout reads as a list of parts.
#include <string>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Dropdown;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

namespace widgets {

// An element anchored at `anchor` (both corners) with its pivot there too.
engine::GameObject& Element(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
engine::GameObject& Stretched(engine::Scene& scene, engine::Transform& parent, const std::string& name);
engine::ui::Image& AddImage(engine::GameObject& object, const std::string& sprite);
engine::ui::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize, bool bold = false);
// An element with a label child "Text" covering it.
engine::ui::Text& Label(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, const std::string& text, float fontSize,
                        bool bold = false);
// A button with its sprite and a caption child "Text".
engine::ui::Button& TextButton(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                               const std::string& caption, float fontSize);

// A read-only bar: a whole-number slider with a back and a fill ("Fill Area/Fill").
engine::ui::Slider& Bar(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, const std::string& fillSprite = "ui_bar_fill");
// A whole-number slider the player drags: a bar with a knob ("Handle Slide Area/Handle").
engine::ui::Slider& DragSlider(engine::Scene& scene, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
// A drop-down box with its caption "Label".
engine::ui::Dropdown& DropdownBox(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize);

}  // namespace widgets
