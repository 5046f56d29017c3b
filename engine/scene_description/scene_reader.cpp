/*
 * Checks a JSON text and turns it into a scene description, or into one message saying where the
 * first fault is. ReadScene parses the text and hands it to a Reader, which descends through
 * objects, sprites, bodies, colliders, joints and components and fills the description as it goes.
 * A helper that fails records the fault and returns false, and its callers pass the false straight
 * up. Joint paths are checked in a second walk, since a joint may name an object that comes later
 * in the file; that walk must meet joints in reading order. The accessors at the top read
 * component parameters back out by kind.
 */
#include "engine/scene_description/scene_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/json/json_reader.h"

namespace engine::scene_description {

// Gives the fallback both when the key is missing and when its value is of another kind; nothing
// is converted, so a flag is not read as 0 or 1.
double ComponentDesc::Number(const std::string& key, double fallback) const {
  auto it = params.find(key);
  return it != params.end() && std::holds_alternative<double>(it->second) ? std::get<double>(it->second) : fallback;
}
bool ComponentDesc::Flag(const std::string& key, bool fallback) const {
  auto it = params.find(key);
  return it != params.end() && std::holds_alternative<bool>(it->second) ? std::get<bool>(it->second) : fallback;
}
std::string ComponentDesc::Text(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it != params.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                  : fallback;
}

namespace {

using physics2d::BodyType;

// A fault found while reading: where it is and what is wrong.
struct Fault {
  // An empty `where` marks a fault of the document as a whole.
  std::string where, what;
};

// Serves one document: the fault, the object count and the joint places build up during a read and
// are not reset.
class Reader {
 public:
  explicit Reader(const ComponentSchemas& schemas) : schemas_(schemas) {}

  std::optional<SceneDesc> Read(const JsonValue& doc) {
    if (!doc.is_object()) return Fail("", "the scene must be a JSON object");
    // Unknown names are refused here and in the blocks below, so a misspelt optional field is
    // reported instead of quietly taking its default.
    for (const auto& [key, value] : doc.items())
      if (key != "objects" && key != "templates") return Fail("", "unknown field \"" + key + "\"");
    SceneDesc scene;
    const JsonValue* objects = doc.contains("objects") ? &doc["objects"] : nullptr;
    if (!objects || !objects->is_array()) return Fail("", "\"objects\" must be an array");
    // The joint check runs only when all scene objects have been read, because a path may point
    // forward in the file.
    if (!ReadChildren(*objects, "objects", 1, scene.objects) || !CheckJoints(scene)) return std::nullopt;
    if (doc.contains("templates")) {
      const JsonValue& t = doc["templates"];
      if (!t.is_object()) return Fail("templates", "must be an object of named objects");
      for (const auto& [name, value] : t.items()) {
        ObjectDesc obj;
        // A template's root starts again at depth 1, but its objects count toward the same total
        // as the scene's. Its joints are checked at once, before the next template is read.
        if (!ReadObject(value, "templates." + name, 1, obj) || !CheckTemplateJoints(obj)) return std::nullopt;
        // The key under "templates" is what the template is found by; the object's own name is
        // read separately and need not match it.
        scene.templates.emplace(name, std::move(obj));
      }
    }
    return scene;
  }

  // Has a meaning only after a failed read.
  std::string Error() const { return fault_.where.empty() ? fault_.what : fault_.where + ": " + fault_.what; }

 private:
  // Returns nullopt so that a function with an optional result can report and leave in one
  // statement; Bad does the same for functions returning bool.
  std::nullopt_t Fail(std::string where, std::string what) {
    // The first fault wins, so a later report cannot replace the most exact place.
    if (fault_.what.empty()) fault_ = {std::move(where), std::move(what)};
    return std::nullopt;
  }
  bool Bad(const std::string& where, const std::string& what) {
    Fail(where, what);
    return false;
  }

