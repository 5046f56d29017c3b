/*
 * Joins a level's engine objects to the rule objects that decide play: the pins' motion, the
 * brains of hero, hostages, enemies and chests, and the shared PinFlow. In a fixed step hero and
 * enemies read their velocity and rays from the physics world, hand them to the brain and write
 * its velocity back; Update advances the brain and turns its flags into sprites, arrows and
 * deaths, while contacts reach it as a Seen. Objects find each other through the two static
 * Instance references, so the level needs its flow before the others' Start makes their brains.
 * The last part checks a level's text and supplies the factories that build its components.
 */
#include "MiniGame/Pin/level_objects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"

namespace Pin {

using engine::GameObject;
using engine::physics2d::BodyType;
using engine::physics2d::Contact2D;
using engine::physics2d::PhysicsWorld2D;
using engine::physics2d::QueryFilter;
using engine::scene_description::BodyHandle;
using engine::scene_description::ComponentDesc;
using engine::scene_description::ParamKind;

engine::Ref<MapLevelManager> MapLevelManager::Instance;
engine::Ref<PlayerManager> PlayerManager::Instance;

// An object without a BodyHandle gives an empty id. ReadLevel refuses a level in which a type of
// its needBody list lacks a body, so those components can pass the result straight to the physics
// world.
engine::physics2d::BodyId BodyOf(const GameObject& object) {
  const BodyHandle* h = object.GetComponent<BodyHandle>();
  return h ? h->id : engine::physics2d::BodyId{};
}

namespace {

PhysicsWorld2D& World(const engine::Component& c) { return c.engine().Get<PhysicsWorld2D>(); }
Vec2 Pos2(const engine::Component& c) {
  const engine::Vector3 p = c.transform().position();
  return {p.x, p.y};
}
// Null gives a default Seen. A real object with neither tag nor name gets the name "?", so that it
// can still be told from nothing. The id starts at -1; Sword::Touch puts the enemy's id in its
// place.
Seen SeenOf(const GameObject* go) {
  if (!go) return {};
  Seen s{go->tag(), go->name(), -1};
  if (s.tag.empty() && s.name.empty()) s.name = "?";
  return s;
}
Seen SeenOf(const Contact2D& c) { return SeenOf(c.otherObject); }
// Null while there is no level or the level has no flow. A Start that gets null leaves its brain
// unset, and the object's later calls return early on that.
PinFlow* FlowOf() {
  MapLevelManager* level = MapLevelManager::Instance.Get();
  return level ? level->flow : nullptr;
}
void SetSprite(const engine::Component& c, const char* name) {
  if (auto* s = c.GetComponent<engine::render::SpriteRenderer>()) s->SetSprite(name);
}
void FaceSprite(const engine::Component& c, bool flip) {
  if (auto* s = c.GetComponent<engine::render::SpriteRenderer>()) s->flipX = flip;
}
template <typename T>
T* InParents(const GameObject* go) {
  return go ? go->GetComponentInParent<T>() : nullptr;
}

}  // namespace

// ---- the arrow pool -------------------------------------------------------------------------

GameObject* ObjectPooler::GetPooledObject() {
  // The first inactive object is used again; an entry whose object is gone is passed over. When
  // each one is in use another is built, so the pool grows to the largest number in use at once
  // and has no upper limit.
  for (const auto& o : PooledObjects_)
    if (GameObject* go = o.Get(); go && !go->activeInHierarchy()) return go;
  if (!PooledObject || !factories) return nullptr;
  GameObject& made = engine::scene_description::BuildObject(scene(), *PooledObject, &transform(), {}, *factories);
  // Handed out inactive, like a reused one, so the caller switches on both in the same way.
  made.SetActive(false);
  PooledObjects_.push_back(made.ref());
  return &made;
}

// ---- the level ------------------------------------------------------------------------------

void MapLevelManager::Awake() { Instance = RefAs<MapLevelManager>(); }

// Cleared by the holder alone: if another level's Awake has already taken the slot, destroying
// this one must not empty it.
void MapLevelManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

// Fills the lists anew and copies their sizes into the flow, so the flow has to be set and the
// objects built beforehand. It also has to run before the enemies' Start, which copies enemyId
// into the brain.
void MapLevelManager::Collect() {
  lstAllStick.clear();
  lstAllEnemies.clear();
  for (StickBarrier* s : gameObject().GetComponentsInChildren<StickBarrier>(true))
    if (s->motion.key) lstAllStick.push_back(s->RefAs<StickBarrier>());
  for (EnemyBase* e : gameObject().GetComponentsInChildren<EnemyBase>(true)) {
    // The id is the position at the time of collecting and stays with the enemy. With ids 0, 1 and
    // 2, once enemy 1 is dropped the list holds 0 and 2, so an id must be searched for, not used
    // as an index.
    e->enemyId = static_cast<int>(lstAllEnemies.size());
    lstAllEnemies.push_back(e->RefAs<EnemyBase>());
  }
  // With several pools in a level, the last one found is kept.
  for (auto* pool : gameObject().GetComponentsInChildren<ObjectPooler>(true)) arrowPooler = pool->RefAs<ObjectPooler>();
  if (flow) {
    flow->keyPinsLeft = static_cast<int>(lstAllStick.size());
    flow->enemiesLeft = static_cast<int>(lstAllEnemies.size());
    flow->questType = questType;
  }
}

// The count is taken from the list's size, not lowered by one, so unlisting a pin twice, or one
// that is no key pin, does not make it wrong. References to pins already destroyed are dropped in
// the same pass.
void MapLevelManager::Unlist(StickBarrier* pin) {
  std::erase_if(lstAllStick, [pin](const auto& r) { return r.Get() == pin || !r; });
  if (flow) flow->keyPinsLeft = static_cast<int>(lstAllStick.size());
}

// Instance is set in Awake but the brain is made in Start; between the two the hero counts as
// absent, so callers need no test of the brain.
PlayerManager* MapLevelManager::hero() const {
  PlayerManager* p = PlayerManager::Instance.Get();
  return p && p->brain ? p : nullptr;
}

namespace {
// The brain belongs to PlayerManager, and this is a plain pointer to it. The others therefore
// fetch it again before they use it: a copy kept from an earlier frame could outlive the hero.
HeroBrain* HeroMind() {
  MapLevelManager* level = MapLevelManager::Instance.Get();
  PlayerManager* p = level ? level->hero() : nullptr;
  return p ? p->brain.get() : nullptr;
}
}  // namespace

// ---- pins -----------------------------------------------------------------------------------

void StickBarrier::Start() {
  const engine::Vector3 p = transform().localPosition();
  // The motion is given the local position as its start, whichever kind of pin it is.
  motion.Start({p.x, p.y});
}

void StickBarrier::FixedUpdate() {
  const auto body = BodyOf(gameObject());
  auto& world = World(*this);
  // An isMove2Pos pin is stepped in world coordinates, the others in local ones. The difference
  // taken below has to use the same space as this point.
  const Vec2 at = motion.isMove2Pos ? Pos2(*this) : Vec2{transform().localPosition().x, transform().localPosition().y};
  const PinMotion::Step step = motion.PhysicsStep(engine().time().fixedDeltaTime(), at);
  if (step.position) {
    // Moved by position: a velocity that reaches the point in one step, so what it pushes moves.
    const engine::Vector3 world0 = transform().position();
    const engine::Vector3 local0 = transform().localPosition();
    const float dt = engine().time().fixedDeltaTime();
    const Vec2 d = motion.isMove2Pos ? Vec2{step.position->x - world0.x, step.position->y - world0.y}
                                     : Vec2{step.position->x - local0.x, step.position->y - local0.y};
    // With a fixed step of 0.02 s and a point 0.1 away the speed is 5, which covers the distance
    // in that one step.
    world.SetLinearVelocity(body, {d.x / dt, d.y / dt});
    if (!motion.beginMove) world.SetLinearVelocity(body, {});
  } else if (step.velocity) {
    world.SetLinearVelocity(body, {step.velocity->x, step.velocity->y});
  } else if (!motion.beginMove) {
    // A pin at rest is stopped again in each fixed step, so a push from a contact does not leave
    // it drifting.
    world.SetLinearVelocity(body, {});
  }
}

// The box around the world vertices of the body's fixtures. It is empty when there are none, and
// LateUpdate then leaves the pin alone.
std::optional<Rect2> StickBarrier::Bounds() const {
  const auto& world = World(*this);
  std::optional<Rect2> r;
  for (auto f : world.GetFixtures(BodyOf(gameObject())))
    for (engine::Vector2 v : world.GetWorldVertices(f)) {
      // Seeded from the first vertex: a box begun at zero would stretch to the origin and could
      // count as on screen when the pin is not.
      if (!r) r = Rect2{v.x, v.y, v.x, v.y};
      r->minX = std::min(r->minX, v.x);
      r->minY = std::min(r->minY, v.y);
      r->maxX = std::max(r->maxX, v.x);
      r->maxY = std::max(r->maxY, v.y);
    }
  return r;
}

void StickBarrier::LateUpdate() {
  // Seen by the camera's rectangle (so it holds headless); the moment it is seen no more, it goes.
  MapLevelManager* level = MapLevelManager::Instance.Get();
  const auto bounds = Bounds();
  if (!level || !bounds) return;
  const bool seen = level->cameraRect.Overlaps(*bounds);
  // True just in the frame in which the pin goes from seen to unseen. A pin that starts outside
  // the camera's rectangle therefore stays until it has come into view once.
  const bool left = seen_ && !seen;
  seen_ = seen;
  // The motion has the last word, given the game state. If it refuses, the pin stays, and as seen_
  // is already false it is asked again only after the pin has been back in view.
  if (!left || !level->flow || !motion.LeftScreen(level->flow->gameState)) return;
  hasBlockGems = false;
  // Unlisted as well as hidden, because keyPinsLeft in the flow follows the list and not the
  // active state.
  level->Unlist(this);
  gameObject().SetActive(false);
}

// The motion decides whether the touch ends the move; if it says no, the velocity is left as it
// is.
void StickBarrier::OnTip() {
  if (motion.TipContact()) World(*this).SetLinearVelocity(BodyOf(gameObject()), {});
}

// Sits on an object below the pin and reports to the nearest StickBarrier above it. Touches by
// things with another tag are ignored, so gems or characters do not stop a pin.
void HeadStick::OnTriggerEnter2D(const Contact2D& c) {
  if (c.otherTag != Constants::TAG_STICKBARRIE) return;
  if (StickBarrier* pin = InParents<StickBarrier>(&gameObject())) pin->OnTip();
}

// Releasing one link releases the whole rope, since each child of the common parent is switched
// off, this link included. Anything else placed under that parent would go with it; a link without
// a parent does nothing.
void RopeNode::UnUseRope() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  auto& world = World(*this);
  for (engine::Transform* link : parent->children()) {
    world.SetBodyEnabled(BodyOf(link->gameObject()), false);  // its hinges let go with it
    link->gameObject().SetActive(false);
  }
}

