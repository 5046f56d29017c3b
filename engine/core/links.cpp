/*
 * Gathers the links that components declare and reports the empty ones. A component fills a
 * LinkList, Collect adds the object's path and type to each slot, and MissingLinks tests the slots
 * and words the errors. The slots refer to the component's own fields, so a RequiredLink must not
 * be used after its component is gone.
 */
#include "engine/core/links.h"

#include <cassert>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Climbs to the topmost ancestor, putting each name in front: a Title under Panel under Canvas
// gives "Canvas/Panel/Title".
std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* up = object.transform().parent(); up; up = up->parent()) path = up->gameObject().name() + "/" + path;
  return path;
}

void Collect(Component& component, std::vector<RequiredLink>& out) {
  LinkList list;
  component.RequiredLinks(list);
  // Most of the cost is in building the path and type name, so a component that declares nothing
  // leaves before it.
  if (list.slots().empty()) return;
  const std::string object = PathOf(component.gameObject());
  const std::string type = SimpleTypeName(typeid(component));
  for (LinkList::Slot& slot : list.slots()) out.push_back({&component, object, type, std::move(slot)});
}

void CollectUnder(GameObject& object, std::vector<RequiredLink>& out) {
  for (const auto& component : object.components())
    if (!component->IsDestroyed()) Collect(*component, out);
  for (Transform* child : object.transform().children()) CollectUnder(child->gameObject(), out);
}

}  // namespace

std::vector<RequiredLink> RequiredLinksUnder(GameObject& root) {
  std::vector<RequiredLink> links;
  CollectUnder(root, links);
  return links;
}

// Each slot is tested now, not when it was collected, so the same list can be checked again after
// links change.
std::vector<std::string> MissingLinks(const std::vector<RequiredLink>& links) {
  std::vector<std::string> missing;
  for (const RequiredLink& link : links)
    if (!link.slot.isSet()) missing.push_back(link.object + ": " + link.type + "." + link.slot.name + " is not set");
  return missing;
}

std::vector<std::string> MissingLinksUnder(GameObject& root) { return MissingLinks(RequiredLinksUnder(root)); }

void CheckRequiredLinks(Component& component) {
  std::vector<RequiredLink> links;
  Collect(component, links);
  const std::vector<std::string> missing = MissingLinks(links);
  for (const std::string& line : missing) LogError("Links: " + line);
  // Comes after the loop so that every empty link is logged before a Debug build stops.
  assert(missing.empty() && "a link the builder always sets is empty (see the log)");
}

}  // namespace engine