  // Reads a field into `out` when present; false (with the fault) when it is of the wrong kind.
  bool Float(const JsonValue& obj, const char* key, const std::string& where, float& out) {
    // An absent field is a success and leaves `out` alone, which is how the defaults of the
    // description structs survive.
    if (!obj.contains(key)) return true;
    std::string err;
    auto v = ReadFloat(obj[key], &err);
    // The error text is empty when the value converted but is not finite, hence the wording chosen
    // here.
    if (!v || !std::isfinite(*v)) return Bad(where, std::string("\"") + key + "\": " + (err.empty() ? "not finite" : err));
    out = *v;
    return true;
  }
  bool Int(const JsonValue& obj, const char* key, const std::string& where, int& out) {
    if (!obj.contains(key)) return true;
    std::string err;
    auto v = ReadInt32(obj[key], &err);
    if (!v) return Bad(where, std::string("\"") + key + "\": " + err);
    out = *v;
    return true;
  }
  bool Bool(const JsonValue& obj, const char* key, const std::string& where, bool& out) {
    if (!obj.contains(key)) return true;
    std::string err;
    auto v = ReadBool(obj[key], &err);
    if (!v) return Bad(where, std::string("\"") + key + "\": " + err);
    out = *v;
    return true;
  }
  bool String(const JsonValue& obj, const char* key, const std::string& where, std::string& out) {
    if (!obj.contains(key)) return true;
    if (!obj[key].is_string()) return Bad(where, std::string("\"") + key + "\" must be a string");
    out = obj[key].get<std::string>();
    return true;
  }
  bool Vec(const JsonValue& v, const std::string& where, Vector2& out) {
    if (!v.is_array() || v.size() != 2) return Bad(where, "must be [x, y]");
    float xy[2];
    for (int i = 0; i < 2; ++i) {
      auto f = ReadFloat(v[static_cast<size_t>(i)]);
      if (!f || !std::isfinite(*f)) return Bad(where, "must hold two finite numbers");
      xy[i] = *f;
    }
    // Written only after both numbers pass, so a failure leaves `out` unchanged.
    out = {xy[0], xy[1]};
    return true;
  }
  bool VecField(const JsonValue& obj, const char* key, const std::string& where, Vector2& out) {
    return !obj.contains(key) || Vec(obj[key], where + ".\"" + key + "\"", out);
  }
  // Unlike the field readers above, this one requires its field. It caps the number of points
  // before reading them but sets no minimum; each shape checks its own.
  bool Points(const JsonValue& obj, const std::string& where, std::vector<Vector2>& out) {
    if (!obj.contains("points") || !obj["points"].is_array()) return Bad(where, "\"points\" must be an array of [x, y]");
    const JsonValue& pts = obj["points"];
    if (pts.size() > kMaxShapePoints) return Bad(where, "too many points");
    for (size_t i = 0; i < pts.size(); ++i) {
      Vector2 p;
      if (!Vec(pts[i], where + ".points[" + std::to_string(i) + "]", p)) return false;
      out.push_back(p);
    }
    return true;
  }
  bool Known(const JsonValue& obj, const std::string& where, std::initializer_list<const char*> keys) {
    for (const auto& [key, value] : obj.items()) {
      bool known = false;
      // The key is a std::string, so this compares text and not pointers.
      for (const char* k : keys) known = known || key == k;
      if (!known) return Bad(where, "unknown field \"" + key + "\"");
    }
    return true;
  }

  // Extends the place with the index, so the second child of the first root is reported as
  // "objects[0].children[1]".
  bool ReadChildren(const JsonValue& list, const std::string& where, int depth, std::vector<ObjectDesc>& out) {
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
      ObjectDesc obj;
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (!ReadObject(list[i], at, depth, obj)) return false;
      // Comes after ReadObject because that is what fills in the name. Only siblings are compared;
      // the same name may appear elsewhere in the tree.
      if (!names.insert(obj.name).second) return Bad(at, "a sibling is already named \"" + obj.name + "\"");
      out.push_back(std::move(obj));
    }
    return true;
  }