// ---- the hero -------------------------------------------------------------------------------

void PlayerManager::Awake() { Instance = RefAs<PlayerManager>(); }

void PlayerManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void PlayerManager::Start() {
  PinFlow* flow = FlowOf();
  if (!flow) return;
  // The brain keeps a pointer to the clip table, which is a static and so outlives it.
  brain = std::make_unique<HeroBrain>(*flow, &CharacterClips());
  brain->facing = startFacing;
  brain->moveSpeed = moveSpeed;
  brain->Idle();
  World(*this).SetFixedRotation(BodyOf(gameObject()), true);
  Show();
}

// A filter for the given layers that passes over triggers and the hero's own body. The rays start
// inside that body, so without the test they could end on the hero.
QueryFilter PlayerManager::Mask(uint32_t layers) const {
  QueryFilter f;
  f.layerMask = layers;
  const auto self = BodyOf(gameObject());
  const PhysicsWorld2D* world = &World(*this);
  f.accept = [self, world](engine::physics2d::FixtureId id) { return world->GetBody(id) != self && !world->IsTrigger(id); };
  return f;
}

void PlayerManager::FixedUpdate() {
  if (!brain) return;
  auto& world = World(*this);
  const auto body = BodyOf(gameObject());
  const engine::Vector2 v = world.GetLinearVelocity(body);
  // The body's velocity is read first and written back after the step, so what gravity and
  // collisions did to it since the last step is the brain's starting point and is not lost.
  brain->velocity = {v.x, v.y};
  const Vec2 c = Pos2(*this);
  const float f = brain->facing;
  const uint32_t coll = engine::physics2d::LayerBit(kLayerPin);
  const uint32_t map = engine::physics2d::LayerBit(kLayerDefault) | engine::physics2d::LayerBit(kLayerMap) |
                       engine::physics2d::LayerBit(kLayerStone);
  const float footY = c.y - halfSize.y;
  // For a hero at (0, 0) facing 1 with half size (0.3, 0.5), the pin ray runs level to x 0.45. The
  // forward ray runs at y -0.35 to x 0.55, above the floor so that the floor is not taken for a
  // wall. The ground ray drops from y -0.48 to -0.63, beginning just inside the feet so that a
  // small overlap still counts as standing.
  HeroProbes probes;
  auto cast = [&](Vec2 a, Vec2 b, uint32_t mask) {
    auto hit = world.SegmentCast({a.x, a.y}, {b.x, b.y}, Mask(mask));
    return hit ? SeenOf(hit->object) : Seen{};
  };
  probes.pin = cast(c, {c.x + f * (halfSize.x + 0.15f), c.y}, coll);
  probes.forward = cast({c.x, footY + 0.15f}, {c.x + f * (halfSize.x + 0.25f), footY + 0.15f}, map);
  // Pins are not among these layers, so a pin underfoot is no ground for this probe; the enemies'
  // ground probe does include them.
  probes.ground = cast({c.x, footY + 0.02f}, {c.x, footY - 0.13f}, map).hit();
  brain->PhysicsStep(probes);
  world.SetLinearVelocity(body, {brain->velocity.x, brain->velocity.y});
}

