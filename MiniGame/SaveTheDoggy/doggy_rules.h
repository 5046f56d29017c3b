#pragma once
// SaveTheDoggy's rules as plain models, without the engine: the stroke and what blocks it, the
// ink gauge and its stars, the attempt with its 15-second countdown, a hive's release schedule,
// a bee's steering, and how a stored level number maps to a level.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SaveTheDoggy {

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  bool operator==(const Vec2&) const = default;
};

// ---- the stroke -----------------------------------------------------------------------------

// What the world says about the stroke's way (the game asks the physics; tests answer by hand).
struct StrokeQueries {
  // A blocker ("Obstacle", "Dog", "Water", "ToxicWater") lies on the segment from -> to.
  std::function<bool(Vec2 from, Vec2 to)> blockedBetween;
  // A blocker covers the point.
  std::function<bool(Vec2 point)> blockedAt;
};

// The drawn line: its points and the band outline around them, as the finger moves.
class Stroke {
 public:
  static constexpr float kMinSpacing = 0.1f;  // a point closer than this to the last is skipped

  explicit Stroke(float halfWidth) : halfWidth_(halfWidth) {}

  // A press starts again: an unfinished stroke is dropped.
  void Press();
  // The finger held at `p`. Returns whether ink was used: once per point taken over free space
  // (the origin too, though it is not added); a point added to resume after a block uses none.
  bool Hold(Vec2 p, const StrokeQueries& world);
  // The finger lifted: true when the stroke is done (two points or more); a tap is not.
  bool CanFinish() const { return points_.size() > 1; }
  void Clear();

  const std::vector<Vec2>& points() const { return points_; }
  // P_k - n_k ... P_1 - n_1, P_1 + n_1 ... P_k + n_k: a closed band of the line's width.
  const std::vector<Vec2>& outline() const { return polygonPoints_; }
  bool isBlocked() const { return isBlocked_; }
  // Added points that played the drawing sound (every point after the first).
  int segments() const { return segments_; }

 private:
  bool CanDraw(Vec2 p, const StrokeQueries& world);
  void AddPoint(Vec2 p);

  float halfWidth_;
  std::vector<Vec2> points_;
  std::vector<Vec2> polygonPoints_;
  Vec2 lastValidPoint_;
  bool isBlocked_ = false;
  int segments_ = 0;
};

// ---- the ink gauge --------------------------------------------------------------------------

// The gauge only shows ink use: drawing goes on when it is empty. Drops are subtracted one by
// one in single precision, as the slider does, so the stars go out after 84, 167 and 250 drops.
class InkGauge {
 public:
  static constexpr float kDrop = 0.003f;
  static constexpr float kStarBelow[3] = {0.75f, 0.5f, 0.25f};

  void Reset() { value_ = 1.0f; }
  void Drop();
  float value() const { return value_; }
  bool StarLit(int star) const { return value_ >= kStarBelow[star]; }
  int StarsLit() const { return StarLit(0) + StarLit(1) + StarLit(2); }

 private:
  float value_ = 1.0f;
};

// ---- the attempt ----------------------------------------------------------------------------

enum class AttemptState { Drawing, Countdown, Lost, Won };

// One attempt at a level: drawing, then the 15-second countdown once the stroke is done, ended
// by a lost dog or by the end of the countdown. After the win, losses change nothing.
class Attempt {
 public:
  static constexpr float kDuration = 15.0f;

  // The stroke is done. Refused (false) unless drawing and a level is there to start.
  bool StrokeDone(bool levelLoaded);
  // Countdown time passes; returns true on the step that wins.
  bool Tick(float dt);
  // A dog was lost; returns true when that is the loss of this attempt.
  bool DogLost();
  void Reset();

  AttemptState state() const { return state_; }
  float elapsed() const { return elapsed_; }
  // The countdown ring's fill, 1 at the start to 0 at the end.
  float fill() const;
  // The countdown text: "15" before the stroke, 15 ... 1 while it runs, "0" when the ring empties;
  // a loss leaves it where it stood.
  const std::string& Text() const { return text_; }

 private:
  AttemptState state_ = AttemptState::Drawing;
  float elapsed_ = 0.0f;
  std::string text_ = "15";
};

// trunc(fill x 15 + 1) while fill > 0; the caller keeps its text otherwise.
std::optional<std::string> CountdownText(float fill);

// ---- hives and bees -------------------------------------------------------------------------

// A hive releases a bee at once, then one every 0.2 s, at most nine in its life.
class HiveSchedule {
 public:
  static constexpr int kMaxBees = 9;
  static constexpr float kSpawnInterval = 0.2f;

  void Start() { running_ = true; }
  // Time passes; returns how many bees come out now.
  int Advance(float dt);
  int beeCount() const { return beeCount_; }

 private:
  bool running_ = false;
  int beeCount_ = 0;
  float untilNext_ = 0.0f;
};

struct Steer {
  Vec2 force;          // added to the bee's body this frame
  float facingDegrees;  // the bee's turn about z
};

// A bee wanders for 3 s along a random direction, then homes on its chosen dog (kept even after
// that dog is lost). With no dog in its level it only wanders.
class BeeSteering {
 public:
  static constexpr float kSpeed = 10.0f;         // homing force
  static constexpr float kBounceForce = 10.0f;   // rebound impulse
  static constexpr float kRandomSpeed = 2.0f;    // wandering force
  static constexpr float kRandomFlyDuration = 3.0f;

  // `dogIndex` the chosen dog (-1 for none); `direction` the wandering direction (unit or zero).
  BeeSteering(int dogIndex, Vec2 direction) : number_(dogIndex), randomDirection_(direction) {}

  // One frame; `dog` is where the chosen dog is (nothing when there is none).
  Steer Update(float dt, Vec2 bee, std::optional<Vec2> dog);
  // The rebound of a collision: the first contact's normal (towards the bee).
  static Vec2 Rebound(Vec2 normal, float dt) { return {normal.x * kBounceForce * dt, normal.y * kBounceForce * dt}; }

  int dogIndex() const { return number_; }
  bool isFlyingToDog() const { return isFlyingToDog_; }

 private:
  int number_;
  Vec2 randomDirection_;
  float randomFlyTimer_ = kRandomFlyDuration;
  bool isFlyingToDog_ = false;
  float facing_ = 0.0f;
};

// A random point of the unit disc scaled to length 1 (zero when too short to scale).
Vec2 UnitDirection(Vec2 discPoint);

// ---- levels ---------------------------------------------------------------------------------

// The level a stored level number plays: past the last, the list comes round again.
int LevelFileIndex(int32_t levelIndex, int levelCount);
// "DoggyLevel" + (file index + 1).
std::string LevelAddress(int32_t levelIndex, int levelCount);

}  // namespace SaveTheDoggy
