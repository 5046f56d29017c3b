/*
 * Draws a set of scene objects as flat markers on a canvas. Each Add call builds a marker, ties it
 * to its subject in a Shown entry, places it once and stores the entry in shown_; LateUpdate then
 * runs Place over the stored entries. Place reads the subject's live state, compares it with what
 * the entry last showed, and touches the widgets on a difference. Subjects and markers are held by
 * Ref and looked up afresh in each Place, so either may be gone by then.
 */
#include "battle/ai/demonstration/gallery_view.h"

#include "battle/ai/behaviour_tree/running_node_trace.h"
#include "battle/ai/demonstration/bt_agent.h"
#include "battle/ai/demonstration/lock.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

using engine::Vector2;
using engine::Vector3;

namespace {
const Vector2 kCentre{0.5f, 0.5f};
constexpr engine::Color kWall = engine::Color::FromBytes(0x5A, 0x4E, 0x44);
constexpr engine::Color kDoorOpen = engine::Color::FromBytes(0xC9, 0xE7, 0xB8);
constexpr engine::Color kDoorShut = engine::Color::FromBytes(0xB0, 0x7A, 0x3C);
constexpr engine::Color kDoorLocked = engine::Color::FromBytes(0x9E, 0x2B, 0x2B);
constexpr engine::Color kLabel = engine::Color::FromBytes(0x23, 0x30, 0x3F);
}  // namespace

// Drops the height and maps world x and z to canvas x and y, measured from the middle of the
// floor. With the origin at zero and the default sizes, the floor's middle (12, 18) lands on (0,
// -40) and its corner (0, 0) on (-240, -400).
Vector2 GalleryView::CanvasPoint(Vector3 world) const {
  const float x = (world.x - floorOrigin.x - floorSize.x * 0.5f) * pixelsPerUnit;
  const float y = (world.z - floorOrigin.z - floorSize.y * 0.5f) * pixelsPerUnit;
  return {floorCentreOnCanvas.x + x, floorCentreOnCanvas.y + y};
}

engine::GameObject& GalleryView::Marker(const std::string& name, Vector2 size) {
  return widgets::Element(scene(), transform(), name, kCentre, {}, size);
}

void GalleryView::AddWall(engine::GameObject& wall, Vector2 size) {
  engine::GameObject& marker = Marker(wall.name(), size * pixelsPerUnit);
  auto& image = marker.AddComponent<engine::ui::Image>();
  image.SetColor(kWall);
  Shown shown;
  shown.subject = wall.ref();
  shown.marker = marker.ref();
  shown.image = image.RefAs<engine::ui::Image>();
  // Placed before it is stored, so the marker does not wait at the canvas centre for the first
  // LateUpdate. The huge starting shownAt makes this first position count as a change.
  Place(shown);
  shown_.push_back(std::move(shown));
}

void GalleryView::AddDoor(engine::GameObject& door, Vector2 size) {
  AddWall(door, size);
  // AddWall has already placed the entry as a plain wall, so the door keeps the wall colour until
  // the next Place, where the starting doorState of -1 forces a repaint.
  shown_.back().door = true;
}

void GalleryView::AddThing(engine::GameObject& thing, const std::string& sprite, const std::string& caption) {
  engine::GameObject& marker = Marker(thing.name(), {34.0f, 34.0f});
  auto& image = widgets::AddImage(marker, sprite);
  Shown shown;
  shown.subject = thing.ref();
  shown.marker = marker.ref();
  shown.image = image.RefAs<engine::ui::Image>();
  if (!caption.empty()) {
    auto& label = widgets::Label(scene(), marker.transform(), "Caption", kCentre, {0.0f, -24.0f}, {110.0f, 16.0f}, caption, 12.0f);
    label.SetColor(kLabel);
    shown.label = label.RefAs<engine::ui::Text>();
  }
  Place(shown);
  shown_.push_back(std::move(shown));
}

void GalleryView::AddAgent(BTAgent& agent, const std::string& sprite) {
  engine::GameObject& marker = Marker(agent.gameObject().name(), {30.0f, 30.0f});
  widgets::AddImage(marker, sprite);
  // A child of the marker, so it travels along and Place only has to set its offset from the
  // marker's centre.
  engine::GameObject& nose = widgets::Element(scene(), marker.transform(), "Facing", kCentre, {}, {9.0f, 9.0f});
  nose.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromBytes(0xF4, 0xD0, 0x3F));
  // On a card of its own, so that the agent on top stays readable where two stand together.
  engine::GameObject& card = widgets::Element(scene(), marker.transform(), "Card", kCentre, {0.0f, -29.0f}, {120.0f, 28.0f});
  widgets::AddImage(card, "rounded_white").SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
  auto& label = widgets::Label(scene(), card.transform(), "Running", kCentre, {}, {120.0f, 28.0f}, "", 11.0f, true);
  label.SetColor(kLabel);
  Shown shown;
  shown.subject = agent.gameObject().ref();
  shown.marker = marker.ref();
  shown.nose = nose.ref();
  shown.label = label.RefAs<engine::ui::Text>();
  shown.agent = agent.RefAs<BTAgent>();
  shown.caption = agent.gameObject().name();
  Place(shown);
  shown_.push_back(std::move(shown));
}

void GalleryView::LateUpdate() {
  for (Shown& shown : shown_) Place(shown);
}

void GalleryView::Place(Shown& shown) {
  engine::GameObject* marker = shown.marker.Get();
  engine::GameObject* subject = shown.subject.Get();
  if (!marker) return;
  // Art carried off and dropped in the van is gone from the picture.
  const bool there = subject && subject->activeInHierarchy();
  if (marker->activeSelf() != there) marker->SetActive(there);
  // Past this point the subject exists and is active. A hidden entry keeps its last shown values,
  // and the comparisons below catch up when the subject returns.
  if (!there) return;

  const Vector2 at = CanvasPoint(subject->transform().position());
  if (at.x != shown.shownAt.x || at.y != shown.shownAt.y) {
    shown.shownAt = at;
    if (auto* rect = marker->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(at);
  }
  if (shown.door) {
    const auto* obstacle = subject->GetComponent<engine::navigation::NavObstacle>();
    const auto* lock = subject->GetComponent<Lock>();
    // 0 is open, 1 shut, 2 locked. A disabled obstacle means open whatever the lock says; a door
    // without an obstacle counts as shut or locked.
    const int doorState = obstacle && !obstacle->enabled() ? 0 : (lock && lock->isLocked ? 2 : 1);
    if (doorState != shown.doorState) {
      shown.doorState = doorState;
      if (auto* image = shown.image.Get()) image->SetColor(doorState == 0 ? kDoorOpen : doorState == 2 ? kDoorLocked : kDoorShut);
    }
  }
  if (BTAgent* agent = shown.agent.Get()) {
    const Vector3 facing = subject->transform().forward();
    // The nose sits 14 pixels from the centre of a 30 pixel marker, so it straddles the edge:
    // facing (0, 0, 1) puts it at (0, 14).
    if (!(facing == shown.shownFacing)) {
      shown.shownFacing = facing;
      if (auto* nose = shown.nose.Get())
        if (auto* rect = nose->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({facing.x * 14.0f, facing.z * 14.0f});
    }
    // The text is put together on each pass, but the label is set only when it differs. An agent
    // with no running node shows a dash under its name.
    const std::string running = RunningNodeName(agent->tree, agent->progress());
    const std::string text = shown.caption + "\n" + (running.empty() ? "-" : running);
    if (text != shown.shownText) {
      shown.shownText = text;
      if (auto* label = shown.label.Get()) label->SetText(text);
    }
  }
}
