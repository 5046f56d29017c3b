#pragma once
// Private to engine/physics2d: the world's tables and its Box2D side.
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"

namespace engine::physics2d {

// Slots with generations. Get is the one place where an id is checked against its slot.
template <typename Tag, typename Record>
class SlotTable {
 public:
  Id<Tag> Add(Record record) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.record = std::move(record);
    ++live_;
    return {index, slot.generation};
  }

  Record* Get(Id<Tag> id) {
    if (id.IsNull() || id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.generation == id.generation && slot.record ? &*slot.record : nullptr;
  }
  const Record* Get(Id<Tag> id) const { return const_cast<SlotTable*>(this)->Get(id); }

  void Remove(Id<Tag> id) {
    if (!Get(id)) return;
    Slot& slot = slots_[id.index];
    slot.record.reset();
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
    --live_;
  }

  // The id of the thing now in a slot (from Box2D's user data), null when the slot is empty.
  Id<Tag> IdAt(uint32_t index) const {
    if (index >= slots_.size() || !slots_[index].record) return {};
    return {index, slots_[index].generation};
  }

  // Ids of the things alive now, in slot order.
  std::vector<Id<Tag>> Ids() const {
    std::vector<Id<Tag>> out;
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].record) out.push_back({i, slots_[i].generation});
    return out;
  }
  size_t size() const { return live_; }

 private:
  struct Slot {
    uint32_t generation = 1;
    std::optional<Record> record;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

struct BodyRecord {
  b2Body* body = nullptr;
  Ref<GameObject> object;
  bool hasObject = false;
  bool enabled = true;  // the caller's flag
  std::vector<FixtureId> fixtures;
  std::vector<JointId> joints;
};

struct FixtureRecord {
  b2Fixture* fixture = nullptr;
  BodyId body;
  Ref<GameObject> object;
  bool hasObject = false;
  bool enabled = true;  // the caller's flag
  int ownLayer = 0;     // used when neither it nor its body has an object
  uint64_t serial = 0;  // creation order
  // As the last filter saw it; a change asks Box2D to filter the fixture again.
  bool filteredLive = true;
  int filteredLayer = 0;
};

struct JointRecord {
  b2Joint* joint = nullptr;
  BodyId bodyA, bodyB;
};

struct PhysicsWorld2D::Impl : public b2ContactFilter, public b2ContactListener {
  explicit Impl(Engine& e);

  // Box2D's callbacks, called from inside its step: they only read the tables and queue.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  FixtureId IdOf(const b2Fixture* f) const;
  GameObject* ObjectOf(const FixtureRecord& f) const;
  bool BodyLive(const BodyRecord& b) const;
  bool FixtureLive(const FixtureRecord& f) const;
  int LayerOf(const FixtureRecord& f) const;
  bool LayersCollide(int a, int b) const;
  bool Accepts(FixtureId id, const QueryFilter& filter) const;

  void ReleaseBody(BodyId id);
  void BringInObjects();
  void WritePoses();
  void WritePose(const BodyRecord& b);
  void SensorPass();
  void Deliver();

  enum class Kind { CollisionBegin, CollisionEnd, TriggerBegin, TriggerEnd };
  struct Queued {
    Kind kind;
    FixtureId a, b;
    Vector2 point;
    Vector2 normal;  // from a towards b
  };
  void Queue(Kind kind, b2Contact* contact);

  Engine& engine;
  b2World world;
  SlotTable<BodyTag, BodyRecord> bodies;
  SlotTable<FixtureTag, FixtureRecord> fixtures;
  SlotTable<JointTag, JointRecord> joints;
  std::array<uint32_t, kLayerCount> matrix;
  uint64_t nextSerial = 1;
  std::vector<Queued> queued;
  // Trigger pairs our sensor pass holds as touching, by the fixtures' creation order.
  std::map<std::pair<uint64_t, uint64_t>, std::pair<FixtureId, FixtureId>> sensorPairs;
};

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine::physics2d
