#pragma once
// The animations playing on a skeleton: tracks (0 at the bottom; a higher track's animation is
// the one the figure shows), each with its current entry and a queue of entries to follow.
// Subscribers on the state hear every entry's notifications, after the entry's own subscribers
// (see track_entry.h for when each comes).
//
// Time scales multiply: the skeleton's (SkeletonAnimation::timeScale), the state's and the
// entry's.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/animation/track_entry.h"
#include "engine/events/event.h"

namespace engine::animation {

class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  // `owner` names the state in log messages.
  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr, std::string owner = "");

  const SkeletonData* data() const { return data_.get(); }
  void SetOwnerName(std::string owner) { owner_ = std::move(owner); }
  // Changes the skeleton; every track is cleared.
  void SetData(std::shared_ptr<const SkeletonData> data);

  float timeScale = 1.0f;

  // Plays `name` on the track at once, replacing what plays there and dropping its queue. A name
  // the skeleton does not have logs one error (once per name) and keeps what plays; null then.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  // Queues `name` after the track's last entry (or plays it now on an empty track, after `delay`
  // seconds). A delay above 0 counts from when the previous entry started; 0 or less is added to
  // the end of the previous entry (the end of its current loop for a looping one).
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
  // Replaces the track's animation with the empty one, which completes after `mixDuration`.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  void ClearTrack(int track);
  void ClearTracks();

  // The track's current entry, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by `deltaSeconds` (times the state's and entries' scales) and delivers
  // the notifications due. `keepGoing`, when given, is asked after each notification: once it
  // answers false (the skeleton was switched off by a listener) the update stops there.
  void Update(float deltaSeconds, const std::function<bool()>& keepGoing = {});

  Event<TrackEntry&> OnStart;
  Event<TrackEntry&> OnComplete;
  Event<TrackEntry&> OnEnd;
  Event<TrackEntry&, const SkeletonEvent&> OnEvent;

 private:
  enum class Kind { Start, Complete, End, Event };

  bool ValidTrack(int track, const char* call) const;
  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, const char* call);
  void Replace(int track, std::shared_ptr<TrackEntry> entry);
  void AdvanceTrack(size_t track, float delta, int depth);
  // Fires the events and completions the entry passes on its way to `until`. False when the
  // update must stop or the entry is no longer current.
  bool FirePasses(size_t track, const std::shared_ptr<TrackEntry>& entry, float until);
  void Notify(Kind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
  bool Current(size_t track, const std::shared_ptr<TrackEntry>& entry) const;

  std::shared_ptr<const SkeletonData> data_;
  std::string owner_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::deque<std::shared_ptr<TrackEntry>> pendingEnds_;
  std::unordered_set<std::string> reportedMissing_;
  const std::function<bool()>* keepGoing_ = nullptr;
  bool stopped_ = false;
  bool updating_ = false;
};

}  // namespace engine::animation