void PlayerManager::Update() {
  if (!brain) return;
  // Kept from before Advance, so the frame in which the hero dies can be told apart and the body
  // is stopped once.
  const bool wasAlive = brain->alive();
  brain->Advance(engine().time().deltaTime());
  if (brain->frozenRotation && !wasFrozen_) {
    wasFrozen_ = true;
    auto& world = World(*this);
    const auto body = BodyOf(gameObject());
    // Turned upright on the spot, once, guarded by wasFrozen_. The velocity is then set from the
    // brain, so it does not depend on what the teleport leaves.
    world.Teleport(body, world.GetPosition(body), 0.0f);
    world.SetLinearVelocity(body, {brain->velocity.x, brain->velocity.y});
  }
  if (wasAlive && !brain->alive()) World(*this).SetLinearVelocity(BodyOf(gameObject()), {});
  // The armed strike lands at the attack clip's event.
  for (int id : brain->enemiesToKill) {
    MapLevelManager* level = MapLevelManager::Instance.Get();
    if (!level) break;
    for (const auto& e : level->lstAllEnemies)
      if (EnemyBase* enemy = e.Get(); enemy && enemy->brain && enemy->brain->id == id) enemy->Die();
  }
  // Emptied even when there was no level to look in, so a strike does not carry over to a later
  // frame.
  brain->enemiesToKill.clear();
  Show();
}

void PlayerManager::Show() {
  FaceSprite(*this, brain->facing < 0.0f);
  // The order is the priority: death hides any clip still running, an attack comes before the
  // winning pose, and the sword matters only when none of these holds.
  const std::string& a = brain->anim.current();
  if (!brain->alive())
    SetSprite(*this, brain->showSkull ? "pin_skull" : "pin_hero_dead");
  else if (a == brain->names.str_Att)
    SetSprite(*this, "pin_hero_attack");
  else if (brain->WinOrOpenPlaying())
    SetSprite(*this, "pin_hero_win");
  else
    SetSprite(*this, brain->isTakeSword ? "pin_hero_sword" : "pin_hero");
}

void PlayerManager::Body(const Contact2D& c) {
  if (!brain) return;
  if (c.otherTag == kTagChangeDir) {
    // The marker's horizontal scale carries the direction to turn to; if its object is gone, 1 is
    // used. The marker is not passed on as an ordinary contact.
    const float scale = c.otherObject ? c.otherObject->transform().localScale().x : 1.0f;
    brain->OnChangeDir(scale);
    return;
  }
  // A true result means that the touch uses the other object up. The brain has no access to the
  // scene, so it is switched off here.
  if (brain->OnBodyContact(SeenOf(c)) && c.otherObject) c.otherObject->SetActive(false);
}

void PlayerManager::OnCollisionEnter2D(const Contact2D& c) { Body(c); }
void PlayerManager::OnTriggerEnter2D(const Contact2D& c) {
  // The head's trigger is the head's business.
  if (c.self && World(*this).GetObject(c.self) != &gameObject()) return;
  Body(c);
}

void PlayerManager::OnHead(const Contact2D& c) {
  if (!brain) return;
  brain->OnHeadContact(SeenOf(c));
}

void HeadPlayer::Touch(const Contact2D& c) {
  if (PlayerManager* p = InParents<PlayerManager>(&gameObject())) p->OnHead(c);
}

// ---- hostages -------------------------------------------------------------------------------

void HostageManager::Start() {
  PinFlow* flow = FlowOf();
  if (!flow) return;
  brain = std::make_unique<HostageBrain>(*flow, &CharacterClips());
  // Reading the hero's place needs just the component, which exists from its Awake, so it does not
  // matter which of the two Starts runs first.
  if (PlayerManager* p = PlayerManager::Instance.Get()) brain->FaceHero(Pos2(*p).x, Pos2(*this).x);
  brain->anim.Play(brain->names.str_idle, true, true);
}

