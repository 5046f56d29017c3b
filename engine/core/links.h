#pragma once
// The links a component's builder always sets (a widget, a child object, a template, a shared
// asset) are checked once, when the build that made the component ends: an empty one is an error
// that names the object and the link (and an assertion in a Debug build). From then on the
// component uses them as plain references. A link that may truly be empty is not listed and keeps
// its check where it is used, with the reason beside it.
//
//   void RequiredLinks(engine::LinkList& links) override {
//     links.Add("chapterName", chapterName);
//     links.Add("reward", reward);
//   }
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace engine {

class Component;
class GameObject;

class LinkList {
 public:
  struct Slot {
    std::string name;
    std::function<bool()> isSet;
    // Empties the link and returns what puts it back (for the test that empties each in turn).
    std::function<std::function<void()>()> clear;
  };

  template <typename T>
  void Add(std::string name, Ref<T>& ref) {
    slots_.push_back({std::move(name), [&ref] { return static_cast<bool>(ref); }, [&ref] {
                        Ref<T> kept = ref;
                        ref.Reset();
                        return std::function<void()>([&ref, kept] { ref = kept; });
                      }});
  }
  template <typename T>
  void Add(std::string name, std::vector<Ref<T>>& refs) {
    for (size_t i = 0; i < refs.size(); ++i) Add(name + "[" + std::to_string(i) + "]", refs[i]);
  }
  template <typename T>
  void Add(std::string name, std::shared_ptr<T>& ptr) {
    slots_.push_back({std::move(name), [&ptr] { return static_cast<bool>(ptr); }, [&ptr] {
                        std::shared_ptr<T> kept = std::move(ptr);
                        ptr.reset();
                        return std::function<void()>([&ptr, kept] { ptr = kept; });
                      }});
  }
  void Add(std::string name, Template& tmpl) {
    slots_.push_back({std::move(name), [&tmpl] { return tmpl.Valid(); }, [&tmpl] {
                        Template kept = tmpl;
                        tmpl.build = nullptr;
                        return std::function<void()>([&tmpl, kept] { tmpl = kept; });
                      }});
  }

  std::vector<Slot>& slots() { return slots_; }

 private:
  std::vector<Slot> slots_;
};

// One always-set link of a component in a tree.
struct RequiredLink {
  Component* component;
  std::string object;  // the object's path from the tree's root, "Root/Child/..."
  std::string type;    // the component's type
  LinkList::Slot slot;
};

// Every always-set link of every component of the tree under `root`, in tree order.
std::vector<RequiredLink> RequiredLinksUnder(GameObject& root);
// The error for each empty one: "<object>: <type>.<link> is not set".
std::vector<std::string> MissingLinks(const std::vector<RequiredLink>& links);
std::vector<std::string> MissingLinksUnder(GameObject& root);
// What the end of a build runs for the component: logs each empty link as an error, and asserts
// in a Debug build.
void CheckRequiredLinks(Component& component);

}  // namespace engine
