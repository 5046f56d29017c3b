#pragma once
// Reading a scene description from JSON, checked whole: a file that is not well formed, has a
// field of the wrong kind or out of range, a collider Box2D could not take, a joint to an object
// that is not there or has no body, or a component block the game does not know, is refused with
// what and where ("objects[2].children[0].colliders[1]: radius must be above 0").
//
//   {
//     "objects": [
//       {"name": "Dog", "tag": "Dog", "layer": 0, "active": true,
//        "position": [0, 2], "z": 0, "rotation": 0,
//        "sprite": {"image": "doggy_dog", "size": [1, 1], "color": [1, 1, 1, 1],
//                   "sortingLayer": "MiniGame", "order": 10},
//        "body": {"type": "dynamic", "gravityScale": 1, "fixedRotation": false,
//                 "linearDamping": 0, "angularDamping": 0.05, "bullet": false},
//        "colliders": [
//          {"shape": "circle", "radius": 0.5, "offset": [0, 0]},
//          {"shape": "box", "size": [1, 2], "offset": [0, 0], "angle": 0},
//          {"shape": "polygon", "points": [[0, 0], [1, 0], [0, 1]]},
//          {"shape": "edge", "points": [[0, 0], [4, 0]]},
//          {"shape": "chain", "points": [[0, 0], [4, 0], [4, 4]], "loop": false}
//        ],                       // each may add "trigger", "friction", "bounciness", "density"
//        "joints": [{"type": "revolute", "connected": "Anchor", "anchor": [0, 0.5],
//                    "connectedAnchor": [0, 0], "collideConnected": false}],
//        "components": [{"type": "Doghead"}],
//        "children": []}
//     ],
//     "templates": {"Bee": {"name": "Bee", ...}}
//   }
//
// Every field but "name" (and a shape's sizes) may be left out and takes the default of
// scene_description.h. Names must be unique among siblings, so that paths name one object.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/scene_description/scene_description.h"

namespace engine::scene_description {

// The component blocks a game knows: per type, each parameter and its kind. A block of another
// type, or a parameter not listed or of another kind, is refused.
enum class ParamKind { Number, Flag, Text, Numbers };
using ComponentSchemas = std::map<std::string, std::map<std::string, ParamKind>>;

// Limits that keep a hostile file from costing more than a level could need.
inline constexpr int kMaxSceneDepth = 16;
inline constexpr int kMaxSceneObjects = 2000;
inline constexpr size_t kMaxShapePoints = 256;

std::optional<SceneDesc> ReadScene(const std::string& text, const ComponentSchemas& schemas, std::string& error);

}  // namespace engine::scene_description