  // Reads an object's joints before its children. The joint check walks the tree in the same
  // order, so the two must be changed together.
  bool ReadObject(const JsonValue& v, const std::string& where, int depth, ObjectDesc& obj) {
    // Tested before anything else to bound the recursion: roots are at depth 1, so depth 16 is
    // accepted and 17 refused.
    if (depth > kMaxSceneDepth) return Bad(where, "objects nest too deep");
    // Counts scene and template objects together; the 2000th is accepted and the 2001st refused.
    if (++objectCount_ > kMaxSceneObjects) return Bad(where, "too many objects");
    if (!v.is_object()) return Bad(where, "must be an object");
    if (!Known(v, where, {"name", "tag", "layer", "active", "position", "z", "rotation", "sprite", "body", "colliders",
                          "joints", "components", "children"}))
      return false;
    if (!v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty())
      return Bad(where, "\"name\" must be a non-empty string");
    obj.name = v["name"].get<std::string>();
    // The slash separates the parts of a joint's path, so an object with one in its name could not
    // be reached.
    if (obj.name.find('/') != std::string::npos) return Bad(where, "a name cannot hold '/'");
    if (!String(v, "tag", where, obj.tag) || !Int(v, "layer", where, obj.layer) || !Bool(v, "active", where, obj.active) ||
        !VecField(v, "position", where, obj.position) || !Float(v, "z", where, obj.z) ||
        !Float(v, "rotation", where, obj.rotation))
      return false;
    if (!physics2d::IsValidLayer(obj.layer)) return Bad(where, "\"layer\" must be 0..31");
    if (v.contains("sprite") && !ReadSprite(v["sprite"], where + ".sprite", obj)) return false;
    // Must stay ahead of the joints, whose check looks at whether obj.body is set.
    if (v.contains("body") && !ReadBody(v["body"], where + ".body", obj)) return false;
    if (v.contains("colliders")) {
      const JsonValue& list = v["colliders"];
      if (!list.is_array()) return Bad(where, "\"colliders\" must be an array");
      for (size_t i = 0; i < list.size(); ++i)
        if (!ReadCollider(list[i], where + ".colliders[" + std::to_string(i) + "]", obj)) return false;
    }
    if (v.contains("joints")) {
      const JsonValue& list = v["joints"];
      if (!list.is_array()) return Bad(where, "\"joints\" must be an array");
      // An empty joint list is accepted on an object without a body.
      if (!list.empty() && !obj.body) return Bad(where, "a joint needs a body on its object");
      for (size_t i = 0; i < list.size(); ++i)
        if (!ReadJoint(list[i], where + ".joints[" + std::to_string(i) + "]", obj)) return false;
    }
    if (v.contains("components")) {
      const JsonValue& list = v["components"];
      if (!list.is_array()) return Bad(where, "\"components\" must be an array");
      for (size_t i = 0; i < list.size(); ++i)
        if (!ReadComponent(list[i], where + ".components[" + std::to_string(i) + "]", obj)) return false;
    }
    if (v.contains("children")) {
      if (!v["children"].is_array()) return Bad(where, "\"children\" must be an array");
      if (!ReadChildren(v["children"], where + ".children", depth + 1, obj.children)) return false;
    }
    return true;
  }

