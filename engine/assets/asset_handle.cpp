#include "engine/assets/asset_handle.h"

#include "engine/time/time.h"

namespace engine::detail {

EventToken AssetOperation::Subscribe(const std::shared_ptr<AssetOperation>& op, Callback fn) {
  auto loader = op->loader.lock();
  const int64_t frame = loader && loader->time ? loader->time->frameCount() : 0;
  const EventToken token = op->nextToken++;
  op->subscriptions.push_back(Subscription{token, std::move(fn), frame});
  // Already done: the loader runs it in a later frame, never here.
  if (op->done && loader) loader->lateSubscribed.push_back(op);
  return token;
}

void AssetOperation::Unsubscribe(EventToken token) {
  std::erase_if(subscriptions, [token](const Subscription& s) { return s.token == token; });
}

}  // namespace engine::detail
