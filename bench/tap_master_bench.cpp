// TapMaster's largest block (7 x 7 x 7) in play: one frame of the game's objects (the camera
// turning, cubes in flight, the hover pick, the block's triangles built in far-to-near order),
// one tap's pick against the cubes, and the software renderer painting that frame. Goal: the
// frame's update and drawing under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MiniGame/TapMaster/camera_controller.h"
#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/cube_view.h"
#include "bench/frame_raster.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace TapMaster;

struct LargestBlock {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  CubeCtrl* cubes = nullptr;
  CubeView* view = nullptr;

  LargestBlock() {
    engine::Scene& scene = engine.scene();
    engine::GameObject& root = scene.CreateObject("Game");
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({540.0f, 960.0f});
    root.AddComponent<engine::ui::Canvas>();
    auto& camera = root.AddComponent<CameraController>();
    camera.xRotation = -28.0f;
    camera.yRotation = -35.0f;
    cubes = &root.AddComponent<CubeCtrl>();
    cubes->cameraController = camera.RefAs<CameraController>();
    engine::GameObject& cubesView = scene.CreateObject("Cubes", &root.transform());
    cubesView.AddComponent<engine::ui::RectTransform>().SetSizeDelta({540.0f, 820.0f});
    view = &cubesView.AddComponent<CubeView>();
    view->cubeCtrl = cubes->RefAs<CubeCtrl>();
    view->cameraController = camera.RefAs<CameraController>();
    cubes->SpawnCube({7, 7, 7});
    host.Step(2);
    // A few cubes in flight, and the pointer held and moving: the camera turns every frame.
    int flying = 0;
    for (int id : cubes->block().FreeCubes())
      if (flying++ < 20) cubes->TapCube(id);
    engine.Get<engine::Input>().InjectPointerDown(0, {100.0f, 500.0f});
    host.Step(1);
  }
  void Frame(int i) {
    engine.Get<engine::Input>().InjectPointerMove(0, {100.0f + static_cast<float>(i % 2), 500.0f});
    host.Step(1);
  }
};

void BM_TapMasterFrame(benchmark::State& state) {
  LargestBlock block;
  int i = 0;
  for (auto _ : state) block.Frame(++i);
  state.counters["triangles"] =
      static_cast<double>(block.engine.Get<engine::render::Renderer>().lastFrame().Items().empty()
                              ? 0
                              : block.engine.Get<engine::render::Renderer>().lastFrame().Items().back().points.size() / 3);
}
BENCHMARK(BM_TapMasterFrame)->Unit(benchmark::kMicrosecond);

void BM_TapMasterTapPick(benchmark::State& state) {
  LargestBlock block;
  const engine::Vector2 point = block.view->ScreenPointOf(block.cubes->block().cubes().back().ID);
  for (auto _ : state) benchmark::DoNotOptimize(block.view->CubeAt(point));
}
BENCHMARK(BM_TapMasterTapPick)->Unit(benchmark::kMicrosecond);

void BM_TapMasterRaster(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  LargestBlock block;
  PaintLastFrame(state, block.engine, engine::Color::FromBytes(30, 40, 64));
}
BENCHMARK(BM_TapMasterRaster)->Unit(benchmark::kMillisecond);

}  // namespace
