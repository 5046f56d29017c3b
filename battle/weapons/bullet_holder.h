#pragma once
// The bullets in flight, shared by the weapons, the bullets and the challenger's danger sensor.
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

class Bullet;

class BulletHolder {
 public:
  std::vector<engine::Ref<Bullet>> bullets;

  void Add(engine::Ref<Bullet> bullet) { bullets.push_back(std::move(bullet)); }
  void Remove(const Bullet* bullet) {
    auto it = std::find_if(bullets.begin(), bullets.end(), [&](const engine::Ref<Bullet>& b) { return b.Get() == bullet; });
    if (it != bullets.end()) bullets.erase(it);
  }
  bool Contains(const Bullet* bullet) const {
    return std::any_of(bullets.begin(), bullets.end(), [&](const engine::Ref<Bullet>& b) { return b.Get() == bullet; });
  }
};
