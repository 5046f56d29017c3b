/*
 * Reuses deactivated game objects instead of building new ones, with one pool per template name,
 * held by the running engine. The static calls find or make the pool; a PoolMember on each new
 * copy points back to it, which is how Despawn knows where an object belongs. inPool marks copies
 * that are waiting, so one copy is not listed twice.
 */
#include "foundation/pool/simple_pool.h"

#include <string>

#include "engine/core/scene.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Template;
using engine::Transform;
using engine::Vector3;

SimplePool::Pool::Pool(engine::Scene& scene, Template tmpl, int32_t initialQty)
    : scene_(scene), template_(std::move(tmpl)) {
  // Only list space is reserved; no copy is built yet. The test also keeps a negative quantity
  // from turning into a huge size_t.
  if (initialQty > 0) inactive_.reserve(static_cast<size_t>(initialQty));
}

GameObject& SimplePool::Pool::Spawn(Vector3 position, Quaternion rotation) {
  GameObject* obj = nullptr;
  // Copies destroyed while they waited read empty and are skipped.
  while (!obj && !inactive_.empty()) {
    obj = inactive_.back().Get();
    inactive_.pop_back();
  }
  if (obj) {
    if (auto* member = obj->GetComponent<PoolMember>()) member->inPool = false;
  } else {
    obj = &engine::Instantiate(scene_, template_, position, rotation);
    obj->SetName(template_.name + " (" + std::to_string(nextId_) + ")");
    ++nextId_;
    // The copy keeps a plain pointer to this pool, so the pool must stay at one address; Pools
    // holds it through a unique_ptr for its map slot.
    obj->AddComponent<PoolMember>().myPool = this;
  }
  obj->transform().SetPositionAndRotation(position, rotation);
  obj->SetActive(true);
  return *obj;
}

void SimplePool::Pool::Despawn(GameObject& obj) {
  auto* member = obj.GetComponent<PoolMember>();
  if (member && member->inPool) {
    engine::LogError("SimplePool: '" + obj.name() + "' is already back in its pool; the second return is ignored");
    return;
  }
  obj.SetActive(false);
  if (member) member->inPool = true;
  // A ref is stored, not a pointer, so that Spawn can tell when a waiting copy has been destroyed.
  inactive_.push_back(obj.ref());
}

SimplePool::Pool* SimplePool::Pools::Find(const std::string& templateName) {
  auto it = byTemplateName_.find(templateName);
  return it == byTemplateName_.end() ? nullptr : it->second.get();
}

// The first template of a name decides: a later one with the same name gets the existing pool, and
// its own builder and quantity are not used.
SimplePool::Pool& SimplePool::Pools::Add(const Template& tmpl, int32_t qty) {
  auto& slot = byTemplateName_[tmpl.name];
  if (!slot) slot = std::make_unique<Pool>(engine_.scene(), tmpl, qty);
  return *slot;
}

SimplePool::Pools* SimplePool::CurrentPools() {
  engine::Engine* running = engine::Engine::Current();
  if (!running) {
    engine::LogError("SimplePool: no engine is running");
    return nullptr;
  }
  return &running->Get<Pools>();
}

void SimplePool::Init(const Template& tmpl, int32_t qty) {
  if (!tmpl.Valid()) return;
  Pools* pools = CurrentPools();
  if (pools && !pools->Find(tmpl.name)) pools->Add(tmpl, qty);
}

// All copies are taken before the first goes back; returning each at once would hand out the same
// copy every time. With 2 copies waiting and a qty of 3, two are reused and one is built.
void SimplePool::Preload(const Template& tmpl, int32_t qty) {
  Init(tmpl, qty);
  Pool* pool = PoolOf(tmpl);
  if (!pool) return;
  std::vector<GameObject*> copies;
  for (int32_t i = 0; i < qty; ++i) copies.push_back(&pool->Spawn(Vector3{}, Quaternion::Identity()));
  for (GameObject* copy : copies) Despawn(*copy, true);
}

SimplePool::Pool* SimplePool::PoolOf(const Template& tmpl) {
  if (!tmpl.Valid()) {
    engine::LogError("SimplePool: template '" + tmpl.name + "' has no builder; nothing is spawned");
    return nullptr;
  }
  Pools* pools = CurrentPools();
  return pools ? pools->Find(tmpl.name) : nullptr;
}

GameObject* SimplePool::Spawn(const Template& tmpl, Vector3 position, Quaternion rotation) {
  Init(tmpl, DEFAULT_POOL_SIZE);
  Pool* pool = PoolOf(tmpl);
  return pool ? &pool->Spawn(position, rotation) : nullptr;
}

GameObject* SimplePool::Spawn(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* obj = Spawn(tmpl, position, rotation);
  if (obj) obj->transform().SetParent(parent);
  return obj;
}

void SimplePool::DestroyForeign(GameObject& obj) {
  engine::LogError("Object '" + obj.name() + "' wasn't spawned from a pool. Destroying it instead.");
  obj.scene().Destroy(obj);
}

// With resetParent true an inactive object is left alone, so a repeated call does nothing. With
// false it goes to the pool whatever its state, and the pool logs a second return.
void SimplePool::Despawn(GameObject& obj, bool resetParent) {
  if (obj.IsDestroyed()) return;  // already gone this frame: nothing to return or destroy
  auto* member = obj.GetComponent<PoolMember>();
  if (!member || !member->myPool) {
    DestroyForeign(obj);
    return;
  }
  if (!resetParent || obj.activeSelf()) member->myPool->Despawn(obj);
}

// Skips the active check, so a copy that was switched off without being returned still gets back
// to its pool.
void SimplePool::ForceDespawn(GameObject& obj) {
  if (obj.IsDestroyed()) return;
  auto* member = obj.GetComponent<PoolMember>();
  if (!member || !member->myPool) {
    DestroyForeign(obj);
    return;
  }
  member->myPool->Despawn(obj);
}
