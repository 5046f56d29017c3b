/*
 * Lays out, draws and hit-tests the trees under the root canvases. Drawing and raycasting share
 * one recursive walk, so a hit follows the same transforms, groups and masks as the picture. Each
 * pass runs layout before walking: fitters first, then layout groups. Draw does this canvas by
 * canvas from the top and may stop early, while RaycastAll lays out everything at once. Canvases,
 * groups and fitters are held as plain pointers, so each must be unregistered before it goes away.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// The sign tells on which side of a the vector b lies.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Counts the ancestors: 0 for a transform without a parent, 1 for its child.
int Depth(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// Rectangles that do not meet give a zero size, never a negative one: spans 0 to 10 and 20 to 30
// give x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The outermost canvas above `t` (itself included), or null.
Canvas* RootCanvasOf(Transform& t) {
  Canvas* root = nullptr;
  for (Transform* p = &t; p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
  return root;
}

// Registering twice has no effect, so one unregister is enough.
template <typename T>
void AddUnique(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// A point is inside when no two edges see it on opposite sides. Either winding works, so a
// mirrored widget can still be hit, and a point on an edge counts as inside.
bool QuadContains(const std::array<Vector2, 4>& q, Vector2 p) {
  bool anyPositive = false, anyNegative = false;
  for (size_t i = 0; i < 4; ++i) {
    const float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
    if (c > 0.0f) anyPositive = true;
    if (c < 0.0f) anyNegative = true;
  }
  if (anyPositive && anyNegative) return false;
  // The cross product of the diagonals is twice the signed area. A quad squashed to a line is
  // refused here, since a point on that line passes the edge tests.
  const float area = Cross(q[2] - q[0], q[3] - q[1]);
  return std::fabs(area) > 1e-6f;
}

void PlaceQuad(const std::array<Vector2, 4>& c, render::DrawItem& item) {
  const Vector2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  // Sums two opposite edges and takes a quarter, which is half their average: two edges of 100
  // give 50.
  const Vector2 halfX = ((c[3] - c[0]) + (c[2] - c[1])) * 0.25f;  // along local x
  const Vector2 halfY = ((c[1] - c[0]) + (c[2] - c[3])) * 0.25f;  // along local y (up)
  render::PlaceTurnedQuad(centre, halfX, halfY, item);
}

// What an object inherits from its ancestors. Visit works on a copy, so changes reach the children
// but not the siblings. The clip is in screen space, parentRect in the parent's own units.
struct UiSystem::WalkState {
  Affine2D toCanvas;
  Rect parentRect;
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

// Shared by one whole walk. The caller must set list for drawing, or point and hits for
// raycasting, before calling Walk, as Visit uses them unchecked.
struct UiSystem::WalkContext {
  Purpose purpose = Purpose::Draw;
  CanvasProjection projection;
  Canvas* canvas = nullptr;
  render::DrawItem base;
  render::DrawList* list = nullptr;
  Vector2 point;
  std::vector<UiHit>* hits = nullptr;
};

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  drawSource_ = engine_.Get<render::Renderer>().AddDrawSource([this](render::DrawList& list) { Draw(list); });
  engine_.Get<EventSystem>();  // pointers reach widgets as soon as there is a UI
}

void UiSystem::RegisterCanvas(Canvas* canvas) { AddUnique(canvases_, canvas); }
void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }
void UiSystem::RegisterLayoutGroup(LayoutGroup* group) { AddUnique(groups_, group); }
void UiSystem::UnregisterLayoutGroup(LayoutGroup* group) { std::erase(groups_, group); }
void UiSystem::RegisterFitter(ContentSizeFitter* fitter) { AddUnique(fitters_, fitter); }
void UiSystem::UnregisterFitter(ContentSizeFitter* fitter) { std::erase(fitters_, fitter); }

// Nested canvases are left out because the walk of their root reaches them. The registration order
// is kept and later settles ties between canvases.
std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  }
  return out;
}

void UiSystem::UpdateLayout() {
  for (Canvas* c : RootCanvases()) c->Refresh();

  // Returns a sorted copy, so the loops below do not iterate over the registration list itself.
  // The stable sort keeps registration order among items of equal depth.
  auto byDepth = [](auto& list, bool deepestFirst) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(list)>::value_type>;
    std::vector<std::pair<int, T*>> order;
    for (T* item : list)
      if (!item->IsDestroyed() && item->IsActiveAndEnabled()) order.emplace_back(Depth(item->transform()), item);
    std::stable_sort(order.begin(), order.end(), [deepestFirst](const auto& a, const auto& b) {
      return deepestFirst ? a.first > b.first : a.first < b.first;
    });
    return order;
  };
  // Deepest first, so a fitter runs after those nested inside it. Groups go the other way, so an
  // outer group has run before the ones it contains.
  for (auto& [depth, fitter] : byDepth(fitters_, true)) fitter->SetLayoutSize();
  for (auto& [depth, group] : byDepth(groups_, false)) group->SetLayout();
}

void UiSystem::Walk(Canvas& canvas, Purpose purpose, WalkContext& context) {
  context.purpose = purpose;
  context.canvas = &canvas;
  context.projection = canvas.Projection();
  context.base = render::DrawItem{};
  context.base.overlay = canvas.IsOverlay();
  // Overlay canvases sort by the overlay flag first, so their layer is fixed at 0.
  context.base.sortingLayer = context.base.overlay ? 0 : engine_.Get<render::Renderer>().SortingLayerIndex(canvas.sortingLayerName());
  context.base.orderInLayer = canvas.sortingOrder();
  // Groups above the canvas (a canvas inside a faded panel) count too.
  WalkState root;
  if (Transform* parent = canvas.transform().parent()) {
    GroupState above = GroupStateOf(parent->gameObject());
    root.alpha = above.alpha;
    root.blocksRaycasts = above.blocksRaycasts;
  }
  Visit(canvas.transform(), root, true, context);
}

void UiSystem::Visit(Transform& t, const WalkState& parent, bool isRoot, WalkContext& context) {
  GameObject& go = t.gameObject();
  // Returning here skips the whole subtree as well.
  if (go.IsDestroyed() || !go.activeInHierarchy()) return;

  RectTransform* rt = nullptr;
  bool masks = false;
  Graphic* graphics[4] = {};
  int graphicCount = 0;
  WalkState s = parent;
  bool groupsReset = false;
  // Gathers all components before acting on them, so a group counts for the object's graphics
  // wherever it stands in the list. Up to four graphics per object are collected.
  for (const auto& component : go.components()) {
    auto* ui = dynamic_cast<UiBehaviour*>(component.get());
    if (!ui || ui->IsDestroyed() || !ui->enabled()) continue;
    switch (ui->uiRole()) {
      case UiBehaviour::Role::RectTransform:
        if (!rt) rt = static_cast<RectTransform*>(ui);
        break;
      case UiBehaviour::Role::Graphic:
        if (graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(ui);
        break;
      case UiBehaviour::Role::CanvasGroup: {
        auto* g = static_cast<CanvasGroup*>(ui);
        // Under a parent alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores its
        // parents. The reset happens once per object, so a second ignoring group does not wipe out
        // the first one's alpha.
        if (g->ignoreParentGroups() && !groupsReset) {
          s.alpha = 1.0f;
          s.blocksRaycasts = true;
          groupsReset = true;
        }
        s.alpha *= g->alpha();
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
        break;
      }
      case UiBehaviour::Role::Mask:
        masks = true;
        break;
      default:
        break;
    }
  }
  Rect r;
  // The root keeps its own rectangle; anything below is synced with the parent rectangle handed
  // down by this walk, so parents must be visited before children.
  if (rt) r = isRoot ? rt->rect() : rt->SyncWithParent(parent.parentRect);
  // The root adds no transform, because canvas space is its own local space.
  if (!isRoot) s.toCanvas = parent.toCanvas * LocalAffine(t);

  const bool needCorners = graphicCount > 0 || masks;
  std::array<Vector2, 4> corners{};
  if (needCorners) corners = ScreenCornersOf(r, s.toCanvas, context.projection);

  if (graphicCount > 0 && context.purpose == Purpose::Draw) {
    // A faded-out subtree draws nothing, but is still walked: a group below that ignores its
    // parents may show.
    if (s.alpha > 0.0f) {
      GraphicDrawContext gc;
      gc.base = context.base;
      PlaceQuad(corners, gc.base);
      gc.base.clipped = s.clipped;
      gc.base.clip = s.clip;
      gc.groupAlpha = s.alpha;
      // Derived from the size actually placed, so scaled widgets get their real density: 100 units
      // drawn 150 pixels wide give 1.5. An empty side uses the canvas scale to avoid dividing by
      // zero.
      gc.pixelsPerUnit = {r.width > 0.0f ? gc.base.rect.width / r.width : context.projection.scale,
                          r.height > 0.0f ? gc.base.rect.height / r.height : context.projection.scale};
      for (int i = 0; i < graphicCount; ++i) graphics[i]->AddDrawItems(gc, *context.list);
    }
  } else if (graphicCount > 0 && s.blocksRaycasts) {
    const bool inClip = !s.clipped || s.clip.Contains(context.point);
    if (inClip && QuadContains(corners, context.point)) {
      // Hits are added in the order graphics are drawn, which RaycastAll uses to rank later ones
      // higher.
      for (int i = 0; i < graphicCount; ++i)
        if (graphics[i]->raycastTarget()) context.hits->push_back({&go, graphics[i], context.canvas});
    }
  }

  if (masks) {
    // Set after the object's own graphics were handled, so a mask clips its children but not
    // itself. Nested masks narrow the clip to the overlap.
    const Rect bounds = BoundsOf(corners);
    s.clip = s.clipped ? Intersect(s.clip, bounds) : bounds;
    s.clipped = true;
  }
  // Children of an object without a RectTransform get an empty parent rectangle, not the one from
  // further up.
  s.parentRect = rt ? r : Rect{};
  for (Transform* child : t.children()) Visit(*child, s, false, context);
}

std::vector<UiHit> UiSystem::RaycastAll(Vector2 screen) {
  // Layout runs first, so the hits match the current positions even if nothing was drawn since a
  // change.
  UpdateLayout();
  struct Ranked {
    UiHit hit;
    std::tuple<bool, int, int, size_t, size_t> key;
  };
  std::vector<Ranked> ranked;
  const std::vector<Canvas*> roots = RootCanvases();
  for (size_t ci = 0; ci < roots.size(); ++ci) {
    Canvas* canvas = roots[ci];
    if (!canvas->raycastEnabled()) continue;
    std::vector<UiHit> hits;
    WalkContext context;
    context.point = screen;
    context.hits = &hits;
    Walk(*canvas, Purpose::Raycast, context);
    for (size_t i = 0; i < hits.size(); ++i)
      ranked.push_back({hits[i], {context.base.overlay, context.base.sortingLayer, context.base.orderInLayer, ci, i}});
  }
  // Descending order puts the topmost hit first. Canvas index and hit index together are unique,
  // so no two keys tie and the unstable sort is still predictable.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.key > b.key; });
  std::vector<UiHit> out;
  out.reserve(ranked.size());
  for (const Ranked& r : ranked) out.push_back(r.hit);
  return out;
}

// The single-canvas form of UpdateLayout, which lets Draw leave out the layout of hidden canvases.
void UiSystem::LayOut(Canvas& canvas) {
  canvas.Refresh();
  auto ofCanvas = [&canvas](auto& list, bool deepestFirst) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(list)>::value_type>;
    std::vector<std::pair<int, T*>> order;
    for (T* item : list)
      if (!item->IsDestroyed() && item->IsActiveAndEnabled() && RootCanvasOf(item->transform()) == &canvas)
        order.emplace_back(Depth(item->transform()), item);
    std::stable_sort(order.begin(), order.end(), [deepestFirst](const auto& a, const auto& b) {
      return deepestFirst ? a.first > b.first : a.first < b.first;
    });
    return order;
  };
  for (auto& [depth, fitter] : ofCanvas(fitters_, true)) fitter->SetLayoutSize();
  for (auto& [depth, group] : ofCanvas(groups_, false)) group->SetLayout();
}

void UiSystem::Draw(render::DrawList& list) {
  const std::vector<Canvas*> roots = RootCanvases();
  auto& renderer = engine_.Get<render::Renderer>();
  const Vector2 screen = renderer.ScreenSize();
  // From the top down, so that what a full-screen canvas hides is never laid out or walked.
  std::vector<size_t> top(roots.size());
  for (size_t i = 0; i < top.size(); ++i) top[i] = i;
  // The index comes last, so of two canvases with equal settings the later registered one counts
  // as higher, as it does in RaycastAll.
  auto key = [&](size_t i) {
    const Canvas& c = *roots[i];
    const bool overlay = c.IsOverlay();
    return std::make_tuple(overlay, overlay ? 0 : renderer.SortingLayerIndex(c.sortingLayerName()), c.sortingOrder(), i);
  };
  std::sort(top.begin(), top.end(), [&](size_t a, size_t b) { return key(a) > key(b); });
  std::vector<render::DrawList> lists(roots.size());
  std::vector<bool> walked(roots.size(), false);
  for (size_t i : top) {
    LayOut(*roots[i]);
    WalkContext context;
    context.list = &lists[i];
    Walk(*roots[i], Purpose::Draw, context);
    walked[i] = true;
    const auto& items = lists[i].Items();
    // One item that covers the screen ends the loop, so the canvases below it cost neither layout
    // nor a walk.
    if (std::any_of(items.begin(), items.end(), [&](const render::DrawItem& item) { return render::CoversScreen(item, screen); }))
      break;
  }
  // Added in the canvases' own order, so that canvases with equal keys keep theirs.
  drawn_.clear();
  // Each canvas was drawn into a list of its own, so the top-down walk does not affect the order
  // in which items are handed over. Canvases skipped above stay out of drawn_.
  for (size_t i = 0; i < roots.size(); ++i) {
    if (!walked[i]) continue;
    drawn_.push_back(roots[i]);
    lists[i].MoveInto(list);
  }
}

}  // namespace engine::ui