void HostageManager::Update() {
  if (!brain) return;
  brain->hero = HeroMind();  // empty once the hero is gone
  brain->Advance(engine().time().deltaTime());
  FaceSprite(*this, brain->facing < 0.0f);
  // The skull comes before the saved look if both flags are set. With neither, the sprite the
  // level gave stays.
  if (brain->bloodShown)
    SetSprite(*this, "pin_skull");
  else if (brain->heartsShown)
    SetSprite(*this, "pin_hostage_saved");
}

void HostageManager::Touch(const Contact2D& c) {
  if (!brain) return;
  // Fetched again here because a contact can arrive between two Updates, or before the first.
  brain->hero = HeroMind();
  if (brain->OnContact(SeenOf(c)) && c.otherObject) c.otherObject->SetActive(false);
}

// ---- enemies --------------------------------------------------------------------------------

void EnemyBase::Start() {
  PinFlow* flow = FlowOf();
  if (!flow) return;
  brain = std::make_unique<EnemyBrain>(*flow, &CharacterClips(), enemyType);
  brain->facing = startFacing;
  brain->moveSpeed = moveSpeed;
  // Has to match the number Collect gave, as the hero's strike looks for its target by this id.
  brain->id = enemyId;
  brain->anim.Play(brain->names.str_idle, true);
  World(*this).SetFixedRotation(BodyOf(gameObject()), true);
}

void EnemyBase::FixedUpdate() {
  if (!brain) return;
  auto& world = World(*this);
  const auto body = BodyOf(gameObject());
  brain->hero = HeroMind();
  const engine::Vector2 v = world.GetLinearVelocity(body);
  brain->velocity = {v.x, v.y};
  const Vec2 c = Pos2(*this);
  QueryFilter f;
  f.accept = [self = body, w = &world](engine::physics2d::FixtureId id) { return w->GetBody(id) != self && !w->IsTrigger(id); };
  EnemyProbes p;
  f.layerMask = engine::physics2d::LayerBit(kLayerDefault) | engine::physics2d::LayerBit(kLayerMap) |
                engine::physics2d::LayerBit(kLayerStone) | engine::physics2d::LayerBit(kLayerPin);
  // A small circle at the feet: with half height 0.5 it reaches from 0.47 to 0.57 below the
  // centre. Pins are in this mask, so an enemy can stand on one.
  p.ground = !world.OverlapCircle({c.x, c.y - halfSize.y - 0.02f}, 0.05f, f).empty();
  // The same filter is now changed for looking, so the ground test must come first. Hero and
  // hostages are added and stone is taken out, so enemies see through stone, while a pin or the
  // map still ends the ray.
  f.layerMask |= engine::physics2d::LayerBit(kLayerHero) | engine::physics2d::LayerBit(kLayerHostage);
  f.layerMask &= ~engine::physics2d::LayerBit(kLayerStone);
  GameObject* seenLeft = nullptr;
  auto cast = [&](float dx, const QueryFilter& filter, GameObject** seen) {
    auto hit = world.SegmentCast({c.x, c.y}, {c.x + dx, c.y}, filter);
    if (seen) *seen = hit ? hit->object : nullptr;
    return hit ? SeenOf(hit->object) : Seen{};
  };
  GameObject* seenRight = nullptr;
  // Each ray reports the nearest hit, so a victim behind a pin is not seen. With a sight of 3 they
  // reach from x - 3 to x + 3.
  p.left = cast(-sight, f, &seenLeft);
  p.right = cast(sight, f, &seenRight);
  // The victim the side probes saw first (left, then right), where it stands and whether it lives.
  GameObject* victim = p.left.hit() && p.left.tag != Constants::TAG_STICKBARRIE && p.left.tag != kTagChan ? seenLeft : seenRight;
  // targetLives is changed for a hostage alone; for anything else seen the default of EnemyProbes
  // stands.
  if (victim) {
    p.targetX = victim->transform().position().x;
    if (HostageManager* h = InParents<HostageManager>(victim)) p.targetLives = h->brain && h->brain->_charStage != CHAR_STATE::DIE;
  }
  QueryFilter attack = f;
  // Only possible victims are left in the mask, so nothing else can stop this short ray. The test
  // against the enemy itself and triggers came along with the copy.
  attack.layerMask = engine::physics2d::LayerBit(kLayerHero) | engine::physics2d::LayerBit(kLayerHostage);
  const float ahead = brain->facing > 0.0f ? -1.0f : 1.0f;  // +1 faces left
  p.attack = cast(ahead * (halfSize.x + reach), attack, nullptr);
  brain->PhysicsStep(p, c.x);
  world.SetLinearVelocity(body, {brain->velocity.x, brain->velocity.y});
}

void EnemyBase::Update() {
  if (!brain) return;
  brain->hero = HeroMind();
  brain->Advance(engine().time().deltaTime());
  if (brain->shootArrow) {
    // Taken back before acting: the brain's request is good for one arrow, not one in each frame.
    // killHostage below works the same way.
    brain->shootArrow = false;
    Shoot();
  }
  if (brain->killHostage) {
    brain->killHostage = false;
    // The request names no hostage, so each one found with a brain dies. The hero is set first,
    // because the hostage's brain may not have been given a current one yet.
    for (HostageManager* h : scene().FindObjectsOfType<HostageManager>(false))
      if (h->brain) {
        h->brain->hero = HeroMind();
        h->brain->OnDie_(true);
      }
  }
  FaceSprite(*this, brain->facing < 0.0f);
  if (brain->_charStage == CHAR_STATE::DIE) SetSprite(*this, "pin_skull");
}

void EnemyBase::Shoot() {
  MapLevelManager* level = MapLevelManager::Instance.Get();
  ObjectPooler* pool = level ? level->arrowPooler.Get() : nullptr;
  GameObject* arrow = pool ? pool->GetPooledObject() : nullptr;
  if (!arrow) {
    engine::LogWarning("Pin: a ranged enemy shoots, but the level has no arrow pool; no arrow flies");
    return;
  }
  // Enemies face left at +1, the opposite of the hero. At x 2, half width 0.3 and facing 1, the
  // arrow starts at 2 - 0.6 = 1.4 and flies at -4.
  const float ahead = brain->facing > 0.0f ? -1.0f : 1.0f;
  const Vec2 c = Pos2(*this);
  const Vec2 at{c.x + ahead * (halfSize.x + 0.3f), c.y};
  arrow->transform().SetLocalScale({brain->facing, 1.0f, 0.0f});
  arrow->SetActive(true);
  auto& world = World(*this);
  const auto body = BodyOf(*arrow);
  // An arrow from the pool may still have its last flight's state, so the body is enabled and then
  // its place, angle and speed are set anew.
  world.SetBodyEnabled(body, true);
  world.Teleport(body, {at.x, at.y}, 0.0f);
  world.SetLinearVelocity(body, {ahead * 4.0f, 0.0f});
}

