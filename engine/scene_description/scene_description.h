#pragma once
// A level as data: a tree of scene objects, each with its name, tag, layer and active flag
// exactly as authored, a pose, and optionally a sprite, a 2D body, colliders, revolute joints and
// component blocks (a game's own components, by type name, with their parameters). Named object
// trees under "templates" are made on request (a hive's bee). The reader (scene_reader.h) checks
// a file whole before anything is built; the builder (scene_builder.h) makes the objects.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/physics2d.h"

namespace engine::scene_description {

struct SpriteDesc {
  std::string image;  // a sprite name of data/sprites
  Vector2 size{1.0f, 1.0f};  // world units
  Color color = Color::White();
  std::string sortingLayer = "Default";
  int order = 0;
};

struct BodyDesc {
  physics2d::BodyType type = physics2d::BodyType::Static;
  float gravityScale = 1.0f;
  bool fixedRotation = false;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool bullet = false;
};

struct ColliderDesc {
  physics2d::Shape shape;  // in the object's own frame
  bool isTrigger = false;
  physics2d::Material material;
};

struct JointDesc {
  std::string connected;  // path from the scene root ("Rope/Link3"); its object has a body
  Vector2 anchor;         // in this object's frame
  Vector2 connectedAnchor;  // in the connected object's frame
  bool collideConnected = false;
};

// A component block's parameters: numbers, flags, texts and lists of numbers.
using ParamValue = std::variant<double, bool, std::string, std::vector<double>>;

struct ComponentDesc {
  std::string type;
  std::map<std::string, ParamValue> params;

  double Number(const std::string& key, double fallback) const;
  bool Flag(const std::string& key, bool fallback) const;
  std::string Text(const std::string& key, const std::string& fallback = "") const;
};

struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector2 position;  // local to the parent
  float z = 0.0f;
  float rotation = 0.0f;  // degrees about z
  std::optional<SpriteDesc> sprite;
  // A collider on an object without a body belongs to the nearest body above it, else to a
  // static body of its own object.
  std::optional<BodyDesc> body;
  std::vector<ColliderDesc> colliders;
  std::vector<JointDesc> joints;  // needs a body on this object
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
};

struct SceneDesc {
  std::vector<ObjectDesc> objects;             // the roots, under the scene's root object
  std::map<std::string, ObjectDesc> templates;  // made on request
};

}  // namespace engine::scene_description