  bool ReadSprite(const JsonValue& v, const std::string& where, ObjectDesc& obj) {
    if (!v.is_object()) return Bad(where, "must be an object");
    if (!Known(v, where, {"image", "size", "color", "sortingLayer", "order"})) return false;
    SpriteDesc s;
    if (!v.contains("image") || !v["image"].is_string() || v["image"].get<std::string>().empty())
      return Bad(where, "\"image\" must name a sprite");
    s.image = v["image"].get<std::string>();
    if (!VecField(v, "size", where, s.size) || !String(v, "sortingLayer", where, s.sortingLayer) ||
        !Int(v, "order", where, s.order))
      return false;
    if (!(s.size.x > 0.0f && s.size.y > 0.0f)) return Bad(where, "\"size\" must be above 0");
    if (v.contains("color")) {
      const JsonValue& c = v["color"];
      if (!c.is_array() || (c.size() != 3 && c.size() != 4)) return Bad(where, "\"color\" must be [r, g, b] or [r, g, b, a]");
      // Alpha starts at 1, so [1, 0, 0] becomes an opaque red (1, 0, 0, 1).
      float rgba[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < c.size(); ++i) {
        auto f = ReadFloat(c[i]);
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        if (!f || !(*f >= 0.0f && *f <= 1.0f)) return Bad(where, "\"color\" values must be 0..1");
        rgba[i] = *f;
      }
      s.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    obj.sprite = std::move(s);
    return true;
  }

  bool ReadBody(const JsonValue& v, const std::string& where, ObjectDesc& obj) {
    if (!v.is_object()) return Bad(where, "must be an object");
    if (!Known(v, where, {"type", "gravityScale", "fixedRotation", "linearDamping", "angularDamping", "bullet"}))
      return false;
    BodyDesc b;
    // The type is read as text first and matched below, case included; left out, it means static.
    std::string type = "static";
    if (!String(v, "type", where, type) || !Float(v, "gravityScale", where, b.gravityScale) ||
        !Bool(v, "fixedRotation", where, b.fixedRotation) || !Float(v, "linearDamping", where, b.linearDamping) ||
        !Float(v, "angularDamping", where, b.angularDamping) || !Bool(v, "bullet", where, b.bullet))
      return false;
    if (type == "static") b.type = BodyType::Static;
    else if (type == "kinematic") b.type = BodyType::Kinematic;
    else if (type == "dynamic") b.type = BodyType::Dynamic;
    else return Bad(where, "\"type\" must be \"static\", \"kinematic\" or \"dynamic\"");
    if (b.linearDamping < 0.0f || b.angularDamping < 0.0f) return Bad(where, "damping cannot be below 0");
    // An empty block still sets the body, with all defaults. That differs from leaving "body" out,
    // where the object's colliders would look for a body above it.
    obj.body = b;
    return true;
  }

  // Reads what the shapes have in common, then branches on "shape". The offset goes into the
  // centre or into each point, so the stored shape is in the object's frame and needs no separate
  // offset.
  bool ReadCollider(const JsonValue& v, const std::string& where, ObjectDesc& obj) {
    if (!v.is_object()) return Bad(where, "must be an object");
    if (!Known(v, where, {"shape", "radius", "size", "offset", "angle", "points", "loop", "trigger", "friction",
                          "bounciness", "density"}))
      return false;
    ColliderDesc c;
    // Stays empty when the field is missing, which matches no branch and ends in the message
    // listing the shapes.
    std::string shape;
    if (!String(v, "shape", where, shape) || !Bool(v, "trigger", where, c.isTrigger) ||
        !Float(v, "friction", where, c.material.friction) || !Float(v, "bounciness", where, c.material.restitution) ||
        !Float(v, "density", where, c.material.density))
      return false;
    if (c.material.friction < 0.0f || c.material.restitution < 0.0f || c.material.density < 0.0f)
      return Bad(where, "friction, bounciness and density cannot be below 0");
    Vector2 offset;
    if (!VecField(v, "offset", where, offset)) return false;
    if (shape == "circle") {
      physics2d::CircleShape s{offset, 0.0f};
      if (!v.contains("radius")) return Bad(where, "a circle needs \"radius\"");
      if (!Float(v, "radius", where, s.radius)) return false;
      // Both limits are included; the radius starts at 0, so it passes only when a value was read.
      if (!(s.radius >= 0.005f && s.radius <= 1000.0f)) return Bad(where, "radius must be above 0 (0.005 at least)");
      c.shape = s;
    } else if (shape == "box") {
      physics2d::BoxShape s{{}, offset, 0.0f};
      Vector2 size;
      if (!v.contains("size")) return Bad(where, "a box needs \"size\"");
      if (!VecField(v, "size", where, size) || !Float(v, "angle", where, s.angleDegrees)) return false;
      // Halved below, these limits give half extents of 0.005 to 1000, the same range as a
      // circle's radius.
      if (!(size.x >= 0.01f && size.y >= 0.01f && size.x <= 2000.0f && size.y <= 2000.0f))
        return Bad(where, "a box's size must be 0.01 to 2000 each way");
      // The file gives full sizes and the shape holds halves: [1, 2] is stored as 0.5 by 1.
      s.halfExtents = size * 0.5f;
      c.shape = s;
    } else if (shape == "polygon") {
      physics2d::PolygonShape s;
      if (!Points(v, where, s.vertices)) return false;
      for (Vector2& p : s.vertices) p += offset;
      auto piece = physics2d::MakeConvexPiece(s.vertices);
      // The corner counts must agree: if five points were given and the piece has four, the
      // polygon is refused instead of being changed silently.
      if (!piece || piece->vertices.size() != s.vertices.size())
        return Bad(where, "a polygon must be convex, with 3 to 8 distinct corners and an area");
      // Stores the piece that was handed back, not the authored list.
      c.shape = std::move(*piece);
    } else if (shape == "edge" || shape == "chain") {
      // Edges and chains share one point list and its spacing check; an edge is then narrowed to
      // its two points.
      physics2d::ChainShape s;
      if (!Points(v, where, s.points) || !Bool(v, "loop", where, s.loop)) return false;
      for (Vector2& p : s.points) p += offset;
      // Starts at 1 to compare each point with the one before it, so a list of none or one passes
      // here and is caught by the counts below.
      for (size_t i = 1; i < s.points.size(); ++i)
        if (Vector2::Distance(s.points[i], s.points[i - 1]) < 0.01f)
          return Bad(where, "points " + std::to_string(i - 1) + " and " + std::to_string(i) + " are closer than 0.01");
      if (shape == "edge") {
        if (s.points.size() != 2 || s.loop) return Bad(where, "an edge has exactly two points");
        c.shape = physics2d::EdgeShape{s.points[0], s.points[1]};
      } else {
        // An open chain needs one segment, so 2 points; a loop needs 3 to enclose anything.
        if (s.points.size() < (s.loop ? 3u : 2u)) return Bad(where, "a chain needs 2 points (a loop 3)");
        c.shape = std::move(s);
      }
    } else {
      return Bad(where, "\"shape\" must be circle, box, polygon, edge or chain");
    }
    obj.colliders.push_back(std::move(c));
    return true;
  }

  bool ReadJoint(const JsonValue& v, const std::string& where, ObjectDesc& obj) {
    if (!v.is_object()) return Bad(where, "must be an object");
    if (!Known(v, where, {"type", "connected", "anchor", "connectedAnchor", "collideConnected"})) return false;
    std::string type = "revolute";
    JointDesc j;
    if (!String(v, "type", where, type) || !String(v, "connected", where, j.connected) ||
        !VecField(v, "anchor", where, j.anchor) || !VecField(v, "connectedAnchor", where, j.connectedAnchor) ||
        !Bool(v, "collideConnected", where, j.collideConnected))
      return false;
    if (type != "revolute") return Bad(where, "\"type\" must be \"revolute\"");
    if (j.connected.empty()) return Bad(where, "\"connected\" must name an object by its path");
    // One place is stored for each joint kept, with no failure possible between the two pushes.
    // CheckJointsOf pairs them by position alone, so neither may happen without the other.
    jointSites_.push_back(where);
    obj.joints.push_back(std::move(j));
    return true;
  }

  // The game's schema decides which parameters are allowed and of what kind. A listed parameter
  // that is absent is no fault; whoever reads it supplies a fallback through the accessors.
  bool ReadComponent(const JsonValue& v, const std::string& where, ObjectDesc& obj) {
    if (!v.is_object() || !v.contains("type") || !v["type"].is_string())
      return Bad(where, "must be an object with a \"type\"");
    ComponentDesc c;
    c.type = v["type"].get<std::string>();
    auto schema = schemas_.find(c.type);
    if (schema == schemas_.end()) return Bad(where, "no component \"" + c.type + "\" in this game");
    for (const auto& [key, value] : v.items()) {
      if (key == "type") continue;
      auto kind = schema->second.find(key);
      if (kind == schema->second.end()) return Bad(where, "\"" + c.type + "\" has no parameter \"" + key + "\"");
      const std::string at = where + ".\"" + key + "\"";
      // Each kind stores the variant alternative its reader expects. A new ParamKind needs a case
      // here, or its parameters would be accepted without being stored.
      switch (kind->second) {
        case ParamKind::Number: {
          auto f = ReadFloat(value);
          if (!f || !std::isfinite(*f)) return Bad(at, "must be a number");
          c.params[key] = static_cast<double>(*f);
          break;
        }
        case ParamKind::Flag:
          if (!value.is_boolean()) return Bad(at, "must be true or false");
          c.params[key] = value.get<bool>();
          break;
        case ParamKind::Text:
          if (!value.is_string()) return Bad(at, "must be a string");
          c.params[key] = value.get<std::string>();
          break;
        case ParamKind::Numbers: {
          // Borrows the limit for shape points, so a list holds at most 256 numbers; an empty list
          // is accepted.
          if (!value.is_array() || value.size() > kMaxShapePoints) return Bad(at, "must be a list of numbers");
          std::vector<double> list;
          for (const JsonValue& x : value) {
            auto f = ReadFloat(x);
            if (!f || !std::isfinite(*f)) return Bad(at, "must be a list of numbers");
            list.push_back(*f);
          }
          c.params[key] = std::move(list);
          break;
        }
      }
    }
    obj.components.push_back(std::move(c));
    return true;
  }

  // Every joint's "connected" path names another object with a body: among the scene's objects,
  // or for a template among its root's children. Joints are met in the order they were read.
  bool CheckJoints(const SceneDesc& scene) {
    // A std::function because the lambda calls itself, and a plain `auto` lambda cannot name
    // itself.
    std::function<bool(const ObjectDesc&)> walk = [&](const ObjectDesc& o) {
      // An object's own joints come before its children, as in ReadObject; && and all_of stop at
      // the first fault.
      return CheckJointsOf(o, scene.objects) &&
             std::all_of(o.children.begin(), o.children.end(), [&](const ObjectDesc& c) { return walk(c); });
    };
    return std::all_of(scene.objects.begin(), scene.objects.end(), [&](const ObjectDesc& o) { return walk(o); });
  }
  // Paths start among the root's children, so no joint can name the template's root, though the
  // root may have joints of its own.
  bool CheckTemplateJoints(const ObjectDesc& root) {
    std::function<bool(const ObjectDesc&)> walk = [&](const ObjectDesc& o) {
      return CheckJointsOf(o, root.children) &&
             std::all_of(o.children.begin(), o.children.end(), [&](const ObjectDesc& c) { return walk(c); });
    };
    return walk(root);
  }
  bool CheckJointsOf(const ObjectDesc& o, const std::vector<ObjectDesc>& roots) {
    for (const JointDesc& j : o.joints) {
      const ObjectDesc* target = FindPath(roots, j.connected);
      // Advances once per joint, before any of the checks, to keep step with the places recorded
      // while reading.
      const std::string& where = jointSites_.at(nextSite_++);
      if (!target) return Bad(where, "\"connected\" names no object: \"" + j.connected + "\"");
      if (!target->body) return Bad(where, "\"connected\" object has no body: \"" + j.connected + "\"");
      // Comparing addresses is enough, since both point into the same finished tree.
      if (target == &o) return Bad(where, "a joint cannot connect an object to itself");
    }
    return true;
  }

  // Takes one part of the path per turn and goes down a level at each slash. For "Rope/Link3" the
  // slash is at 4, so "Rope" is looked up among the roots; start becomes 5 and "Link3", with no
  // slash after it, is the answer among Rope's children.
  static const ObjectDesc* FindPath(const std::vector<ObjectDesc>& roots, const std::string& path) {
    const std::vector<ObjectDesc>* level = &roots;
    const ObjectDesc* found = nullptr;
    size_t start = 0;
    // The equal case lets a trailing slash produce one last empty part. No object has an empty
    // name, so "Rope/" finds nothing.
    while (start <= path.size()) {
      const size_t slash = path.find('/', start);
      const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      found = nullptr;
      for (const ObjectDesc& o : *level)
        if (o.name == part) found = &o;
      if (!found) return nullptr;
      if (slash == std::string::npos) return found;
      level = &found->children;
      start = slash + 1;
    }
    return nullptr;
  }

  // Held by reference, so the schemas must outlive the reader.
  const ComponentSchemas& schemas_;
  // An empty `what` means that nothing has failed yet.
  Fault fault_;
  int objectCount_ = 0;
  std::vector<std::string> jointSites_;  // where each joint was read, in reading order
  // Index in jointSites_ of the next joint to check; it runs on from the scene into the templates.
  size_t nextSite_ = 0;
};

}  // namespace

// Either returns a description that passed all checks and clears `error`, or returns nothing and
// puts the reason in `error`. No partly read scene is handed out.
std::optional<SceneDesc> ReadScene(const std::string& text, const ComponentSchemas& schemas, std::string& error) {
  std::string parseError;
  auto doc = ParseJson(text, &parseError);
  if (!doc) {
    error = "not JSON: " + parseError;
    return std::nullopt;
  }
  Reader reader(schemas);
  auto scene = reader.Read(*doc);
  error = scene ? "" : reader.Error();
  return scene;
}

}  // namespace engine::scene_description
