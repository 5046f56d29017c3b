#pragma once
// The editor-made character templates: a playable character (CharacterAsset), an enemy (EnemyAsset)
// and an opponent build (PvpBuild). Templates and pictures are referenced by name.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/attribute.h"

struct CharacterAttributeConfig;

// One character's attribute entry.
struct Character {
  int32_t id = 0;
  Attribute attributes;

  const IAttributeItem* GetAttribute(IAttribute kind) const { return attributes.GetAttribute(kind); }
};

class CharacterAsset {
 public:
  int32_t id = 0;
  std::string fullName;
  std::string icon;                     // sprite name
  std::string characterObj;             // battle unit template
  std::string characterObjUI;           // skeletal animation data for the home screen
  std::vector<std::string> objBullets;  // projectile templates

  CharacterAsset() = default;
  explicit CharacterAsset(std::vector<Character> datas) : datas_(std::move(datas)) {}

  const std::vector<Character>& Data() const { return datas_; }
  std::vector<Character>& Data() { return datas_; }

 private:
  std::vector<Character> datas_;
};

class EnemyAsset {
 public:
  int32_t id = 0;
  std::string fullName;
  std::string icon;
  std::string characterObj;
  float range = 0.0f;
  Character data;

  // The enemy's attributes plus the per-level growth, with the increases applied.
  Attribute GetAttribute(int level, const CharacterAttributeConfig& config) const;
};

// An opponent build: the relative weight of each attribute kind in a generated opponent.
struct PvpBuild {
  int32_t id = 0;
  Attribute attributePercentageBuild;
};
