/*
 * Turns a map file into scene objects in two stages. Text is read under a size cap and parsed
 * strictly into a BattleMapData, where one fault rejects the whole map with a logged reason. The
 * template then builds a root with floor, walls, spawn points and patrol points, and hands the
 * points to the root's MapPointsHolder. Reading happens inside the template's function, so a
 * changed file shows at the next build, and a failed read falls back to the struct's defaults.
 */
#include "battle/flow/battle_map_data.h"

#include "battle/flow/map_points_holder.h"
#include "engine/core/data_files.h"
#include "engine/core/game_object.h"
#include "engine/json/json_reader.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/sprite_renderer.h"

namespace {

using json = engine::JsonValue;

// A number as a float; none past the float range (converting such a double is undefined).
std::optional<float> ReadNumber(const json& value) { return engine::ReadFloat(value); }

// Writes `out` only once all three parts have been read, so a failed call leaves it as it was. [1,
// 2] fails on its length, [1, "a", 3] on its second part.
bool ReadVector(const json& value, engine::Vector3& out) {
  if (!value.is_array() || value.size() != 3) return false;
  float parts[3];
  for (size_t i = 0; i < 3; ++i) {
    std::optional<float> part = ReadNumber(value[i]);
    if (!part) return false;
    parts[i] = *part;
  }
  out = engine::Vector3(parts[0], parts[1], parts[2]);
  return true;
}

// 4u << 20 is 4,194,304 bytes, the limit handed to the file reader.
constexpr std::uintmax_t kMaxMapFileBytes = 4u << 20;  // a map is a few kilobytes

}  // namespace

// Read errors are logged here and parse errors in ParseBattleMap, so a failure is reported once
// and callers need only test the result.
std::optional<BattleMapData> ReadBattleMap(const std::string& path) {
  engine::DataFileText file = engine::ReadDataFile(path, kMaxMapFileBytes);
  if (!file.error.empty()) {
    engine::LogError("ReadBattleMap: '" + path + "' " + file.error);
    return std::nullopt;
  }
  return ParseBattleMap(file.text, path);
}

// Checks run from top to bottom and stop at the first fault, so one error is logged even when the
// text has several. Unknown members are ignored.
std::optional<BattleMapData> ParseBattleMap(std::string_view text, const std::string& origin) {
  auto fail = [&](const std::string& what) {
    engine::LogError("ReadBattleMap: '" + origin + "': " + what);
    return std::nullopt;
  };
  std::string why;
  std::optional<json> parsed = engine::ParseJson(text, &why);
  if (!parsed) return fail("not JSON (" + why + ")");
  const json& root = *parsed;
  if (!root.is_object()) return fail("not a JSON object");
  BattleMapData map;
  // The floor may be left out, which keeps the default 16 by 12. Once present it must carry a
  // usable size: {"sprite": "x"} alone is refused.
  if (root.contains("floor")) {
    const json& floor = root["floor"];
    std::optional<float> width, depth;
    if (floor.is_object() && floor.contains("size") && floor["size"].is_array() && floor["size"].size() == 2) {
      width = ReadNumber(floor["size"][0]);
      depth = ReadNumber(floor["size"][1]);
    }
    if (!width || !depth) return fail("floor.size must be [width, depth]");
    map.floorWidth = *width;
    map.floorDepth = *depth;
    // A sprite that is not a string is passed over without failing the map; the name stays empty
    // and the template then sets no sprite.
    if (floor.contains("sprite") && floor["sprite"].is_string()) map.floorSprite = floor["sprite"].get<std::string>();
  }
  // Unlike the floor, the list of walls is required, though an empty list is accepted.
  if (!root.contains("walls") || !root["walls"].is_array()) return fail("walls must be a list");
  for (size_t i = 0; i < root["walls"].size(); ++i) {
    const json& w = root["walls"][i];
    BattleMapData::Wall wall;
    // The tests short-circuit, so center and size are read only after both are known to be there.
    if (!w.is_object() || !w.contains("center") || !w.contains("size") || !ReadVector(w["center"], wall.center) ||
        !ReadVector(w["size"], wall.size))
      return fail("walls[" + std::to_string(i) + "] needs center and size as [x, y, z]");
    map.walls.push_back(wall);
  }
  if (!root.contains("playerSpawn") || !ReadVector(root["playerSpawn"], map.playerSpawn))
    return fail("playerSpawn must be [x, y, z]");
  if (!root.contains("enemySpawn") || !ReadVector(root["enemySpawn"], map.enemySpawn))
    return fail("enemySpawn must be [x, y, z]");
  // Patrol points are optional, but one bad entry still rejects the map, and the error gives its
  // index counted from 0.
  if (root.contains("patrolPoints")) {
    if (!root["patrolPoints"].is_array()) return fail("patrolPoints must be a list");
    for (size_t i = 0; i < root["patrolPoints"].size(); ++i) {
      engine::Vector3 p;
      if (!ReadVector(root["patrolPoints"][i], p)) return fail("patrolPoints[" + std::to_string(i) + "] must be [x, y, z]");
      map.patrolPoints.push_back(p);
    }
  }
  return map;
}

// The path is captured by value because the function may run long after this call has returned.
engine::Template MakeBattleMapTemplate(const std::string& path) {
  return {"BattleMap", [path](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            BattleMapData data = ReadBattleMap(path).value_or(BattleMapData{});
            engine::GameObject& root = scene.CreateObject("BattleMap", parent);
            auto& points = root.AddComponent<MapPointsHolder>();

            engine::GameObject& floor = scene.CreateObject("Floor", &root.transform());
            // Turning 90 degrees about X lays the sprite's own height along the ground, which is
            // why its size below is given as width and depth.
            floor.transform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));  // lying flat
            auto& floorSprite = floor.AddComponent<engine::render::SpriteRenderer>();
            if (!data.floorSprite.empty()) floorSprite.SetSprite(data.floorSprite);
            floorSprite.size = engine::Vector2(data.floorWidth, data.floorDepth);
            floorSprite.sortingLayerName = "Default";
            floorSprite.sortingOrder = -100;

            // A wall's centre goes to its transform and its size to the collider. Both are
            // relative to the map root, so moving the root moves the bounds too.
            for (size_t i = 0; i < data.walls.size(); ++i) {
              engine::GameObject& wall = scene.CreateObject("Bound" + std::to_string(i), &root.transform());
              wall.SetTag("Bound");
              wall.transform().SetLocalPosition(data.walls[i].center);
              wall.AddComponent<engine::physics3d::BoxCollider>().size = data.walls[i].size;
            }
            engine::GameObject& playerSpawn = scene.CreateObject("PlayerSpawnPoint", &root.transform());
            playerSpawn.transform().SetLocalPosition(data.playerSpawn);
            points.playerSpawnPoint = playerSpawn.ref();
            engine::GameObject& enemySpawn = scene.CreateObject("EnemySpawnPoint", &root.transform());
            enemySpawn.transform().SetLocalPosition(data.enemySpawn);
            points.enemySpawnPoint = enemySpawn.ref();
            // Groups the patrol objects under one parent. The holder's list keeps the file's
            // order: Patrol0 is its first entry.
            engine::GameObject& patrol = scene.CreateObject("PatrolPoints", &root.transform());
            for (size_t i = 0; i < data.patrolPoints.size(); ++i) {
              engine::GameObject& p = scene.CreateObject("Patrol" + std::to_string(i), &patrol.transform());
              p.transform().SetLocalPosition(data.patrolPoints[i]);
              points.patrolPoints.push_back(p.ref());
            }
            return root;
          }};
}
