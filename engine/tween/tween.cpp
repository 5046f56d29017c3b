/*
 * Forwards each call on a handle to the shared state behind it. An empty handle has no state, so
 * setters and controls do nothing and queries give false or 0. Setters return the handle itself,
 * which lets calls be chained even when it is empty. The template's members are defined here and
 * built for just the two handle types.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_state.h"

namespace engine {

template <typename Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
  if (state_) state_->SetEase(ease);
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
  if (state_) state_->SetDelay(seconds);
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetLoops(int count, LoopType type) {
  if (state_) state_->SetLoops(count, type);
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetUpdate(bool ignoreTimeScale) {
  if (state_) state_->SetUnscaled(ignoreTimeScale);
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetTarget(TweenTarget target) {
  if (state_) state_->SetTarget(std::move(target));
  return self();
}

template <typename Self>
Self& BasicTween<Self>::OnStart(std::function<void()> callback) {
  if (state_) state_->SetOnStart(std::move(callback));
  return self();
}

template <typename Self>
Self& BasicTween<Self>::OnUpdate(std::function<void()> callback) {
  if (state_) state_->SetOnUpdate(std::move(callback));
  return self();
}

template <typename Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> callback) {
  if (state_) state_->SetOnComplete(std::move(callback));
  return self();
}

template <typename Self>
Self& BasicTween<Self>::OnKill(std::function<void()> callback) {
  if (state_) state_->SetOnKill(std::move(callback));
  return self();
}

template <typename Self>
void BasicTween<Self>::Pause() {
  if (state_) state_->Pause();
}

template <typename Self>
void BasicTween<Self>::Play() {
  if (state_) state_->Play();
}

template <typename Self>
void BasicTween<Self>::Restart() {
  if (state_) state_->Restart();
}

template <typename Self>
void BasicTween<Self>::Complete() {
  if (state_) state_->Complete();
}

template <typename Self>
void BasicTween<Self>::Kill(bool complete) {
  if (!state_) return;
  if (complete) state_->Complete();  // completing kills it
  // Runs for both arguments; Complete merely comes before it.
  state_->Kill();
}

template <typename Self>
bool BasicTween<Self>::IsActive() const {
  return state_ && state_->IsActive();
}

template <typename Self>
bool BasicTween<Self>::IsPlaying() const {
  return state_ && state_->IsPlaying();
}

template <typename Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
  return state_ ? state_->Elapsed(includeLoops) : 0.0f;
}

template <typename Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
  return state_ ? state_->Duration(includeLoops) : 0.0f;
}

// The header declares these two as extern, so other source files link against the code built here.
// They must follow the member definitions, and a new handle type needs its own line.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// PropertyTween reads the flag once, at Startup: from 2 with an end value of 3, a relative tween
// ends at 5.
Tween& Tween::SetRelative(bool relative) {
  if (state_) state_->SetRelative(relative);
  return *this;
}

namespace {
detail::SequenceState* AsSequence(const std::shared_ptr<detail::TweenState>& state) {
  // The cast is unchecked. It holds because a Sequence gets its state from the manager's
  // CreateSequence or from another Sequence, and a Tween does not convert back.
  return static_cast<detail::SequenceState*>(state.get());  // a Sequence handle only ever holds one
}
}  // namespace

// The result of the inner Append is dropped: a refused tween, or an empty handle, leaves the
// sequence as it was and the chain goes on. Another Sequence arrives here as a Tween sharing the
// same state.
Sequence& Sequence::Append(const Tween& tween) {
  if (state_) AsSequence(state_)->Append(tween.state_);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (state_) AsSequence(state_)->Join(tween.state_);
  return *this;
}

// The time is in seconds on the timeline; a negative one is placed at 0.
Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  if (state_) AsSequence(state_)->Insert(atTime, tween.state_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (state_) AsSequence(state_)->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (state_) AsSequence(state_)->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (state_) AsSequence(state_)->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (state_) AsSequence(state_)->InsertCallback(atTime, std::move(callback));
  return *this;
}

}  // namespace engine
