/*
 * Keeps a list of live particles, moves them in Update and turns them into draw items. Emit is
 * where particles are added: Play calls it for the first burst and Update for the repeats of a
 * loop. Positions are in world space from the moment of emission, so moving the object later does
 * not drag its particles along.
 */
#include "engine/render/particle_burst.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"

namespace engine::render {
namespace {
constexpr int kMaxParticles = 10000;
constexpr float kSparkSeconds = 0.06f;  // a spark is as long as the path it covers in this time
}  // namespace

float ParticleBurst::NextUnit() {
  // Seeds on first use and whenever `randomSeed` has changed; assigning the same seed again
  // carries on with the sequence. A zero seed is replaced because xorshift never leaves the state
  // 0.
  if (!seeded_ || seededWith_ != randomSeed) {
    seeded_ = true;
    seededWith_ = randomSeed;
    rngState_ = randomSeed ? randomSeed : 0x9E3779B9u;
  }
  // xorshift32: tiny, and the same on every platform.
  rngState_ ^= rngState_ << 13;
  rngState_ ^= rngState_ >> 17;
  rngState_ ^= rngState_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is
  // 16777215/16777216. Dividing all 32 bits could round up to 1.
  return static_cast<float>(rngState_ >> 8) / 16777216.0f;
}

void ParticleBurst::OnEnable() {
  WorldDrawable::OnEnable();
  if (playOnEnable) {
    // The pause must be cleared first, since Play on a paused effect only resumes it and emits
    // nothing.
    playing_ = false;
    paused_ = false;
    Play();
  }
}

void ParticleBurst::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  playing_ = true;
  sinceBurst_ = 0.0f;
  Emit(count);
}

void ParticleBurst::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleBurst::Pause() {
  // An idle, empty effect cannot be paused; otherwise the next Play would be spent on lifting the
  // pause and show no burst.
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleBurst::Emit(int n) {
  const Vector3 origin = transform().position();
  const Vector3 right = transform().right();
  const Vector3 up = transform().up();
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < kMaxParticles; ++i) {
    // 0 degrees runs along the object's right and 90 along its up; a direction of 90 with a spread
    // of 60 covers 60 to 120. The angle is drawn before the speed, and changing that order changes
    // the scatter of every seed.
    const float angle = (directionDeg + (NextUnit() - 0.5f) * spreadDeg) * mathf::kDeg2Rad;
    const float speed = minSpeed + (maxSpeed - minSpeed) * NextUnit();
    Particle p;
    p.position = origin;
    p.velocity = (right * std::cos(angle) + up * std::sin(angle)) * speed;
    particles_.push_back(p);
  }
}

void ParticleBurst::Update() {
  if (paused_) return;
  const float dt = engine().time().deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    // Gravity pulls along world y, however the object is turned.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (playing_ && loop && duration > 0.0f) {
    sinceBurst_ += dt;
    // A long frame may owe several bursts: with a duration of 0.5, a step of 1.2 from zero emits
    // two and carries 0.2 over. The `duration > 0` test above keeps this loop from running
    // forever.
    while (sinceBurst_ >= duration) {
      sinceBurst_ -= duration;
      Emit(count);
    }
  } else if (playing_ && particles_.empty()) {
    playing_ = false;  // a single burst has played out
  }
}

void ParticleBurst::AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) {
  if (particles_.empty()) return;
  DrawItem tris = base;
  tris.kind = DrawKind::Triangles;
  for (const Particle& p : particles_) {
    const float t = lifetime > 0.0f ? mathf::Clamp01(p.age / lifetime) : 1.0f;
    const Color c = Color::Lerp(startColor, endColor, t);
    const float size = startSize + (endSize - startSize) * t;
    const Vector3 s = view.WorldToScreen(p.position);
    if (!view.InFront(s.z) || c.a <= 0.0f || size <= 0.0f) continue;
    const float px = size * view.ScaleAt(s.z);
    if (sprite) {
      DrawItem item = base;
      item.kind = DrawKind::Sprite;
      item.sprite = sprite;
      item.color = c;
      item.rect = Rect(s.x - px * 0.5f, s.y - px * 0.5f, px, px);
      item.pivot = {s.x, s.y};
      list.Add(std::move(item));
      continue;
    }
    // A quad around the point: square, or stretched along the motion for a spark.
    Vector2 along{1.0f, 0.0f};
    float halfLength = px * 0.5f;
    float halfWidth = px * 0.5f;
    // The length is the projected path plus the particle's size: a 30 pixel path at size 10 gives
    // half-lengths of 20 and half-widths of 2, so a 40 by 4 streak. A spark that hardly moves on
    // screen keeps the horizontal axis, as there is no direction to normalise.
    if (look == Look::Spark) {
      const Vector3 ahead = view.WorldToScreen(p.position + p.velocity * kSparkSeconds);
      Vector2 d{ahead.x - s.x, ahead.y - s.y};
      if (d.SqrMagnitude() > 1e-6f) along = d.Normalized();
      halfLength = d.Magnitude() * 0.5f + px * 0.5f;
      halfWidth = px * 0.2f;
    }
    const Vector2 across{-along.y, along.x};
    const Vector2 centre{s.x, s.y};
    const Vector2 a = centre - along * halfLength - across * halfWidth;
    const Vector2 b = centre + along * halfLength - across * halfWidth;
    const Vector2 cc = centre + along * halfLength + across * halfWidth;
    const Vector2 d = centre - along * halfLength + across * halfWidth;
    for (const Vector2& v : {a, b, cc, a, cc, d}) {
      tris.points.push_back(v);
      tris.colors.push_back(c);
    }
  }
  if (tris.points.empty()) return;
  tris.rect = Rect(tris.points[0].x, tris.points[0].y, 0, 0);
  list.Add(std::move(tris));
}

}  // namespace engine::render
