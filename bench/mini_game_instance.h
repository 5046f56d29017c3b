#pragma once
// A mini-game made the way the Games window makes it: the bridge's registrations, its template
// loaded by address, one instance in the scene. Null when the template does not load.
#include "MiniGame/host/mini_game_popup.h"
#include "MiniGame/mini_game_table.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"

inline engine::GameObject* InstantiateMiniGame(engine::Engine& engine, engine::HeadlessHost& host, MiniGameType type) {
  const Communication::MiniGameRow* row = Communication::FindMiniGame(type);
  auto& loader = engine.Get<engine::AssetLoader>();
  Communication::RegisterMiniGameHost(loader, engine.scene());
  auto handle = loader.LoadAsync<engine::Template>(row->address);
  host.StepUntil([&] { return handle.IsDone(); }, 120);
  if (!handle.Result()) return nullptr;
  return &engine::Instantiate(engine.scene(), *handle.Result());
}

// A game made so on a phone-sized headless screen (540 x 960): its main component, not yet
// active, or null when the template does not load.
template <class Main>
Main* InstantiateMiniGameMain(engine::Engine& engine, engine::HeadlessHost& host, MiniGameType type) {
  engine.Get<engine::render::Renderer>().SetHeadlessScreenSize({540.0f, 960.0f});
  engine::GameObject* instance = InstantiateMiniGame(engine, host, type);
  return instance ? instance->GetComponentInChildren<Main>(true) : nullptr;
}
