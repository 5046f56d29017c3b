#pragma once
// The modal panel of a game's board (pause, win, lose): a cover that takes every tap meant for
// what lies below, and a box in the middle with its title along the top. Built hidden; the game
// shows it.
#include <string>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Communication {

// The panel's cover, "`name`", over the whole of `parent`; its "Box" of `size` holds the title
// `titleDrop` below the box's top edge, in bold at `titleSize`.
engine::GameObject& AddModalPanel(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                  engine::Vector2 size, const std::string& title, float titleDrop, float titleSize);

// The box of a panel AddModalPanel built, where its lines and buttons go.
engine::Transform& PanelBox(engine::GameObject& panel);

}  // namespace Communication