// The way in for the hero's strike and the sword. The test of the stage makes a second blow in the
// same frame harmless; Touch and OnHead let the brain handle the death and call AfterDeath
// themselves.
void EnemyBase::Die() {
  if (!brain || brain->_charStage == CHAR_STATE::DIE) return;
  brain->hero = HeroMind();
  brain->OnDie_();
  AfterDeath();
}

void EnemyBase::AfterDeath() {
  // Its body and head go (the skull stays where it fell): what lay on it falls, the way is free.
  World(*this).SetLinearVelocity(BodyOf(gameObject()), {});
  World(*this).SetBodyEnabled(BodyOf(gameObject()), false);
  // The children go but the enemy's own object stays active, so its Update still runs and shows
  // the skull.
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
  if (MapLevelManager* level = MapLevelManager::Instance.Get())
    std::erase_if(level->lstAllEnemies, [this](const auto& r) { return r.Get() == this || !r; });
}

void EnemyBase::Touch(const Contact2D& c) {
  if (!brain || brain->_charStage != CHAR_STATE::PLAYING) return;
  if (c.self && World(*this).GetObject(c.self) != &gameObject()) return;  // the head's
  brain->hero = HeroMind();
  // Worked out from the tag before the contact is handled, and AfterDeath then follows from it
  // without asking the brain again. A new deadly tag has to be added here as well as to the
  // brain's rules. OnHead does it the other way and reads the stage afterwards.
  const bool dies = c.otherTag == Constants::TAG_LAVA || c.otherTag == kTagTrapOther || c.otherTag == Constants::TAG_GAS ||
                    c.otherTag == kTagArrow;
  if (brain->OnBodyContact(SeenOf(c)) && c.otherObject) c.otherObject->SetActive(false);
  if (dies) AfterDeath();
}

void EnemyBase::OnHead(const Contact2D& c) {
  if (!brain || brain->_charStage != CHAR_STATE::PLAYING) return;
  const Seen s = SeenOf(c);
  brain->hero = HeroMind();
  brain->OnHeadContact(s);
  if (brain->_charStage == CHAR_STATE::DIE) AfterDeath();
}

void HeadEnemy::Touch(const Contact2D& c) {
  if (EnemyBase* e = InParents<EnemyBase>(&gameObject())) e->OnHead(c);
}

// ---- particles ------------------------------------------------------------------------------

void Unit::ChangeStone() {
  // The change happens once. Two units can report the same touch, and a second call would start
  // the sprite's delay again.
  if (activeChangeStone) return;
  activeChangeStone = true;
  // Layer, tag and material change at once, the picture 0.1 s later. _spawnType keeps its old
  // value, so a unit that was lava still takes the lava case in Touch, which is why that case
  // tests activeChangeStone.
  gameObject().SetLayer(kLayerStone);
  // Lava turned to stone is stone: it burns nothing any more.
  if (gameObject().CompareTag(Constants::TAG_LAVA)) gameObject().SetTag("Untagged");
  auto& world = World(*this);
  for (auto f : world.GetFixtures(BodyOf(gameObject()))) world.SetMaterial(f, {0.9f, 0.0f, 1.0f});
  stoneIn_ = 0.1;
}

void Unit::Update() {
  const float dt = engine().time().deltaTime();
  // Zero or less means that no change is pending. After the timer runs out it stays there, so the
  // sprite is set once.
  if (stoneIn_ > 0.0) {
    stoneIn_ -= dt;
    if (stoneIn_ <= 0.0) SetSprite(*this, "pin_stone");
  }
}

// Called by SpawnObject for gas, not by the engine. About once a second the unit gets a fresh push
// and a new random angle.
void Unit::OnUpdate(float dt) {
  timeFly -= dt;
  if (timeFly > 0.0f) return;
  // Read before the turn: the push follows the old angle, and the new one takes effect at the next
  // change, a second later.
  const engine::Vector3 up = transform().up();
  auto& world = World(*this);
  const auto body = BodyOf(gameObject());
  world.SetLinearVelocity(body, {up.x * speedMove, up.y * speedMove});
  world.Teleport(body, world.GetPosition(body), static_cast<float>(engine().random().RangeInclusive(-360, 359)));
  world.SetLinearVelocity(body, {up.x * speedMove, up.y * speedMove});
  timeFly = 1.0f;
}

void Unit::Touch(const Contact2D& c) {
  // A gem that has just burned is inactive, but further contacts may still be delivered; without
  // this test it could be counted as burned twice.
  if (!gameObject().activeInHierarchy()) return;
  const Seen s = SeenOf(c);
  Unit* other = InParents<Unit>(c.otherObject);
  switch (_spawnType) {
    case SPAWNTYPE::WATER:
      if (s.tag == Constants::TAG_LAVA) {
        // The water turns both sides, so the lava case needs no branch for water. Lava that is not
        // a Unit leaves other null, and then just the water changes.
        if (other) other->ChangeStone();
        ChangeStone();
      } else if (s.tag == Constants::TAG_STONE && s.name != kNameFallingStone) {
        ChangeStone();
      }
      break;
    case SPAWNTYPE::LAVA:
      // Comes before the test for the hero: if this very touch makes stone of the lava, it no
      // longer kills.
      if (s.tag == Constants::TAG_STONE && s.name != kNameFallingStone) ChangeStone();
      // A hero who is no longer playing, or a game already won, is left alone, so late lava cannot
      // turn a win into a loss. Gas follows the same rule.
      if (!activeChangeStone && s.tag == kTagBodyPlayer)
        if (HeroBrain* hero = HeroMind(); hero && hero->playing() && FlowOf() && FlowOf()->gameState != GAMESTATE::WIN)
          hero->OnPlayerDie(true);
      break;
    case SPAWNTYPE::GAS:
      if (s.tag == kTagBodyPlayer)
        if (HeroBrain* hero = HeroMind(); hero && hero->playing() && FlowOf() && FlowOf()->gameState != GAMESTATE::WIN)
          hero->OnPlayerDie(true);
      break;
    case SPAWNTYPE::GEMS:
      if (s.tag == Constants::TAG_LAVA) {
        // The flow is told before the gem goes, and the hero's mind may be null here.
        if (PinFlow* flow = FlowOf()) BurnGem(*flow, HeroMind());
        gameObject().SetLayer(kLayerDefault);
        gameObject().SetActive(false);
      } else if (s.tag == kTagBodyPlayer) {
        if (HeroBrain* hero = HeroMind()) hero->OnWin(true);
      }
      break;
    case SPAWNTYPE::STONE: break;
  }
}

