#pragma once
// Ordered callback lists. Handlers run in subscription order; raising iterates a snapshot, so a
// handler may subscribe or unsubscribe (itself or others) while the event runs: the change takes
// effect from the next raise. A handler is removed by its token or, for member functions, by
// identity (object plus member), as the same pair was subscribed.
//
// A handler that belongs to a component is owned by it: a member function of a component, or a
// function subscribed with its owner (`Subscribe(owner, fn)`). It runs only while the owner
// lives; once the owner is destroyed it is skipped, also in a raise under way, and dropped. So a
// subscriber may be destroyed with its subscription still in place. A plain function
// (`Subscribe(fn)`) is for handlers that reach no scene object; a member function of an object
// outside the scene must be removed by that object.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

using EventToken = uint64_t;

template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  EventToken Subscribe(Function fn) { return Add(std::move(fn), Identity{}, {}, false); }

  // `fn` runs while `owner` lives.
  template <typename F>
    requires std::is_invocable_v<F&, Args...>
  EventToken Subscribe(Component& owner, F fn) {
    return Add(Function(std::move(fn)), Identity{}, owner.ref(), true);
  }

  template <typename C>
  EventToken Subscribe(C* object, void (C::*member)(Args...)) {
    constexpr bool owned = std::is_base_of_v<Component, C>;
    Ref<Component> owner;
    if constexpr (owned) owner = static_cast<Component*>(object)->ref();
    return Add([object, member](Args... args) { (object->*member)(args...); }, MakeIdentity(object, member),
               std::move(owner), owned);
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
      if (h->identity == id && h->Live()) return true;
    return false;
  }

  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    bool ownerGone = false;
    for (const auto& h : snapshot) {
      if (!h->Live()) {
        ownerGone = true;
        continue;
      }
      h->fn(args...);
    }
    if (ownerGone) DropOrphans();
  }
  void operator()(Args... args) const { Invoke(args...); }

  // The handlers that can still run.
  size_t Count() const {
    size_t live = 0;
    for (const auto& h : handlers_)
      if (h->Live()) ++live;
    return live;
  }
  bool Empty() const { return Count() == 0; }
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
    Ref<Component> owner;
    bool owned;
    bool Live() const { return !owned || owner; }
  };

  template <typename C, typename M>
  static Identity MakeIdentity(C* object, M member) {
    static_assert(sizeof(M) <= 2 * sizeof(void*));
    Identity id;
    id.object = object;
    std::memcpy(id.member.data(), &member, sizeof(M));
    return id;
  }

  EventToken Add(Function fn, Identity identity, Ref<Component> owner, bool owned) {
    DropOrphans();  // long-lived events that are seldom raised do not collect dead handlers
    EventToken token = nextToken_++;
    handlers_.push_back(std::make_shared<Handler>(Handler{token, std::move(fn), identity, std::move(owner), owned}));
    return token;
  }

  void DropOrphans() const {
    std::erase_if(handlers_, [](const auto& h) { return !h->Live(); });
  }

  // Mutable so that a raise can drop the handlers whose owner is gone.
  mutable std::vector<std::shared_ptr<Handler>> handlers_;
  EventToken nextToken_ = 1;
};

}  // namespace engine
