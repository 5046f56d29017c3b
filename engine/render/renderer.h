#pragma once
// The draw phase: each frame the renderer clears its draw list, asks every draw source (world
// sprites, lines, particles, UI canvases) to add its items, then hands the list to the backend
// (the window paints it; headless keeps it). Screen size is the window's drawable size, or the
// headless default of 540 x 960.
//
// World drawables come first, seen through the main camera; cameras with a target texture fill
// that texture's own list. Then the draw sources run, in the order they were added. What an item
// that covers the whole screen hides is dropped before the list reaches the backend.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"

namespace engine::render {

class Camera;
struct CameraView;
class WorldDrawable;

// Paints a finished draw list; the SDL window backend implements it.
class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the list; false when it would show exactly what is on screen already, and so was not
  // painted (the last frame stays).
  virtual bool Present(const DrawList& list, Color clearColor) = 0;
  virtual Vector2 DrawableSize() const = 0;
};

class Renderer : public EngineSystem {
 public:
  explicit Renderer(Engine& engine);

  // A source adds its items during the draw phase; sources run in the order they were added.
  using DrawSource = std::function<void(DrawList&)>;
  int AddDrawSource(DrawSource source);
  void RemoveDrawSource(int token);

  Vector2 ScreenSize() const;
  void SetHeadlessScreenSize(Vector2 size) { headlessSize_ = size; }
  void SetBackend(Backend* backend) { backend_ = backend; }  // not owned; null = headless
  Backend* backend() const { return backend_; }

  // The frame as built, every item the screen shows (what a fully covering item hides is left out).
  const DrawList& lastFrame() const { return list_; }
  // Whether the last draw phase put a new picture on the screen (a window's backend skips a frame
  // that would show what it shows already; headless presents nothing).
  bool lastFramePresented() const { return presented_; }

  // While paused (a hidden or minimised window) the draw phase does nothing at all; the last
  // frame stays as it was.
  void SetDrawingPaused(bool paused) { drawingPaused_ = paused; }
  bool drawingPaused() const { return drawingPaused_; }
  // What the screen is cleared to: the main camera's background, or near-black without one.
  Color ClearColor() const;

  // The camera that world-space pointer queries and screen-space-camera canvases use: the first
  // enabled camera (in the order they were enabled) marked main or tagged "MainCamera" that does
  // not draw into a texture.
  Camera* mainCamera() const;

  // Sorting layers by name, in drawing order ("Default" is first unless the game declares layers
  // below it). A name not declared yet is appended, so it draws above every layer known before it.
  int SortingLayerIndex(const std::string& name);
  // Declares the layers in drawing order, as the game's settings list them; "Default" is put
  // first when the list lacks it.
  void SetSortingLayers(std::vector<std::string> names);
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }

  // Called by cameras and world drawables as they are enabled and disabled.
  void RegisterCamera(Camera* camera);
  void UnregisterCamera(Camera* camera);
  void RegisterDrawable(WorldDrawable* drawable);
  void UnregisterDrawable(WorldDrawable* drawable);

  // Adds the world as `view` sees it (only objects whose layer is in `cullingMask`).
  void DrawWorld(const CameraView& view, uint32_t cullingMask, DrawList& list);

  void OnDraw() override;

 private:
  Engine& engine_;
  DrawList list_;
  std::vector<std::pair<int, DrawSource>> sources_;
  int nextToken_ = 1;
  Backend* backend_ = nullptr;
  bool drawingPaused_ = false;
  bool presented_ = false;
  Vector2 headlessSize_{540.0f, 960.0f};
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<WorldDrawable>> drawables_;
};

}  // namespace engine::render