void SpawnObject::Author(uint64_t seed) {
  if (!gInstantiate || !factories) return;
  engine::Random random(seed);
  // Starts at the number already made, so a second call just fills up: with 2 present and
  // totalGems 5, three are built. The seed fixes the random draws, so the same seed and starting
  // count give the same layout.
  for (int i = static_cast<int>(gGems.size()); i < totalGems; ++i) {
    const engine::Vector2 offset{random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.2f)};
    GameObject& made = engine::scene_description::BuildObject(scene(), *gInstantiate, &transform(), offset, *factories);
    Unit* unit = made.GetComponent<Unit>();
    if (!unit) continue;
    unit->_spawnType = _spawnType;
    if (_spawnType == SPAWNTYPE::GAS) {
      // Gas alternates: odd units have a gravity scale of 0, even ones 0.1. isGravity is true for
      // those without gravity.
      unit->isGravity = i % 2 != 0;
      const float ranGas = random.Range(0.5f, 1.0f);
      World(*this).SetGravityScale(BodyOf(made), unit->isGravity ? 0.0f : 0.1f);
      made.transform().SetLocalScale({ranGas, ranGas, ranGas});
      unit->speedMove = random.Range(1.0f, 1.5f);
    }
    gGems.push_back(unit->RefAs<Unit>());
  }
}

void SpawnObject::Start() {
  if (_spawnType != SPAWNTYPE::GEMS) return;
  // Counted from the units really made, so Author has to run before Start; totalGems is merely the
  // number asked for.
  if (PinFlow* flow = FlowOf()) flow->totalGems = GemBudget(static_cast<int32_t>(gGems.size()));
}

void SpawnObject::Update() {
  if (_spawnType != SPAWNTYPE::GAS) return;
  for (const auto& u : gGems)
    if (Unit* unit = u.Get(); unit && unit->gameObject().activeInHierarchy()) unit->OnUpdate(engine().time().deltaTime());
}

// ---- chests and saws ------------------------------------------------------------------------

void Chest::Start() {
  PinFlow* flow = FlowOf();
  if (!flow) return;
  brain = std::make_unique<ChestBrain>(*flow, 0.6f);
  brain->fallingChest = fallingChest;
}

void Chest::Update() {
  if (!brain) return;
  brain->hero = HeroMind();
  brain->Advance(engine().time().deltaTime());
  if (brain->frozen && !frozenDone_) {
    frozenDone_ = true;  // its position frozen: it stays where the hero found it
    auto& world = World(*this);
    const auto body = BodyOf(gameObject());
    // As a kinematic body it is no longer moved by gravity or pushes, but it would keep the speed
    // it had, so both velocities are cleared as well.
    world.SetType(body, BodyType::Kinematic);
    world.SetLinearVelocity(body, {});
    world.SetAngularVelocityDegrees(body, 0.0f);
  }
  // The open picture comes first, as hiding the chest switches the whole object off.
  if (brain->opening) SetSprite(*this, "pin_chest_open");
  if (brain->hidden) gameObject().SetActive(false);
}

void Chest::Touch(const Contact2D& c) {
  if (!brain) return;
  brain->hero = HeroMind();
  brain->OnContact(SeenOf(c));
}

void Sword::FixedUpdate() {
  const engine::Vector3 local = transform().localPosition();
  QueryFilter f;
  f.layerMask = engine::physics2d::LayerBit(kLayerDefault) | engine::physics2d::LayerBit(kLayerMap) |
                engine::physics2d::LayerBit(kLayerStone);
  const auto self = BodyOf(gameObject());
  f.accept = [self, w = &World(*this)](engine::physics2d::FixtureId id) { return w->GetBody(id) != self; };
  falling_ = !World(*this).SegmentCast({local.x, local.y - 2.35f}, {local.x, local.y - 2.6f}, f).has_value();
}

void Sword::Touch(const Contact2D& c) {
  Seen other = SeenOf(c);
  EnemyBase* enemy = InParents<EnemyBase>(c.otherObject);
  // The name and tag do not tell two enemies apart, so the id from Collect is added before the
  // rules see the contact.
  if (enemy) other.id = enemy->enemyId;
  HeroBrain* hero = HeroMind();
  const SwordTouch t = SwordContact(other, falling_, hero);
  // One touch has at most one outcome, tried in this order. When the hero takes the sword it is
  // switched off, so it cannot strike anyone afterwards.
  if (t.takenByHero && hero) {
    World(*this).SetType(BodyOf(gameObject()), BodyType::Kinematic);
    hero->OnTakeSword();
    gameObject().SetActive(false);
  } else if (t.killsHostage) {
    if (HostageManager* h = InParents<HostageManager>(c.otherObject); h && h->brain) {
      h->brain->hero = hero;
      h->brain->OnDie_(false);
    }
  } else if (t.killsEnemy && enemy) {
    enemy->Die();
  }
}

