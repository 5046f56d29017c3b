/*
 * Builds a frame's draw list from the registered cameras, world drawables and draw sources, then
 * hands it to the backend. OnDraw drives the work: it fills the lists of cameras with a target
 * texture, fills the screen list through the main camera, runs the sources over it and drops
 * covered items before presenting. Both kinds of camera go through DrawWorld, which filters and
 * sorts the drawables. Layer names become indices in one shared table, so the first use of an
 * undeclared name fixes its place.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/world_drawable.h"

namespace engine::render {
namespace {

template <typename T>
void Prune(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

bool InMask(const GameObject& go, uint32_t mask) {
  const int layer = go.layer();
  // The range test must come before the shift, because shifting a 32-bit value by a negative count
  // or by 32 and more is undefined. Layer 5 tests bit value 32.
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

int Renderer::AddDrawSource(DrawSource source) {
  // A token is not handed out again after its source is removed, so removing the same token twice
  // has no effect on a later source.
  const int token = nextToken_++;
  sources_.emplace_back(token, std::move(source));
  return token;
}

void Renderer::RemoveDrawSource(int token) {
  std::erase_if(sources_, [token](const auto& s) { return s.first == token; });
}

Vector2 Renderer::ScreenSize() const { return backend_ ? backend_->DrawableSize() : headlessSize_; }

Color Renderer::ClearColor() const {
  if (Camera* cam = mainCamera()) return cam->backgroundColor;
  return Color::FromBytes(12, 12, 16);
}

Camera* Renderer::mainCamera() const {
  for (const Ref<Camera>& ref : cameras_) {
    Camera* c = ref.Get();
    if (c && c->IsActiveAndEnabled() && !c->targetTexture && c->IsMain()) return c;
  }
  return nullptr;
}

int Renderer::SortingLayerIndex(const std::string& name) {
  for (size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  // A lookup can therefore change the table. Appending leaves the indices already handed out as
  // they were; SetSortingLayers does not.
  sortingLayers_.push_back(name);
  return static_cast<int>(sortingLayers_.size() - 1);
}

void Renderer::SetSortingLayers(std::vector<std::string> names) {
  // {"Back", "Front"} becomes Default, Back, Front, while {"Back", "Default"} stays as it is, with
  // Back drawn below Default.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  sortingLayers_.clear();
  for (std::string& n : names)  // a repeated name keeps its first place
    if (std::find(sortingLayers_.begin(), sortingLayers_.end(), n) == sortingLayers_.end()) sortingLayers_.push_back(std::move(n));
}

void Renderer::RegisterCamera(Camera* camera) {
  Prune(cameras_);
  for (const Ref<Camera>& r : cameras_)
    if (r.Get() == camera) return;
  cameras_.push_back(camera->RefAs<Camera>());
}

void Renderer::UnregisterCamera(Camera* camera) {
  std::erase_if(cameras_, [camera](const Ref<Camera>& r) { return !r || r.Get() == camera; });
}

void Renderer::RegisterDrawable(WorldDrawable* drawable) {
  // A second registration keeps the first position, which DrawWorld uses to break ties.
  for (const Ref<WorldDrawable>& r : drawables_)
    if (r.Get() == drawable) return;
  drawables_.push_back(drawable->RefAs<WorldDrawable>());
}

void Renderer::UnregisterDrawable(WorldDrawable* drawable) {
  std::erase_if(drawables_, [drawable](const Ref<WorldDrawable>& r) { return !r || r.Get() == drawable; });
}

void Renderer::DrawWorld(const CameraView& view, uint32_t cullingMask, DrawList& list) {
  struct Entry {
    WorldDrawable* drawable;
    int layer;
    float depth;
    size_t index;
  };
  std::vector<Entry> entries;
  entries.reserve(drawables_.size());
  for (size_t i = 0; i < drawables_.size(); ++i) {
    WorldDrawable* d = drawables_[i].Get();
    if (!d || !d->drawnByCameras || !d->IsActiveAndEnabled() || !InMask(d->gameObject(), cullingMask)) continue;
    entries.push_back({d, SortingLayerIndex(d->sortingLayerName), view.SortDepth(d->SortPoint()), i});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Layer outranks order, and order outranks depth: layer 0 with order 5 still draws before
    // layer 1 with order 0. The index comes last because std::sort is not stable, and equal
    // entries could otherwise swap places between frames.
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.drawable->sortingOrder != b.drawable->sortingOrder) return a.drawable->sortingOrder < b.drawable->sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    return a.index < b.index;
  });
  for (const Entry& e : entries) {
    DrawItem base;
    base.sortingLayer = e.layer;
    base.orderInLayer = e.drawable->sortingOrder;
    try {
      e.drawable->AddDrawItems(view, base, list);
    } catch (const std::exception& ex) {
      // Items added before the exception stay in the list, and the remaining drawables are still
      // drawn.
      LogError("Renderer: drawing '" + e.drawable->gameObject().name() + "' failed: " + ex.what());
    }
  }
}

void Renderer::OnDraw() {
  presented_ = false;
  // Leaving before the list is cleared is what keeps the last frame; presented_ has already been
  // reset.
  if (drawingPaused_) return;
  list_.Clear();
  Prune(drawables_);
  Prune(cameras_);
  // Snapshot: drawing must not be disturbed by a camera list change.
  std::vector<Ref<Camera>> cameras = cameras_;
  for (const Ref<Camera>& ref : cameras) {
    Camera* cam = ref.Get();
    if (!cam || !cam->IsActiveAndEnabled() || !cam->targetTexture) continue;
    RenderTexture& rt = *cam->targetTexture;
    rt.mutableList().Clear();
    rt.clearColor = cam->backgroundColor;
    rt.frameDrawn = engine_.time().frameCount();
    DrawWorld(cam->View(), cam->cullingMask, rt.mutableList());
  }
  if (Camera* main = mainCamera()) DrawWorld(main->View(), main->cullingMask, list_);

  auto sources = sources_;  // a source may remove itself or add another
  for (auto& [token, source] : sources) {
    try {
      source(list_);
    } catch (const std::exception& ex) {
      LogError(std::string("Renderer: a draw source failed: ") + ex.what());
    }
  }
  list_.DropCovered(ScreenSize());
  presented_ = backend_ && backend_->Present(list_, ClearColor());
}

}  // namespace engine::render
