#pragma once
// A simple particle effect: Play emits `count` particles at once from the object's position, in
// directions spread around `directionDeg` in the object's plane, each living `lifetime` seconds
// (scaled time) while gravity pulls it and its colour and size run from start to end. With
// `loop`, a new burst follows every `duration` seconds until Stop.
//
// The scatter comes from the effect's own generator, seeded by `randomSeed`, and not from the
// game's random source: visual noise must not use up draws that game rules (and their tests)
// depend on.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/world_drawable.h"

namespace engine::render {

struct Sprite;

class ParticleBurst : public WorldDrawable {
 public:
  enum class Look : uint8_t { Quad, Spark };

  int count = 20;
  float minSpeed = 1.0f;  // world units per second
  float maxSpeed = 3.0f;
  float lifetime = 1.0f;
  float directionDeg = 90.0f;  // 90: up
  float spreadDeg = 360.0f;
  float gravity = 0.0f;  // world units per second squared, pulling down
  float startSize = 0.15f;  // world units
  float endSize = 0.05f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);
  Look look = Look::Quad;
  const Sprite* sprite = nullptr;  // when set, each particle is this sprite instead of a flat quad
  bool loop = false;
  float duration = 1.0f;  // seconds between bursts when looping
  bool playOnEnable = false;
  uint32_t randomSeed = 1;

  void Play();  // resumes a paused effect, or emits a burst
  void Stop(bool clear = false);  // no more bursts; live particles finish unless cleared
  void Pause();
  void Clear() { particles_.clear(); }
  // Emits `n` particles now, whatever the state.
  void Emit(int n);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && loop; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
  };
  float NextUnit();  // [0, 1)

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  float sinceBurst_ = 0.0f;
  uint32_t rngState_ = 0;
  uint32_t seededWith_ = 0;
  bool seeded_ = false;
};

}  // namespace engine::render
