/*
 * Creates tweens, keeps them in one list and advances them once in each OnAfterRoutines call.
 * Track puts a new state in the list, stamped with the current frame. Killed tweens, and those a
 * sequence has taken over, stay listed until DropDead removes them, so each loop over the list
 * skips them. Callbacks may add tweens while a loop runs, which is why the loops that run
 * callbacks go by index and removal waits until the pass is over.
 */
#include "engine/tween/tween_manager.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/log/log.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence_state.h"

namespace engine {
namespace {

// Each axis goes the short way round: from 350 to 10 through 360, not back through 180.
struct ShortestEulerPath {
  // fmod drops whole turns, then the rest is brought within 180 degrees either way. From 350 to
  // 10: -340 becomes 20, so the end is 370. From 0 to 720 nothing turns. Relative rotations bypass
  // this in PropertyTween::Startup and keep their full turns.
  static float Wrap(float start, float end) {
    float d = std::fmod(end - start, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return start + d;
  }
  Vector3 operator()(Vector3 start, Vector3 end) const {
    return {Wrap(start.x, end.x), Wrap(start.y, end.y), Wrap(start.z, end.z)};
  }
};

template <typename Getter, typename Setter>
std::shared_ptr<detail::TweenState> MakeRotation(Getter getter, Setter setter, Vector3 end, float duration) {
  return std::make_shared<detail::PropertyTween<Vector3, Getter, Setter, ShortestEulerPath>>(
      std::move(getter), std::move(setter), end, duration);
}

// One axis of the world or local position: the position is read back each frame, so the other
// axes stay with whatever else moves them.
Tween PositionAxis(TweenManager& tweens, Transform& transform, bool local, float Vector3::*axis, float endValue,
                   float duration) {
  // A plain pointer without ownership. The transform is also passed as the target, which the
  // manager tests before it advances the tween.
  Transform* t = &transform;
  auto read = [t, local] { return local ? t->localPosition() : t->position(); };
  return tweens.To(
      transform, [read, axis] { return read().*axis; },
      [t, local, read, axis](float v) {
        Vector3 p = read();
        p.*axis = v;
        if (local)
          t->SetLocalPosition(p);
        else
          t->SetPosition(p);
      },
      endValue, duration);
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() = default;

void TweenManager::Track(const std::shared_ptr<detail::TweenState>& state, TweenTarget target) {
  state->SetTarget(std::move(target));
  // Lets the update pass recognise tweens made in the current frame.
  state->createdFrame_ = engine_.time().frameCount();
  tweens_.push_back(state);
}

void TweenManager::OnAfterRoutines() {
  const Time& time = engine_.time();
  const int64_t frame = time.frameCount();
  // Both deltas are read once, so all tweens in a pass get the same step even if a callback
  // changes the time scale.
  const double scaled = time.deltaTime();
  const double unscaled = time.unscaledDeltaTime();
  bool anyDead = false;
  // Tweens made while this runs are appended and wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Points at the state, not at the list slot, because a callback that adds tweens can
    // reallocate the list. Nothing is erased during the loop, so the list's own reference keeps
    // the state alive.
    detail::TweenState* tween = tweens_[i].get();
    if (tween->killed_ || tween->nested_) {
      anyDead = true;
      continue;
    }
    // Tested before Advance, since that would call a getter or setter bound to the target.
    if (!tween->target_.IsAlive()) {
      tween->KillSilently();
      anyDead = true;
      continue;
    }
    // A tween made earlier in this frame waits as well, so it is not charged for time that passed
    // before it existed.
    if (!tween->playing_ || tween->createdFrame_ == frame) continue;
    try {
      tween->Advance(tween->unscaled_ ? unscaled : scaled);
    } catch (const std::exception& e) {
      // A getter or setter that throws would throw every frame: the tween stops here.
      LogError(std::string("Exception in a tween, which is killed: ") + e.what());
      tween->KillSilently();
    } catch (...) {
      LogError("Unknown exception in a tween, which is killed");
      tween->KillSilently();
    }
    // Advance can end the tween. One killed by another tween's callback after its own turn may
    // stay listed until a later pass.
    anyDead |= tween->killed_;
  }
  if (anyDead) DropDead();
}

// Call this only when no loop is walking the list, as erasing shifts the indices. Handles and
// sequences hold their own references, so a removed state can live on.
void TweenManager::DropDead() {
  std::erase_if(tweens_, [](const auto& t) { return t->killed_ || t->nested_; });
}

// The getter is first read at Startup, so the move begins from wherever the transform is then. All
// three axes are written each time; use the single-axis versions to combine separate movements.
Tween TweenManager::DOMove(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, endValue, duration);
}

Tween TweenManager::DOMoveX(Transform& transform, float endValue, float duration) {
  return PositionAxis(*this, transform, false, &Vector3::x, endValue, duration);
}

Tween TweenManager::DOMoveY(Transform& transform, float endValue, float duration) {
  return PositionAxis(*this, transform, false, &Vector3::y, endValue, duration);
}

Tween TweenManager::DOMoveZ(Transform& transform, float endValue, float duration) {
  return PositionAxis(*this, transform, false, &Vector3::z, endValue, duration);
}

Tween TweenManager::DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, endValue,
      duration);
}

