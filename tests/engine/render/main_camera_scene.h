#pragma once
// Shared by the world drawing tests: a headless engine whose main camera is orthographic, ten
// units in front of the origin and looking at it (96 pixels a unit, (0, 0) at the screen centre).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"

namespace render_test {

class MainCameraScene : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& camGo = engine.scene().CreateObject("Main Camera");
    camGo.transform().SetPosition({0, 0, -10});
    camera = &camGo.AddComponent<engine::render::Camera>();
    camera->isMain = true;
  }

  engine::Engine engine;
  engine::HeadlessHost host{engine};
  engine::render::Camera* camera = nullptr;
};

}  // namespace render_test