void Saw::Update() {
  const engine::Vector3 e = transform().localEulerAngles();
  // The angle grows by ten times RotationSpeed per second: the file's default of 10 gives 100 a
  // second, or 2 in a frame of 0.02 s. A negative speed turns it the other way.
  transform().SetLocalEulerAngles({e.x, e.y, e.z + RotationSpeed * engine().time().deltaTime() * 10.0f});
}

void Saw::Touch(const Contact2D& c) {
  if (PinFlow* flow = FlowOf()) SawContact(SeenOf(c), *flow, HeroMind());
}

// ---- clips ----------------------------------------------------------------------------------

const ClipTable& CharacterClips() {
  // Built on the first call and then shared by the brains, which keep its address. Attack is the
  // one entry with a value in the last place.
  static const ClipTable clips = {
      {"idle", {1.0f, true, {}}},        {"move", {0.6f, true, {}}},         {"move_sword", {0.6f, true, {}}},
      {"run", {0.5f, true, {}}},         {"attack", {0.6f, false, 0.35f}},   {"open", {0.8f, false, {}}},
      {"open_sword", {0.8f, false, {}}}, {"win", {1.0f, false, {}}},         {"win2", {1.0f, true, {}}},
      {"lose", {1.0f, false, {}}},
  };
  return clips;
}

// ---- the level file -------------------------------------------------------------------------

const engine::scene_description::ComponentSchemas& LevelSchemas() {
  // Names and kinds here have to agree with the keys LevelFactories reads. ArrowPool is the one
  // type whose name in the file differs from its component, ObjectPooler.
  static const engine::scene_description::ComponentSchemas schemas = {
      {"MapLevelManager", {{"questType", ParamKind::Number}}},
      {"StickBarrier",
       {{"key", ParamKind::Flag}, {"moveType", ParamKind::Number}, {"moveSpeed", ParamKind::Number},
        {"isMove2Pos", ParamKind::Flag}, {"startPos", ParamKind::Numbers}, {"endPos", ParamKind::Numbers}}},
      {"HeadStick", {}},
      {"RopeNode", {{"ropeIndex", ParamKind::Number}}},
      {"PlayerManager", {{"moveSpeed", ParamKind::Number}, {"facing", ParamKind::Number}, {"size", ParamKind::Numbers}}},
      {"HeadPlayer", {}},
      {"HostageManager", {}},
      {"EnemyBase",
       {{"enemyType", ParamKind::Number}, {"moveSpeed", ParamKind::Number}, {"facing", ParamKind::Number},
        {"sight", ParamKind::Number}, {"size", ParamKind::Numbers}}},
      {"HeadEnemy", {}},
      {"Unit", {{"spawnType", ParamKind::Number}}},
      {"SpawnObject", {{"spawnType", ParamKind::Number}, {"totalGems", ParamKind::Number}, {"template", ParamKind::Text}}},
      {"ArrowPool", {{"template", ParamKind::Text}}},
      {"Chest", {{"fallingChest", ParamKind::Flag}}},
      {"Saw", {{"RotationSpeed", ParamKind::Number}}},
      {"Sword", {}},
  };
  return schemas;
}

namespace {

// A missing key, another kind of value or a list of any length but two gives the fallback; three
// numbers are not cut down to two.
Vec2 PairOf(const ComponentDesc& c, const std::string& key, Vec2 fallback) {
  auto it = c.params.find(key);
  if (it == c.params.end()) return fallback;
  const auto* v = std::get_if<std::vector<double>>(&it->second);
  if (!v || v->size() != 2) return fallback;
  return {static_cast<float>((*v)[0]), static_cast<float>((*v)[1])};
}

template <typename E>
E EnumOf(const ComponentDesc& c, const char* key, int count) {
  // Clamped first, then cut to a whole number: with a count of 6, 7 becomes 5, 2.9 becomes 2 and
  // -1 becomes 0. The count passed in has to match the enum, or a value could fall outside it or
  // be out of reach.
  const int v = static_cast<int>(std::clamp(c.Number(key, 0.0), 0.0, static_cast<double>(count - 1)));
  return static_cast<E>(v);
}

}  // namespace

