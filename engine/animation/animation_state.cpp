/*
 * Plays skeleton animations on numbered tracks and reports their start, events, completion and end
 * to listeners. Setting, queueing and clearing change the entries without telling listeners;
 * notifications go out from Update, which first delivers the ends left by earlier replacements and
 * then moves the tracks on through AdvanceTrack and FirePasses. Listeners may replace entries
 * while they are being told, so the code holds shared pointers and checks after a notification
 * that the entry is still current. Once keepGoing answers false, stopped_ ends the whole update.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine::animation {
namespace {

// A huge step over a short looping animation replays at most this many passes' notifications.
constexpr int kMaxPassesPerUpdate = 64;
// Queued entries that take over one after another within a single update.
constexpr int kMaxHandoversPerUpdate = 64;

// NaN or infinity from a caller counts as 0, since one such value added to a track time would stay
// there.
float Sanitized(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void TrackEntry::SetTrackTime(float seconds) {
  const float t = std::max(0.0f, Sanitized(seconds));
  trackTime_ = t;
  // Jumping forward marks the skipped stretch as reached, so its notifications do not fire;
  // jumping back leaves reached_ alone, so nothing fires twice. Time 0 does not touch it, which
  // lets events at time 0 still fire on a fresh entry.
  if (t > 0.0f) reached_ = std::max(reached_, t);
}

// An empty entry has no animation, and its mix time serves as its length.
float TrackEntry::duration() const { return animation_ ? animation_->duration : mixDuration_; }

float TrackEntry::animationTime() const {
  const float d = duration();
  // Also keeps fmod from dividing by zero. With a length of 2 and a track time of 5, a loop shows
  // time 1 and a single play holds at 2.
  if (d <= 0.0f) return 0.0f;
  if (loop) return std::fmod(trackTime_, d);
  return std::min(trackTime_, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, std::string owner)
    : data_(std::move(data)), owner_(std::move(owner)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  // Started entries move to pendingEnds_ here and get their End in the next Update; their
  // keepAlive_ still holds the old skeleton then.
  ClearTracks();
  data_ = std::move(data);
  reportedMissing_.clear();
}

bool AnimationState::ValidTrack(int track, const char* call) const {
  if (track >= 0 && track < kMaxTracks) return true;
  LogError("AnimationState." + std::string(call) + " on '" + owner_ + "': track " + std::to_string(track) +
           " is outside 0.." + std::to_string(kMaxTracks - 1));
  return false;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop, const char* call) {
  if (!ValidTrack(track, call)) return nullptr;
  const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (!animation) {
    // The insert succeeds only the first time, so a name asked for every frame logs once until
    // SetData empties the set.
    if (reportedMissing_.insert(std::string(name)).second) {
      LogError("AnimationState." + std::string(call) + " on '" + owner_ + "': " +
               (data_ ? "skeleton '" + data_->name + "' has no animation named '" + std::string(name) + "'"
                      : "no skeleton data, so no animation '" + std::string(name) + "'") +
               "; what plays is kept");
    }
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->name_ = animation->name;
  entry->animation_ = animation;
  // animation_ is a raw pointer into the skeleton, so the entry shares ownership of it and
  // outlives a SetData.
  entry->keepAlive_ = data_;
  entry->track_ = track;
  entry->loop = loop;
  return entry;
}

void AnimationState::Replace(int track, std::shared_ptr<TrackEntry> entry) {
  const size_t t = static_cast<size_t>(track);
  if (tracks_.size() <= t) tracks_.resize(t + 1);
  if (const std::shared_ptr<TrackEntry>& old = tracks_[t]) {
    old->next_.reset();  // queued entries never started: they go silently
    // The End waits for Update, so replacing an entry runs no listener on the spot. An entry that
    // never sent Start gets no End either.
    if (old->started_) pendingEnds_.push_back(old);
  }
  tracks_[t] = std::move(entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  std::shared_ptr<TrackEntry> entry = MakeEntry(track, name, loop, "SetAnimation");
  if (entry) Replace(track, entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  std::shared_ptr<TrackEntry> entry = MakeEntry(track, name, loop, "AddAnimation");
  if (!entry) return nullptr;
  delay = Sanitized(delay);
  const size_t t = static_cast<size_t>(track);
  TrackEntry* last = t < tracks_.size() ? tracks_[t].get() : nullptr;
  if (!last) {
    entry->delay_ = std::max(0.0f, delay);
    Replace(track, entry);
    return entry;
  }
  while (last->next_) last = last->next_.get();
  // Turns a relative delay into the previous entry's track time, which AdvanceTrack compares
  // against. For a loop of length 2 at time 5 the current pass ends at 2 * (1 + 2) = 6, so a delay
  // of -0.5 gives 5.5.
  if (delay <= 0.0f) {
    const float d = last->duration();
    if (d > 0.0f) {
      if (last->loop)
        delay += d * (1.0f + std::floor(last->trackTime_ / d));
      else
        delay += std::max(d, last->trackTime_);
    } else {
      // With no length to wait for, the new entry is due at the previous entry's present time.
      delay = last->trackTime_;
    }
  }
  entry->delay_ = delay;
  last->next_ = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  if (!ValidTrack(track, "SetEmptyAnimation")) return nullptr;
  auto entry = std::make_shared<TrackEntry>();
  entry->name_ = TrackEntry::kEmptyName;
  entry->track_ = track;
  entry->mixDuration_ = std::max(0.0f, Sanitized(mixDuration));
  Replace(track, entry);
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  Replace(track, nullptr);
}

void AnimationState::ClearTracks() {
  for (size_t t = 0; t < tracks_.size(); ++t) Replace(static_cast<int>(t), nullptr);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

// A listener may have replaced the entry or cleared the track, so identity is tested again after
// notifications.
bool AnimationState::Current(size_t track, const std::shared_ptr<TrackEntry>& entry) const {
  return track < tracks_.size() && tracks_[track] == entry;
}

// The entry's listeners and the state's share one try block: an exception leaving the first call
// skips the second, is logged, and the update goes on.
void AnimationState::Notify(Kind kind, TrackEntry& entry, const SkeletonEvent* event) {
  try {
    switch (kind) {
      case Kind::Start:
        entry.OnStart.Invoke(entry);
        OnStart.Invoke(entry);
        break;
      case Kind::Complete:
        entry.OnComplete.Invoke(entry);
        OnComplete.Invoke(entry);
        break;
      case Kind::End:
        entry.OnEnd.Invoke(entry);
        OnEnd.Invoke(entry);
        break;
      case Kind::Event:
        entry.OnEvent.Invoke(entry, *event);
        OnEvent.Invoke(entry, *event);
        break;
    }
  } catch (const std::exception& e) {
    LogError("AnimationState on '" + owner_ + "': a listener of '" + entry.animationName() + "' failed: " + e.what());
  }
  if (keepGoing_ && *keepGoing_ && !(*keepGoing_)()) stopped_ = true;
}

void AnimationState::Update(float deltaSeconds, const std::function<bool()>& keepGoing) {
  if (updating_) {
    LogError("AnimationState.Update on '" + owner_ + "': called again from one of its own listeners; ignored");
    return;
  }
  updating_ = true;
  // Runs on every way out. keepGoing_ points at the caller's argument, which may be a temporary,
  // so it must not outlive the call.
  struct Done {
    AnimationState& s;
    ~Done() {
      s.keepGoing_ = nullptr;
      s.updating_ = false;
    }
  } done{*this};
  const float delta = std::max(0.0f, Sanitized(deltaSeconds)) * std::max(0.0f, Sanitized(timeScale));
  keepGoing_ = &keepGoing;
  stopped_ = false;
  auto drainEnds = [&] {
    while (!stopped_ && !pendingEnds_.empty()) {
      std::shared_ptr<TrackEntry> ended = pendingEnds_.front();
      // Removed before the call because the listener may queue further ends. Whatever is left when
      // the update stops waits for the next one.
      pendingEnds_.pop_front();
      Notify(Kind::End, *ended);
    }
  };
  // Going first, the End of a replaced entry comes before the Start of its successor.
  drainEnds();
  for (size_t t = 0; !stopped_ && t < tracks_.size(); ++t)
    if (tracks_[t]) AdvanceTrack(t, delta, 0);
  drainEnds();  // entries replaced by listeners during this update
}

void AnimationState::AdvanceTrack(size_t track, float delta, int depth) {
  // This copy keeps the entry alive even when a listener replaces it.
  const std::shared_ptr<TrackEntry> entry = tracks_[track];
  if (!entry->started_) {
    entry->started_ = true;
    Notify(Kind::Start, *entry);
    if (stopped_ || !Current(track, entry)) return;
  }
  float d = delta * std::max(0.0f, Sanitized(entry->timeScale));
  if (entry->delay_ > 0.0f) {
    entry->delay_ -= d;
    if (entry->delay_ > 0.0f) return;
    // Time beyond the delay is played: 0.1 left and a step of 0.25 gives 0.15 of playing.
    d = -entry->delay_;
    entry->delay_ = 0.0f;
  }
  const float from = entry->trackTime_;
  const float to = from + d;
  const std::shared_ptr<TrackEntry> next = entry->next_;
  const bool handover = next && to >= next->delay_;
  // Stops at the handover, so events after it do not fire. A handover time already behind the
  // entry does not move it back.
  const float until = handover ? std::max(from, next->delay_) : to;
  entry->trackTime_ = until;
  if (!FirePasses(track, entry, until)) return;
  if (!handover || depth >= kMaxHandoversPerUpdate) return;

  const float scale = std::max(0.0f, Sanitized(entry->timeScale));
  // Undoes the entry's own scale, as the next entry applies its own. Going from 1.9 to 2.2 with a
  // handover at 2.0 and scale 2 leaves 0.1.
  const float leftover = scale > 0.0f ? (to - until) / scale : 0.0f;
  entry->next_.reset();
  // The delay was measured on the previous entry's time and has been used up; left in place, it
  // would be waited out again.
  next->delay_ = 0.0f;
  // Switched before the End goes out, so a listener that asks for the current entry finds the new
  // one and may replace it.
  tracks_[track] = next;
  Notify(Kind::End, *entry);
  if (stopped_ || !Current(track, next)) return;
  AdvanceTrack(track, leftover, depth + 1);
}

bool AnimationState::FirePasses(size_t track, const std::shared_ptr<TrackEntry>& entry, float until) {
  const float reached = entry->reached_;
  if (until <= reached) return true;
  // Notifications are due after reached and up to and including until. The mark moves before any
  // of them fires.
  entry->reached_ = until;
  auto fire = [&](Kind kind, const SkeletonEvent* event) {
    Notify(kind, *entry, event);
    return !stopped_ && Current(track, entry);
  };
  const float d = entry->duration();
  const std::span<const SkeletonEvent> events =
      entry->animation_ ? std::span<const SkeletonEvent>(entry->animation_->events) : std::span<const SkeletonEvent>();
  if (d <= 0.0f) return reached >= 0.0f || fire(Kind::Complete, nullptr);  // an empty animation without mix

  if (!entry->loop) {
    for (const SkeletonEvent& e : events)
      if (e.time > reached && e.time <= until && !fire(Kind::Event, &e)) return false;
    if (d > reached && d <= until && !fire(Kind::Complete, nullptr)) return false;
    return true;
  }
  // Pass times are worked out in float, as the track time is, so that a pass boundary reached
  // exactly counts as reached. The passes are counted in an int: past 2^24 a float pass number
  // no longer steps by one (a very short loop, or one played far along), and a float counter
  // would never reach the last pass.
  float firstPass = reached < 0.0f ? 0.0f : std::floor(reached / d);
  const float lastPass = std::floor(until / d);
  // After a huge step the oldest passes are dropped and the latest kept.
  firstPass = std::max(firstPass, lastPass - static_cast<float>(kMaxPassesPerUpdate));
  const int passes = std::clamp(mathf::SaturatingCast<int>(lastPass - firstPass), 0, kMaxPassesPerUpdate);
  // The last pass is included though it may be unfinished. With length 1, going from 0.8 to 2.1
  // visits passes 0 to 2 and completes at 1 and 2.
  for (int k = 0; k <= passes; ++k) {
    const float pass = firstPass + static_cast<float>(k);
    const float start = pass * d;
    for (const SkeletonEvent& e : events) {
      const float at = start + e.time;
      if (at > reached && at <= until && !fire(Kind::Event, &e)) return false;
    }
    const float end = start + d;
    if (end > reached && end <= until && !fire(Kind::Complete, nullptr)) return false;
  }
  return true;
}

}  // namespace engine::animation
