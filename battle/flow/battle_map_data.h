#pragma once
// The battle map as authored in data/battle/battle_map.json: floor, "Bound" walls, spawn points
// and patrol points.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.h"
#include "engine/math/vector3.h"

struct BattleMapData {
  struct Wall {
    engine::Vector3 center;
    engine::Vector3 size;
  };
  float floorWidth = 16.0f;
  float floorDepth = 12.0f;
  std::string floorSprite;
  std::vector<Wall> walls;
  engine::Vector3 playerSpawn;
  engine::Vector3 enemySpawn;
  std::vector<engine::Vector3> patrolPoints;
};

// None, with an error naming the file and the fault, for a file that is missing or malformed.
std::optional<BattleMapData> ReadBattleMap(const std::string& path);
// The same for a map's text; `origin` names it in the error.
std::optional<BattleMapData> ParseBattleMap(std::string_view text, const std::string& origin);
// The map template; a map that cannot be read still builds (empty floor, no walls) after its error.
engine::Template MakeBattleMapTemplate(const std::string& path);