Tween TweenManager::DOLocalMoveX(Transform& transform, float endValue, float duration) {
  return PositionAxis(*this, transform, true, &Vector3::x, endValue, duration);
}

Tween TweenManager::DOLocalMoveY(Transform& transform, float endValue, float duration) {
  return PositionAxis(*this, transform, true, &Vector3::y, endValue, duration);
}

Tween TweenManager::DOScale(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, endValue, duration);
}

// All three axes head for the same end, each from its own current scale.
Tween TweenManager::DOScale(Transform& transform, float endValue, float duration) {
  return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}

// Uses Register instead of To because the end has to go through ShortestEulerPath.
Tween TweenManager::DORotate(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return Register(MakeRotation([t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); },
                               endValue, duration),
                  transform);
}

Tween TweenManager::DOLocalRotate(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return Register(MakeRotation([t] { return t->localEulerAngles(); },
                               [t](Vector3 e) { t->SetLocalEulerAngles(e); }, endValue, duration),
                  transform);
}

Sequence TweenManager::CreateSequence() {
  auto state = std::make_shared<detail::SequenceState>();
  // Tracked with an empty target, so KillTweensOf matches the sequence itself only after
  // SetTarget, though it still searches the tweens inside. Track comes before the move, which
  // empties `state`.
  Track(state, {});
  return Sequence(std::move(state));
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  // The wait is the tween's duration, not its delay, and the callback is its completion: a delay
  // of 2 makes a 2 s tween with no value to move.
  auto state = std::make_shared<detail::TweenState>(delay);
  state->SetUnscaled(ignoreTimeScale);
  state->SetOnComplete(std::move(callback));
  return Register(std::move(state), {});
}

// Returns the number of matches killed. A matching sequence counts as one and is not searched
// further; nested tweens are reached through their sequence, so none is counted twice. The size is
// read again on each step, so a tween that an OnKill callback makes for the same target is killed
// too.
int TweenManager::KillTweensOf(const TweenTarget& target) {
  const void* key = target.key();
  if (!key) return 0;  // an unbound target names no tween
  int killed = 0;
  // By index: OnKill callbacks may make new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    detail::TweenState& tween = *tweens_[i];
    if (tween.killed_ || tween.nested_) continue;
    if (tween.target_.key() == key) {
      tween.Kill();
      ++killed;
    } else {
      killed += tween.KillNestedOf(key);
    }
  }
  return killed;
}

// A sequence counts as one, whatever it holds.
int TweenManager::KillAll() {
  int killed = 0;
  const size_t count = tweens_.size();  // not the ones OnKill callbacks make
  for (size_t i = 0; i < count; ++i) {
    detail::TweenState& tween = *tweens_[i];
    if (tween.killed_ || tween.nested_) continue;
    tween.Kill();
    ++killed;
  }
  return killed;
}

// Paused tweens count, and so do those still waiting for their first frame.
size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (const auto& t : tweens_)
    if (!t->killed_ && !t->nested_) ++n;
  return n;
}

}  // namespace engine