std::shared_ptr<const engine::scene_description::ComponentFactories> LevelFactories(
    std::shared_ptr<const engine::scene_description::SceneDesc> level) {
  auto factories = std::make_shared<engine::scene_description::ComponentFactories>();
  auto& f = *factories;
  // The functions that need the factories are stored inside that same map. A shared pointer there
  // would make it own itself and never be freed; the weak one is locked when a component is built,
  // while the caller still holds the map.
  std::weak_ptr<const engine::scene_description::ComponentFactories> weak = factories;
  auto templateOf = [level](const std::string& name) -> std::shared_ptr<const engine::scene_description::ObjectDesc> {
    auto t = level->templates.find(name);
    if (t == level->templates.end()) return nullptr;
    // Points at the template but shares ownership of the whole level, so a spawner or pool can
    // build from it even after the other holders have let the level go.
    return {level, &t->second};
  };
  f["MapLevelManager"] = [](GameObject& go, const ComponentDesc& c) {
    go.AddComponent<MapLevelManager>().questType = EnumOf<QUEST_TYPE>(c, "questType", 6);
  };
  f["StickBarrier"] = [](GameObject& go, const ComponentDesc& c) {
    auto& pin = go.AddComponent<StickBarrier>();
    pin.motion.key = c.Flag("key", false);
    pin.motion._moveType = EnumOf<MOVETYPE>(c, "moveType", 5);
    // Numbers from the file are brought into a range here, so the components need not check them
    // again.
    pin.motion.moveSpeed = static_cast<float>(std::clamp(c.Number("moveSpeed", 2.0), 0.0, 50.0));
    pin.motion.isMove2Pos = c.Flag("isMove2Pos", false);
    pin.motion.vStartPos = PairOf(c, "startPos", {});
    pin.motion.vEndPos = PairOf(c, "endPos", {});
  };
  f["HeadStick"] = [](GameObject& go, const ComponentDesc&) { go.AddComponent<HeadStick>(); };
  f["RopeNode"] = [](GameObject& go, const ComponentDesc& c) {
    go.AddComponent<RopeNode>().ropeIndex = static_cast<int32_t>(std::clamp(c.Number("ropeIndex", 0.0), 0.0, 1e6));
  };
  f["PlayerManager"] = [](GameObject& go, const ComponentDesc& c) {
    auto& p = go.AddComponent<PlayerManager>();
    // Any negative number becomes -1, everything else, zero included, 1. The brain's facing is
    // used as a factor, so its size must stay 1.
    p.startFacing = c.Number("facing", 1.0) < 0.0 ? -1.0f : 1.0f;
    p.halfSize = PairOf(c, "size", {0.6f, 1.0f});
    // The file gives the full size, the probes use half: 0.6 by 1.0 becomes 0.3 by 0.5.
    p.halfSize = {p.halfSize.x / 2, p.halfSize.y / 2};
    p.moveSpeed = static_cast<float>(std::clamp(c.Number("moveSpeed", 1.5), 0.0, 20.0));
  };
  f["HeadPlayer"] = [](GameObject& go, const ComponentDesc&) { go.AddComponent<HeadPlayer>(); };
  f["HostageManager"] = [](GameObject& go, const ComponentDesc&) { go.AddComponent<HostageManager>(); };
  f["EnemyBase"] = [](GameObject& go, const ComponentDesc& c) {
    auto& e = go.AddComponent<EnemyBase>();
    e.enemyType = EnumOf<ENEMY_TYPE>(c, "enemyType", 3);
    // The lower limit keeps the sight rays from shrinking to a point.
    e.sight = static_cast<float>(std::clamp(c.Number("sight", 3.0), 0.1, 20.0));
    e.halfSize = PairOf(c, "size", {0.6f, 1.0f});
    e.halfSize = {e.halfSize.x / 2, e.halfSize.y / 2};
    e.startFacing = c.Number("facing", 1.0) < 0.0 ? -1.0f : 1.0f;
    e.moveSpeed = static_cast<float>(std::clamp(c.Number("moveSpeed", 1.0), 0.0, 20.0));
  };
  f["HeadEnemy"] = [](GameObject& go, const ComponentDesc&) { go.AddComponent<HeadEnemy>(); };
  f["Unit"] = [](GameObject& go, const ComponentDesc& c) {
    go.AddComponent<Unit>()._spawnType = EnumOf<SPAWNTYPE>(c, "spawnType", 5);
  };
  f["SpawnObject"] = [templateOf, weak](GameObject& go, const ComponentDesc& c) {
    auto& s = go.AddComponent<SpawnObject>();
    s._spawnType = EnumOf<SPAWNTYPE>(c, "spawnType", 5);
    // The upper limit bounds how many objects a single spawner in a file can make.
    s.totalGems = static_cast<int32_t>(std::clamp(c.Number("totalGems", 0.0), 0.0, 400.0));
    s.gInstantiate = templateOf(c.Text("template"));
    s.factories = weak.lock();
  };
  f["Chest"] = [](GameObject& go, const ComponentDesc& c) { go.AddComponent<Chest>().fallingChest = c.Flag("fallingChest", false); };
  f["Saw"] = [](GameObject& go, const ComponentDesc& c) {
    go.AddComponent<Saw>().RotationSpeed = static_cast<float>(std::clamp(c.Number("RotationSpeed", 10.0), -1000.0, 1000.0));
  };
  f["Sword"] = [](GameObject& go, const ComponentDesc&) { go.AddComponent<Sword>(); };
  f["ArrowPool"] = [templateOf, weak](GameObject& go, const ComponentDesc& c) {
    auto& p = go.AddComponent<ObjectPooler>();
    p.PooledObject = templateOf(c.Text("template"));
    p.factories = weak.lock();
  };
  return factories;
}

// Reads the text and then checks what the schemas cannot express. On failure the result is empty
// and error holds the reason, either from the reader or from the checks below.
std::optional<engine::scene_description::SceneDesc> ReadLevel(const std::string& text, std::string& error) {
  auto scene = engine::scene_description::ReadScene(text, LevelSchemas(), error);
  if (!scene) return std::nullopt;
  std::string fault;
  int heroes = 0, roots = 0;
  // The types here that drive a body of their own; without one their calls would go out with an
  // empty id.
  const std::set<std::string> needBody = {"StickBarrier", "PlayerManager", "HostageManager", "EnemyBase", "Unit", "Chest", "Sword"};
  std::function<void(const engine::scene_description::ObjectDesc&, const std::string&, bool)> walk =
      [&](const engine::scene_description::ObjectDesc& o, const std::string& path, bool top) {
        for (const ComponentDesc& c : o.components) {
          // Counted at the top level only, so a manager placed deeper does not meet the need for
          // one.
          if (c.type == "MapLevelManager" && top) ++roots;
          if (c.type == "PlayerManager") ++heroes;
          // The first fault found is kept, with its path, such as "Level/Enemies/Archer: a
          // EnemyBase needs a body".
          if (needBody.count(c.type) && !o.body && fault.empty()) fault = path + ": a " + c.type + " needs a body";
          if ((c.type == "SpawnObject" || c.type == "ArrowPool") && fault.empty()) {
            // The template needs a body because its copies are moved through it: arrows are
            // teleported and shot, gas gets its gravity scale.
            auto t = scene->templates.find(c.Text("template"));
            if (t == scene->templates.end() || !t->second.body)
              fault = path + ": the template \"" + c.Text("template") + "\" is no template of the file with a body";
          }
        }
        for (const auto& child : o.children) walk(child, path + "/" + child.name, false);
      };
  for (const auto& o : scene->objects) walk(o, o.name, true);
  // Checked after the walk, when the count is complete; none and two are both refused.
  if (fault.empty() && roots != 1) fault = "a level needs one MapLevelManager at its top, found " + std::to_string(roots);
  // PlayerManager::Instance has room for one hero. A level with none passes, and the code that
  // asks for the hero's mind then gets null.
  if (fault.empty() && heroes > 1) fault = "a level has at most one hero, found " + std::to_string(heroes);
  if (!fault.empty()) {
    error = fault;
    return std::nullopt;
  }
  return scene;
}

}  // namespace Pin
