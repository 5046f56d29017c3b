/*
 * Keeps the state of one doggy level in small models that know nothing of each other; the caller
 * moves results between them. Stroke turns finger positions into a line and its outline, and its
 * Hold result says when ink was used. Attempt moves from drawing to countdown to a win or a loss,
 * while HiveSchedule and BeeSteering turn frame time into bees released and forces. Time enters
 * only as dt.
 */
#include "MiniGame/SaveTheDoggy/doggy_rules.h"

#include <cmath>

namespace SaveTheDoggy {
namespace {

float DistanceSquared(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// The unit direction from a to b; zero when they are closer than 0.00001.
Vec2 Direction(Vec2 a, Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float m = std::sqrt(dx * dx + dy * dy);
  return m > 1e-5f ? Vec2{dx / m, dy / m} : Vec2{};
}

float Degrees(Vec2 d) { return std::atan2(d.y, d.x) * 57.29577951308232f; }

}  // namespace

void Stroke::Press() {
  Clear();
}

void Stroke::Clear() {
  points_.clear();
  polygonPoints_.clear();
  isBlocked_ = false;
  segments_ = 0;
}

bool Stroke::CanDraw(Vec2 p, const StrokeQueries& world) {
  const bool free = points_.empty() || !world.blockedBetween(points_.back(), p);
  isBlocked_ = !free;
  return free;
}

bool Stroke::Hold(Vec2 p, const StrokeQueries& world) {
  if (!isBlocked_) {
    if (CanDraw(p, world)) {
      if (points_.empty() || DistanceSquared(p, points_.back()) > kMinSpacing * kMinSpacing) {
        AddPoint(p);
        // The gauge drops when the point is free after it was taken, even the origin, which is not.
        return CanDraw(p, world);
      }
    } else if (!points_.empty()) {
      lastValidPoint_ = points_.back();
    }
    return false;
  }
  // Only the finger's own spot is tested here. If it came free on the far side of a blocker, the
  // next Hold tests the whole segment from the last point and blocks again.
  if (!world.blockedAt(p)) {
    isBlocked_ = false;
    AddPoint(lastValidPoint_);  // resume from where it stopped: a blocker is never crossed
  }
  return false;
}

void Stroke::AddPoint(Vec2 p) {
  if (p.x * p.x + p.y * p.y < 1e-10f) return;  // the origin is never added
  if (!points_.empty()) {
    const Vec2 d = Direction(points_.back(), p);
    // The normal is d turned a quarter left. From (1,0) to (2,0) with half width 0.1, n is
    // (0,0.1): (2,0.1) goes to the back and (2,-0.1) to the front, which keeps the outline in
    // order around the band.
    const Vec2 n{-d.y * halfWidth_, d.x * halfWidth_};
    polygonPoints_.push_back({p.x + n.x, p.y + n.y});
    polygonPoints_.insert(polygonPoints_.begin(), {p.x - n.x, p.y - n.y});
    ++segments_;
  }
  points_.push_back(p);
}

void InkGauge::Drop() {
  value_ -= kDrop;
  if (value_ < 0.0f) value_ = 0.0f;
}

bool Attempt::StrokeDone(bool levelLoaded) {
  if (state_ != AttemptState::Drawing || !levelLoaded) return false;
  state_ = AttemptState::Countdown;
  elapsed_ = 0.0f;
  text_ = "15";
  return true;
}

bool Attempt::Tick(float dt) {
  if (state_ != AttemptState::Countdown) return false;
  elapsed_ += dt;
  if (elapsed_ < kDuration) {
    if (auto t = CountdownText(fill())) text_ = *t;
    return false;
  }
  // Clamped so that an overshooting last step leaves fill() at exactly 0.
  elapsed_ = kDuration;
  state_ = AttemptState::Won;
  text_ = std::string(1, '0');  // the ring has emptied (a char, as g++ 12 warns falsely on "0")
  return true;
}

bool Attempt::DogLost() {
  // Accepted while drawing too, and true only once, so losing a second dog does not count as
  // another loss.
  if (state_ == AttemptState::Lost || state_ == AttemptState::Won) return false;
  state_ = AttemptState::Lost;
  return true;
}

void Attempt::Reset() {
  state_ = AttemptState::Drawing;
  elapsed_ = 0.0f;
  text_ = "15";
}

float Attempt::fill() const {
  if (state_ == AttemptState::Drawing) return 1.0f;
  // elapsed_ stops with the countdown, so after a loss the ring stays where it was.
  const float f = 1.0f - elapsed_ / kDuration;
  return f < 0.0f ? 0.0f : f;
}

std::optional<std::string> CountdownText(float fill) {
  if (!(fill > 0.0f)) return std::nullopt;
  // At 7.5 s fill is 0.5, and 0.5 x 15 + 1 = 8.5 shows "8".
  return std::to_string(static_cast<int>(std::trunc(fill * 15.0f + 1.0f)));
}

int HiveSchedule::Advance(float dt) {
  if (!running_) return 0;
  int due = 0;
  untilNext_ -= dt;
  // A long frame may owe more than one bee; never more than the hive has left.
  while (beeCount_ < kMaxBees && untilNext_ <= 1e-6f) {
    ++beeCount_;
    ++due;
    // Adding the interval, not resetting to it, carries lateness over: a first step of 0.5 s goes
    // -0.5, -0.3, -0.1, 0.1 and releases three bees.
    untilNext_ += kSpawnInterval;
  }
  return due;
}

Steer BeeSteering::Update(float dt, Vec2 bee, std::optional<Vec2> dog) {
  if (!isFlyingToDog_) {
    randomFlyTimer_ -= dt;
    // Without a dog the timer just runs on below zero and the bee keeps wandering.
    if (randomFlyTimer_ <= 0.0f && dog) {
      isFlyingToDog_ = true;  // homes from the next frame
      return {{}, facing_};
    }
    facing_ = Degrees(randomDirection_);
    return {{randomDirection_.x * kRandomSpeed * dt, randomDirection_.y * kRandomSpeed * dt}, facing_};
  }
  const Vec2 d = dog ? Direction(bee, *dog) : Vec2{};
  // On top of the dog, or with none given, the force is zero and the last facing is kept.
  if (d.x != 0.0f || d.y != 0.0f) facing_ = Degrees(d);
  return {{d.x * kSpeed * dt, d.y * kSpeed * dt}, facing_};
}

Vec2 UnitDirection(Vec2 p) {
  const float m = std::sqrt(p.x * p.x + p.y * p.y);
  return m > 1e-5f ? Vec2{p.x / m, p.y / m} : Vec2{};
}

int LevelFileIndex(int32_t levelIndex, int levelCount) {
  if (levelCount <= 0) return 0;
  const int64_t m = static_cast<int64_t>(levelIndex) % levelCount;
  // The remainder takes the sign of levelIndex: with 5 levels, 7 gives 2, and -1 stays -1 until
  // the count is added to make 4.
  return static_cast<int>(m < 0 ? m + levelCount : m);
}

std::string LevelAddress(int32_t levelIndex, int levelCount) {
  return "DoggyLevel" + std::to_string(LevelFileIndex(levelIndex, levelCount) + 1);
}

}  // namespace SaveTheDoggy
