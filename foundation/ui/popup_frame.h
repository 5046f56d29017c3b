#pragma once
// What every window template is built on: a root stretched over the popup root, its content
// (what showing and hiding switch), a full-screen modal blocker inside the content so that a
// shown window takes every touch meant for the screens behind it, and the window's panel.
#include <string>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}

class Popup;

// The popup canvas's reference size (UIManager's canvas scaler): windows are laid out in it.
inline constexpr engine::Vector2 kPopupCanvasSize{540.0f, 960.0f};

struct PopupFrame {
  engine::GameObject& root;     // carries the popup component; named as the popup's class
  engine::GameObject& content;  // "Content": the blocker and the panel
  engine::GameObject& blocker;  // "Content/Blocker"
  engine::GameObject& panel;    // "Content/Panel", centred
};

PopupFrame BuildPopupFrame(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           engine::Vector2 panelSize);

// Points the popup at the frame's content.
void LinkPopup(Popup& popup, const PopupFrame& frame);

// "BtnClose" at the panel's top-right corner, moved in as far as it takes to lie wholly on the
// canvas for a panel as wide or tall as the screen; a click hides the popup through Disappear.
engine::ui::Button& AddCloseButton(engine::Scene& scene, engine::GameObject& panel, Popup& popup);
// The same button with no action, for a window that wires its close itself when it starts.
engine::ui::Button& AddUnwiredCloseButton(engine::Scene& scene, engine::GameObject& panel);
