#pragma once
// The draw phase: each frame the renderer clears its draw list, asks every draw source (world
// sprites, lines, particles, UI canvases) to add its items, then hands the list to the backend
// (the window paints it; headless keeps it). Screen size is the window's drawable size, or the
// headless default of 540 x 960.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"

namespace engine::render {

class Camera;

// Paints a finished draw list; the SDL window backend implements it.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void Present(const DrawList& list, Color clearColor) = 0;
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

  const DrawList& lastFrame() const { return list_; }

  // The camera that world-space pointer queries and screen-space-camera canvases use.
  Camera* mainCamera() const;

  // Sorting layers by name, in drawing order ("Default" is always first).
  int SortingLayerIndex(const std::string& name);

  void OnDraw() override;

 private:
  Engine& engine_;
  DrawList list_;
  std::vector<std::pair<int, DrawSource>> sources_;
  int nextToken_ = 1;
  Backend* backend_ = nullptr;
  Vector2 headlessSize_{540.0f, 960.0f};
  std::vector<std::string> sortingLayers_{"Default"};
};

}  // namespace engine::render
