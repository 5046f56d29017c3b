#pragma once
// The UI module: knows the enabled canvases, layout groups and fitters; each frame it sizes the
// canvases, runs the layouts and adds every canvas's widgets to the renderer's draw list, in
// widget-tree order. The same walk finds what a screen point hits, so what a player sees on top
// is what a pointer reaches.
#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
struct CanvasProjection;

struct UiHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);
  void RegisterLayoutGroup(LayoutGroup* group);
  void UnregisterLayoutGroup(LayoutGroup* group);
  void RegisterFitter(ContentSizeFitter* fitter);
  void UnregisterFitter(ContentSizeFitter* fitter);

  // Sizes the canvases, then runs the fitters (innermost first) and the layout groups (outermost
  // first). Done before drawing and before pointer hits; callers that need positions between
  // frames (tests) may call it too.
  void UpdateLayout();

  // Every raycast target under the point, the one drawn on top first. Targets in groups that do
  // not block raycasts, and canvases with raycasts off, are skipped.
  std::vector<UiHit> RaycastAll(Vector2 screen);

  // The draw source: every root canvas's widgets, from the one drawn on top down. A canvas below
  // one that covers the whole screen (render::CoversScreen) is neither laid out nor drawn; its
  // objects' updates, timers and routines go on, and it shows as it is once uncovered.
  void Draw(render::DrawList& list);
  // The root canvases the last draw phase laid out and drew.
  const std::vector<Canvas*>& drawnCanvases() const { return drawn_; }

  // The root canvases in the order they draw among equal sort keys.
  std::vector<Canvas*> RootCanvases() const;

 private:
  enum class Purpose { Draw, Raycast };
  struct WalkState;
  struct WalkContext;
  void Walk(Canvas& canvas, Purpose purpose, WalkContext& context);
  void Visit(Transform& t, const WalkState& parent, bool isRoot, WalkContext& context);
  // Sizes the canvas and runs its own fitters and layout groups.
  void LayOut(Canvas& canvas);

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> groups_;
  std::vector<ContentSizeFitter*> fitters_;
  int drawSource_ = 0;
  std::vector<Canvas*> drawn_;
};

// Point in a convex quad given by its corners in order (either winding).
bool QuadContains(const std::array<Vector2, 4>& quad, Vector2 p);

// The screen rect, rotation and mirror flags of a quad whose corners are bottom-left, top-left,
// top-right, bottom-right of an element (screen pixels, y down).
void PlaceQuad(const std::array<Vector2, 4>& corners, render::DrawItem& item);

}  // namespace engine::ui
