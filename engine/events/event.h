#pragma once
// Ordered callback lists. Handlers run in subscription order; raising iterates a snapshot, so a
// handler may subscribe or unsubscribe (itself or others) while the event runs: the change takes
// effect from the next raise. A handler is removed by its token or, for member functions, by
// identity (object plus member), as the same pair was subscribed.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

using EventToken = uint64_t;

template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  EventToken Subscribe(Function fn) { return Add(std::move(fn), Identity{}); }

  template <typename C>
  EventToken Subscribe(C* object, void (C::*member)(Args...)) {
    return Add([object, member](Args... args) { (object->*member)(args...); }, MakeIdentity(object, member));
  }

  void Unsubscribe(EventToken token) {
    std::erase_if(handlers_, [token](const auto& h) { return h->token == token; });
  }

  // Removes the last subscription of this object and member, as delegate removal does.
  template <typename C>
  void Unsubscribe(C* object, void (C::*member)(Args...)) {
    Identity id = MakeIdentity(object, member);
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if ((*it)->identity == id) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  template <typename C>
  bool Contains(C* object, void (C::*member)(Args...)) const {
    Identity id = MakeIdentity(object, member);
    for (const auto& h : handlers_)
      if (h->identity == id) return true;
    return false;
  }

  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (const auto& h : snapshot) h->fn(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  size_t Count() const { return handlers_.size(); }
  bool Empty() const { return handlers_.empty(); }
  void Clear() { handlers_.clear(); }

 private:
  struct Identity {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    bool operator==(const Identity& o) const { return object && object == o.object && member == o.member; }
  };
  struct Handler {
    EventToken token;
    Function fn;
    Identity identity;
  };

  template <typename C, typename M>
  static Identity MakeIdentity(C* object, M member) {
    static_assert(sizeof(M) <= 2 * sizeof(void*));
    Identity id;
    id.object = object;
    std::memcpy(id.member.data(), &member, sizeof(M));
    return id;
  }

  EventToken Add(Function fn, Identity identity) {
    EventToken token = nextToken_++;
    handlers_.push_back(std::make_shared<Handler>(Handler{token, std::move(fn), identity}));
    return token;
  }

  std::vector<std::shared_ptr<Handler>> handlers_;
  EventToken nextToken_ = 1;
};

}  // namespace engine
